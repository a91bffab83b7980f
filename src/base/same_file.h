// The guard of every program that reads and writes files: an output must
// never be one of the files the run reads, whatever name it is given (a
// link, a hard link, another case on a case-insensitive file system).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "os/os.h"

namespace vorel2 {

/// The files a run reads, each one's identity taken once, at the first
/// output that exists: a run that checks many outputs asks the system
/// about each input once.
class InputFiles {
 public:
  explicit InputFiles(const std::vector<std::string>& names) : names_(names) {}

  /// The index of the first input that is the same file as `output`;
  /// nothing when none is, or when `output` does not exist yet.
  std::optional<std::size_t> same_as(const std::string& output);

 private:
  const std::vector<std::string>& names_;
  std::vector<std::optional<os::FileId>> ids_;
  bool identified_ = false;
};

/// The index of the first of `inputs` that is the same file as `output`;
/// nothing when none is, or when `output` does not exist yet.
std::optional<std::size_t> input_that_is(const std::string& output,
                                         const std::vector<std::string>& inputs);

/// "the output file 'OUT' is the same file as 'IN'" when `output` is one of
/// `inputs`, for the programs' own messages; nothing otherwise.
std::optional<std::string> output_onto_input(const std::string& output,
                                             const std::vector<std::string>& inputs);

}  // namespace vorel2
