// The source line of each address, for the trace: read from the assembler
// log beside an image, whose statement lines give the address, the code and
// the statement.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "sim/program.h"

namespace vorel2::sim {

class SourceLines {
 public:
  /// Takes the statements of the log `name` whose code is the program's word
  /// at their address (a log of an older build gives no stale lines). A log
  /// that cannot be read leaves every line empty: the trace works without it.
  void read_log(const std::string& name, const Program& program);
  /// Sets the line of one address.
  void set(std::size_t address, std::string_view text) { text_[address] = std::string(text); }

  /// The statement at the address, or an empty text.
  std::string_view at(std::size_t address) const { return text_[address]; }

 private:
  std::array<std::string, Program::kWords> text_;
};

/// BASE.log for an image BASE.EXT (or BASE without an extension).
std::string log_name_beside(const std::string& image);

}  // namespace vorel2::sim
