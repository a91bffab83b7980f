#include "asm/program_survey.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "base/helpers.h"

namespace vorel2 {
namespace {

constexpr int kRegisters = 32;

bool is_instruction(std::string_view m) {
  return !m.empty() && m != "CONSTANT" && m != "NAMEREG" && m != "ADDRESS";
}

bool is_arithmetic_or_logic(std::string_view m) {
  for (const char* name : {"LOAD", "AND", "OR", "XOR", "ADD", "ADDCY", "SUB", "SUBCY"}) {
    if (m == name) return true;
  }
  return false;
}

// The register number of a value text "sNN" or "(sNN)"; -1 for any other.
int register_of(std::string_view value) {
  std::string_view v = value;
  if (v.size() == 5 && v.front() == '(' && v.back() == ')') v = v.substr(1, 3);
  if (v.size() != 3 || v[0] != 's') return -1;
  return std::stoi(std::string(v.substr(1)), nullptr, 16);
}

Diagnostic warning(Warning kind, int line, WordPlace place, std::string text,
                   std::vector<std::string> notes = {}) {
  Diagnostic d;
  d.severity = Severity::warning;
  d.warning = kind;
  d.line = line;
  d.column = place.column > 0 ? place.column : 1;
  d.width = place.width;
  d.text = std::move(text);
  d.notes = std::move(notes);
  return d;
}

}  // namespace

class ProgramAnalysis::Analysis {
 public:
  explicit Analysis(WarningSet enabled) : enabled_(enabled) {}

  void take(const CheckedStatement& s) {
    const SourcePlace& place = s.place;
    if (is_instruction(s.instruction)) {
      ++survey_.instruction_count;
      survey_.last_address = std::max(survey_.last_address, hex_value(s.address));
    }
    check_reachable(s, place);
    if (!s.label.empty())
      labels_.push_back({std::string(s.label), place.line, place.columns.label});
    std::string_view m = s.instruction;
    if (m == "JUMP" || m == "CALL") {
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
      bool constant_form = is_arithmetic_or_logic(m) || m == "INPUT" || m == "OUTPUT";
      if (constant_form && register_of(s.op2_value) < 0 && s.operand2 != s.op2_value) {
        used_constants_.insert(std::string(s.operand2));
      }
      use_operand(s.operand2, s.op2_value);
    }
  }

  ProgramSurvey finish() {
    for (int r = 0; r < kRegisters; ++r) end_name(r);
    for (const Definition& label : labels_) {
      if (!used_labels_.count(label.name)) {
        add(warning(Warning::unused_label, label.line, label.place,
                    "label '" + label.name + "' is not used by any JUMP or CALL"));
      }
    }
    for (const Definition& constant : constants_) {
      if (!used_constants_.count(constant.name)) {
        add(warning(Warning::unused_constant, constant.line, constant.place,
                    "constant '" + constant.name + "' is not used by any operand"));
      }
    }
    std::vector<Diagnostic>& found = survey_.warnings;
    std::stable_sort(found.begin(), found.end(), [](const Diagnostic& a, const Diagnostic& b) {
      return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return std::move(survey_);
  }

 private:
  struct Definition {
    std::string name;
    int line;
    WordPlace place;
    bool used = false;
  };

  void add(Diagnostic d) {
    if (enabled_.contains(d.warning)) survey_.warnings.push_back(std::move(d));
  }

  // An instruction right after an unconditional jump or return, with no
  // label and no ADDRESS between, cannot be reached.
  void check_reachable(const CheckedStatement& s, const SourcePlace& place) {
    if (!s.label.empty() || s.instruction == "ADDRESS") after_transfer_.reset();
    if (!is_instruction(s.instruction)) return;
    if (after_transfer_) {
      add(warning(Warning::unreachable, place.line, place.columns.instruction,
                  "instruction can never be reached",
                  {"it follows the unconditional " + after_transfer_->first + " on line " +
                   std::to_string(after_transfer_->second) + ", with no label between"}));
    }
    std::string_view m = s.instruction;
    bool unconditional = (m == "JUMP" && s.operand2.empty()) ||
                         (m == "RETURN" && s.operand1.empty()) || m == "RETURNI";
    if (unconditional) {
      after_transfer_.emplace(std::string(m), place.line);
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
      add(warning(Warning::unused_register, names_[r]->line, names_[r]->place,
                  "register name '" + names_[r]->name + "' is not used by any operand"));
    }
    names_[r].reset();
  }

  WarningSet enabled_;
  ProgramSurvey survey_;
  std::vector<Definition> labels_, constants_;
  std::set<std::string> used_labels_, used_constants_;
  std::array<std::optional<Definition>, kRegisters> names_;
  std::optional<std::pair<std::string, int>> after_transfer_;
};

ProgramAnalysis::ProgramAnalysis(WarningSet enabled) : analysis_(new Analysis(enabled)) {}
ProgramAnalysis::~ProgramAnalysis() = default;
void ProgramAnalysis::take(const CheckedStatement& statement) { analysis_->take(statement); }
ProgramSurvey ProgramAnalysis::finish() { return analysis_->finish(); }

}  // namespace vorel2
