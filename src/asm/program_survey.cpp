#include "asm/program_survey.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "asm/flow_warnings.h"
#include "asm/name_uses.h"
#include "base/conversions.h"
#include "isa/instruction_set.h"
#include "listing/encoder.h"

namespace vorel2 {
namespace {

constexpr int kRegisters = 32;

bool is_instruction(std::string_view m) {
  return !m.empty() && m != "CONSTANT" && m != "NAMEREG" && m != "ADDRESS";
}

// An instruction whose second operand may be a constant: the register
// instructions and the ports.
bool takes_a_constant(const Instruction& instruction) {
  return instruction.form == OperandForm::kRegisterAndOperand ||
         instruction.form == OperandForm::kRegisterAndPort;
}

// After it the next address is never reached: a JUMP or RETURN without a
// flag test, and RETURNI.
bool is_unconditional_transfer(const CheckedStatement& s, const Instruction* instruction) {
  if (instruction == nullptr) return false;
  switch (control_flow(*instruction)) {
    case ControlFlow::kJump: return s.operand2.empty();
    case ControlFlow::kReturn: return s.operand1.empty();
    case ControlFlow::kReturnFromInterrupt: return true;
    default: return false;
  }
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The value of an address text: three hex digits as pass 3 writes them,
// read here without a call; any other text as hex_value reads it.
int address_value(std::string_view text) {
  if (text.size() != 3) return hex_value(text);
  const int high = hex_digit(text[0]), middle = hex_digit(text[1]), low = hex_digit(text[2]);
  if (high < 0 || middle < 0 || low < 0) return hex_value(text);
  return (high * 16 + middle) * 16 + low;
}

// The register number of a value text "sNN" or "(sNN)"; -1 for any other.
int register_of(std::string_view value) {
  std::string_view v = value;
  if (v.size() == 5 && v.front() == '(' && v.back() == ')') v = v.substr(1, 3);
  if (v.size() != 3 || v[0] != 's') return -1;
  const int high = hex_digit(v[1]), low = hex_digit(v[2]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

}  // namespace

class ProgramAnalysis::Analysis {
 public:
  Analysis(WarningSet enabled, std::size_t stack_depth)
      : enabled_(enabled), stack_depth_(stack_depth) {}

  void take(const CheckedStatement& s) {
    const SourcePlace& place = s.place;
    std::string_view m = s.instruction;
    const Instruction* instruction = find_instruction(m);
    if (is_instruction(m)) place_word(s, instruction);
    check_reachable(s, instruction, place);
    // The label of address 000 is the reset entry, which the core itself
    // jumps to.
    if (!s.label.empty() && s.address != "000")
      labels_.define(s.label, place.line, place.columns.label);
    if (instruction != nullptr && instruction->form == OperandForm::kAddress) {
      std::string_view target = s.operand2.empty() ? s.operand1 : s.operand2;
      std::string_view value = s.operand2.empty() ? s.op1_value : s.op2_value;
      // An absolute address is its own value.
      if (target != value) labels_.use(target);
    } else if (m == "CONSTANT") {
      constants_.define(s.operand1, place.line, place.columns.operand1);
    } else if (m == "NAMEREG") {
      rename(s, place);
    } else if (is_instruction(m)) {
      use_operand(s.operand1, s.op1_value);
      bool constant_form = instruction != nullptr && takes_a_constant(*instruction);
      if (constant_form && register_of(s.op2_value) < 0 && s.operand2 != s.op2_value) {
        constants_.use(s.operand2);
      }
      use_operand(s.operand2, s.op2_value);
    }
  }

  ProgramSurvey finish() {
    std::vector<Diagnostic> flow = flow_warnings(program_, enabled_, stack_depth_);
    // Room for all of them at once: a vector of a thousand warnings that
    // doubled as it grew would touch fresh pages at every step.
    survey_.reserve(
        kRegisters + labels_.definition_count() + constants_.definition_count() + flow.size(),
        labels_.name_bytes() + constants_.name_bytes());
    for (int r = 0; r < kRegisters; ++r) end_name(r);
    add_unused(Warning::unused_label, labels_);
    add_unused(Warning::unused_constant, constants_);
    for (Diagnostic& d : flow) add(std::move(d));
    survey_.put_in_place_order();
    return std::move(survey_);
  }

 private:
  struct Definition {
    std::string name;
    int line;
    WordPlace place;
    bool used = false;
  };

  // The word of an instruction, encoded as pass 6 encodes it, and where its
  // statement stands.
  void place_word(const CheckedStatement& s, const Instruction* instruction) {
    ++survey_.instruction_count;
    int address = address_value(s.address);
    survey_.last_address = std::max(survey_.last_address, address);
    if (address < 0 || address >= static_cast<int>(ProgramMemory::kWords)) return;
    auto a = static_cast<std::size_t>(address);
    if (s.code) {
      program_.memory.store_word(a, *s.code);
    } else if (instruction != nullptr) {
      StatementView view;
      view.address = s.address;
      view.label = s.label;
      view.instruction = s.instruction;
      view.operand1 = s.operand1;
      view.op1_value = s.op1_value;
      view.operand2 = s.operand2;
      view.op2_value = s.op2_value;
      program_.memory.store_word(a, encode_instruction_word(*instruction, view));
    }
    program_.places[a] = {true, s.place.line, s.place.columns.instruction};
  }

  void add_unused(Warning kind, const NameUses& names) {
    if (!enabled_.contains(kind)) return;
    names.for_each_unused([&](std::string_view name, int line, WordPlace place) {
      survey_.add_unused(kind, line, place, name);
    });
  }

  void add(Diagnostic d) {
    if (enabled_.contains(d.warning)) survey_.add(std::move(d));
  }

  // An instruction right after an unconditional jump or return, with no
  // label and no ADDRESS between, cannot be reached.
  void check_reachable(const CheckedStatement& s, const Instruction* instruction,
                       const SourcePlace& place) {
    if (!s.label.empty() || s.instruction == "ADDRESS") after_transfer_.reset();
    if (!is_instruction(s.instruction)) return;
    if (after_transfer_) {
      add(placed_warning(Warning::unreachable, place.line, place.columns.instruction,
                         "instruction can never be reached",
                         {"it follows the unconditional " + after_transfer_->first + " on line " +
                          std::to_string(after_transfer_->second) + ", with no label between"}));
    }
    if (is_unconditional_transfer(s, instruction)) {
      after_transfer_.emplace(std::string(s.instruction), place.line);
    } else {
      after_transfer_.reset();
    }
  }

  // A register operand written by the name a NAMEREG gave it uses that name;
  // a bracketed port register is named inside its brackets.
  void use_operand(std::string_view operand, std::string_view value) {
    int r = register_of(value);
    if (r < 0 || !names_[r]) return;
    std::string_view name = operand;
    if (name.size() >= 2 && name.front() == '(' && name.back() == ')')
      name = name.substr(1, name.size() - 2);
    if (name == names_[r]->name) names_[r]->used = true;
  }

  void rename(const CheckedStatement& s, const SourcePlace& place) {
    int r = register_of(s.op1_value);
    if (r < 0) return;
    end_name(r);
    names_[r] = Definition{std::string(s.operand2), place.line, place.columns.operand2};
  }

  void end_name(int r) {
    if (names_[r] && !names_[r]->used && enabled_.contains(Warning::unused_register))
      survey_.add_unused(Warning::unused_register, names_[r]->line, names_[r]->place,
                         names_[r]->name);
    names_[r].reset();
  }

  WarningSet enabled_;
  std::size_t stack_depth_;
  ProgramSurvey survey_;
  PlacedProgram program_;
  NameUses labels_, constants_;
  std::array<std::optional<Definition>, kRegisters> names_;
  std::optional<std::pair<std::string, int>> after_transfer_;
};

void ProgramSurvey::add_unused(Warning kind, int line, WordPlace place, std::string_view name) {
  found_.push_back({line, place.column > 0 ? place.column : 1, place.width, kind, false,
                    static_cast<std::uint32_t>(names_.size()),
                    static_cast<std::uint32_t>(name.size())});
  names_.append(name);
}

void ProgramSurvey::reserve(std::size_t warnings, std::size_t name_bytes) {
  found_.reserve(found_.size() + warnings);
  names_.reserve(names_.size() + name_bytes);
}

void ProgramSurvey::add(Diagnostic warning) {
  found_.push_back({warning.line, warning.column, warning.width, warning.warning, true,
                    static_cast<std::uint32_t>(whole_.size()), 0});
  whole_.push_back(std::move(warning));
}

// The warnings come in a few runs already in order (the unreachable
// instructions, the register names, the labels, the constants, the flow), so
// the runs are merged rather than the whole sorted; a merge keeps the order
// of those of one place.
void ProgramSurvey::put_in_place_order() {
  const auto before = [](const Found& a, const Found& b) {
    return std::tie(a.line, a.column) < std::tie(b.line, b.column);
  };
  std::vector<std::size_t> run_starts;
  for (std::size_t i = 0; i < found_.size(); ++i) {
    if (i == 0 || before(found_[i], found_[i - 1])) run_starts.push_back(i);
  }
  // Neighbouring runs merged pairwise until one is left.
  const auto at = [this](std::size_t i) { return found_.begin() + static_cast<std::ptrdiff_t>(i); };
  while (run_starts.size() > 1) {
    std::size_t kept = 0;
    for (std::size_t r = 0; r < run_starts.size(); r += 2) {
      if (r + 1 < run_starts.size()) {
        const std::size_t end = r + 2 < run_starts.size() ? run_starts[r + 2] : found_.size();
        std::inplace_merge(at(run_starts[r]), at(run_starts[r + 1]), at(end), before);
      }
      run_starts[kept++] = run_starts[r];
    }
    run_starts.resize(kept);
  }
}

namespace {

std::pair<std::string_view, std::string_view> unused_name_text(Warning kind) {
  switch (kind) {
    case Warning::unused_label: return {"label '", "' is not used by any JUMP or CALL"};
    case Warning::unused_constant: return {"constant '", "' is not used by any operand"};
    default: return {"register name '", "' is not used by any operand"};
  }
}

}  // namespace

void ProgramSurvey::warning(std::size_t i, Diagnostic& into) const {
  const Found& found = found_[i];
  if (found.whole) {
    into = whole_[found.offset];
    return;
  }
  into.severity = Severity::warning;
  into.warning = found.kind;
  into.warning_as_error = false;
  into.kind.reset();
  into.line = found.line;
  into.column = found.column;
  into.width = found.width;
  const auto [before, after] = unused_name_text(found.kind);
  into.text.assign(before)
      .append(std::string_view(names_).substr(found.offset, found.size))
      .append(after);
  into.notes.clear();
}

std::vector<Diagnostic> ProgramSurvey::warnings() const {
  std::vector<Diagnostic> all(found_.size());
  for (std::size_t i = 0; i < found_.size(); ++i) warning(i, all[i]);
  return all;
}

ProgramAnalysis::ProgramAnalysis(WarningSet enabled, std::size_t stack_depth)
    : analysis_(new Analysis(enabled, stack_depth)) {}
ProgramAnalysis::~ProgramAnalysis() = default;
void ProgramAnalysis::take(const CheckedStatement& statement) { analysis_->take(statement); }
ProgramSurvey ProgramAnalysis::finish() { return analysis_->finish(); }

}  // namespace vorel2
