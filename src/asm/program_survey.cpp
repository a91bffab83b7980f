#include "asm/program_survey.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_set>

#include "asm/flow_warnings.h"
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
      labels_.push_back({std::string(s.label), place.line, place.columns.label});
    if (instruction != nullptr && instruction->form == OperandForm::kAddress) {
      std::string_view target = s.operand2.empty() ? s.operand1 : s.operand2;
      std::string_view value = s.operand2.empty() ? s.op1_value : s.op2_value;
      // An absolute address is its own value.
      if (target != value) used_labels_.insert(std::string(target));
    } else if (m == "CONSTANT") {
      constants_.push_back({std::string(s.operand1), place.line, place.columns.operand1});
    } else if (m == "NAMEREG") {
      rename(s, place);
    } else if (is_instruction(m)) {
      use_operand(s.operand1, s.op1_value);
      bool constant_form = instruction != nullptr && takes_a_constant(*instruction);
      if (constant_form && register_of(s.op2_value) < 0 && s.operand2 != s.op2_value) {
        used_constants_.insert(std::string(s.operand2));
      }
      use_operand(s.operand2, s.op2_value);
    }
  }

  ProgramSurvey finish() {
    std::vector<Diagnostic> flow = flow_warnings(program_, enabled_, stack_depth_);
    // Room for all of them at once: a vector of a thousand warnings that
    // doubled as it grew would touch fresh pages at every step.
    survey_.warnings.reserve(survey_.warnings.size() + kRegisters + labels_.size() +
                             constants_.size() + flow.size());
    for (int r = 0; r < kRegisters; ++r) end_name(r);
    for (const Definition& label : labels_) {
      if (!used_labels_.count(label.name)) {
        add(placed_warning(Warning::unused_label, label.line, label.place,
                           "label '" + label.name + "' is not used by any JUMP or CALL"));
      }
    }
    for (const Definition& constant : constants_) {
      if (!used_constants_.count(constant.name)) {
        add(placed_warning(Warning::unused_constant, constant.line, constant.place,
                           "constant '" + constant.name + "' is not used by any operand"));
      }
    }
    for (Diagnostic& d : flow) add(std::move(d));
    put_in_place_order(survey_.warnings);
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
    int address = hex_value(s.address);
    survey_.last_address = std::max(survey_.last_address, address);
    if (address < 0 || address >= static_cast<int>(ProgramMemory::kWords)) return;
    StatementView view;
    view.address = s.address;
    view.label = s.label;
    view.instruction = s.instruction;
    view.operand1 = s.operand1;
    view.op1_value = s.op1_value;
    view.operand2 = s.operand2;
    view.op2_value = s.op2_value;
    auto a = static_cast<std::size_t>(address);
    if (instruction != nullptr)
      program_.memory.store_word(a, encode_instruction_word(*instruction, view));
    program_.places[a] = {true, s.place.line, s.place.columns.instruction};
  }

  // By line and column, those of one place in the order they were found:
  // the places are sorted, and the diagnostics moved in place along the
  // cycles of that order, with no second vector of them.
  static void put_in_place_order(std::vector<Diagnostic>& found) {
    struct Key {
      int line, column;
      std::size_t index;
    };
    std::vector<Key> order;
    order.reserve(found.size());
    for (std::size_t i = 0; i < found.size(); ++i)
      order.push_back({found[i].line, found[i].column, i});
    std::sort(order.begin(), order.end(), [](const Key& a, const Key& b) {
      return std::tie(a.line, a.column, a.index) < std::tie(b.line, b.column, b.index);
    });
    // Place p takes the diagnostic at order[p].index; a place done is
    // marked by pointing at itself.
    for (std::size_t start = 0; start < order.size(); ++start) {
      if (order[start].index == start) continue;
      Diagnostic first = std::move(found[start]);
      std::size_t p = start;
      while (order[p].index != start) {
        const std::size_t from = order[p].index;
        found[p] = std::move(found[from]);
        order[p].index = p;
        p = from;
      }
      found[p] = std::move(first);
      order[p].index = p;
    }
  }

  void add(Diagnostic d) {
    if (enabled_.contains(d.warning)) survey_.warnings.push_back(std::move(d));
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
    if (names_[r] && !names_[r]->used) {
      add(placed_warning(Warning::unused_register, names_[r]->line, names_[r]->place,
                         "register name '" + names_[r]->name + "' is not used by any operand"));
    }
    names_[r].reset();
  }

  WarningSet enabled_;
  std::size_t stack_depth_;
  ProgramSurvey survey_;
  PlacedProgram program_;
  std::vector<Definition> labels_, constants_;
  std::unordered_set<std::string> used_labels_, used_constants_;
  std::array<std::optional<Definition>, kRegisters> names_;
  std::optional<std::pair<std::string, int>> after_transfer_;
};

ProgramAnalysis::ProgramAnalysis(WarningSet enabled, std::size_t stack_depth)
    : analysis_(new Analysis(enabled, stack_depth)) {}
ProgramAnalysis::~ProgramAnalysis() = default;
void ProgramAnalysis::take(const CheckedStatement& statement) { analysis_->take(statement); }
ProgramSurvey ProgramAnalysis::finish() { return analysis_->finish(); }

}  // namespace vorel2
