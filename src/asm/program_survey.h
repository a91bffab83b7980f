// The warnings of vorel2-asm, found once the program is resolved: from the
// statements of pass 4, which carry every operand beside its value and the
// places of their parts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "asm/assembly.h"
#include "model/findings.h"

namespace vorel2 {

class ProgramSurvey {
 public:
  /// The number of enabled warnings found.
  std::size_t warning_count() const { return found_.size(); }
  /// Warning `i` in the order of their lines and columns, written into
  /// `into`, whose storage is reused: a thousand warnings of unused names
  /// are made one at a time as they are shown, with no string each.
  void warning(std::size_t i, Diagnostic& into) const;
  /// All of them, in that order.
  std::vector<Diagnostic> warnings() const;

  /// Statements that take a word of program memory.
  int instruction_count = 0;
  /// The highest address of an instruction; -1 for a program without one.
  int last_address = -1;

  /// Made by ProgramAnalysis: the warning of `kind` that the name `name`
  /// (defined on `line` at `place`) is not used.
  void add_unused(Warning kind, int line, WordPlace place, std::string_view name);
  void add(Diagnostic warning);
  /// Room for `warnings` more warnings and `name_bytes` more bytes of names.
  void reserve(std::size_t warnings, std::size_t name_bytes);
  /// Puts the warnings in the order of their lines and columns, those of
  /// one place in the order they were added.
  void put_in_place_order();

 private:
  /// A warning by its place: an unused name is its kind and its name in
  /// names_, any other warning a whole Diagnostic in whole_.
  struct Found {
    int line;
    int column;
    int width;
    Warning kind;
    bool whole;
    std::uint32_t offset;  // of the name in names_, or the index in whole_
    std::uint32_t size;    // of the name
  };
  std::vector<Found> found_;
  std::vector<Diagnostic> whole_;
  std::string names_;
};

/// Looks over the resolved program, statement by statement as pass 4 hands
/// them on; memory holds the definitions, not the statements.
class ProgramAnalysis {
 public:
  /// `stack_depth` is the depth of the call stack that the calls must fit in.
  explicit ProgramAnalysis(WarningSet enabled, std::size_t stack_depth = 31);
  ~ProgramAnalysis();
  ProgramAnalysis(const ProgramAnalysis&) = delete;
  ProgramAnalysis& operator=(const ProgramAnalysis&) = delete;

  void take(const CheckedStatement& statement);
  /// The survey of the statements taken.
  ProgramSurvey finish();

 private:
  class Analysis;
  std::unique_ptr<Analysis> analysis_;
};

}  // namespace vorel2
