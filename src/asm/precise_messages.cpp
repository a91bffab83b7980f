/*
 * Turns a StatementError into the Diagnostic shown to the user. diagnostic_of asks precise_text
 * for a line chosen by the error's kind; if there is one it becomes the text and the mended report
 * drops to a note, otherwise the mended report is the text. To choose the line, the helpers test
 * whether the word at fault is a near miss, such as two operands run together, a register number
 * or a hex value of the wrong size, before it is called unknown.
 */
#include "asm/precise_messages.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "isa/instruction_set.h"

namespace vorel2 {
namespace {

// These hold the wording only. The digit count that belongs to each is passed to value_fault
// beside it, two for constants and ports and three for addresses, so the two must change together.
constexpr const char* kConstantRange = "a constant is 00 to FF";
constexpr const char* kPortRange = "a port is 00 to FF";
constexpr const char* kAddressRange = "an address is 000 to 3FF";

std::string quoted(std::string_view word) {
  std::string text;
  text.reserve(word.size() + 2);
  text.push_back('\'');
  text.append(word);
  text.push_back('\'');
  return text;
}

// vorel2's reports keep the misspellings users know; vorel2-asm's do not.
std::string mended(std::string text) {
  const std::pair<std::string_view, std::string_view> fixes[] = {
      {"avaialble", "available"},
      {"consistant", "consistent"},
      {"specify and absolute", "specify an absolute"},
      {"'C' and 'NC.", "'C' and 'NC'."},
  };
  for (const auto& [wrong, right] : fixes) {
    for (std::size_t at = text.find(wrong); at != std::string::npos; at = text.find(wrong, at)) {
      text.replace(at, wrong.size(), right);
      // The search goes on behind the replacement, so the loop would end even for an entry whose
      // right text contains its wrong one.
      at += right.size();
    }
  }
  return text;
}

// Case is folded first, so 3f counts like 3F; an empty word is no number.
bool all_hex(std::string_view word) { return !word.empty() && all_hex_digits(upper_case(word)); }

// "s20", "S1g": a register written by number, that does not exist.
bool register_like(std::string_view word) {
  return word.size() == 3 && (word[0] == 's' || word[0] == 'S') && all_hex(word.substr(1));
}

bool is_condition(std::string_view word) {
  std::string upper = upper_case(word);
  return upper == "Z" || upper == "NZ" || upper == "C" || upper == "NC";
}

// An operand that holds a comma is two: what follows the first is too many.
std::optional<std::string> too_many(std::string_view subject) {
  // Only the first comma splits: "s02, s03, s04" reports 's03, s04' as unexpected.
  std::size_t comma = subject.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  return "too many operands: unexpected " + quoted(trim_blanks_view(subject.substr(comma + 1)));
}

// Expects a word that was already refused, since whatever passes the first two tests is called out
// of range. With two digits, "G1" is not hexadecimal, "F" needs two digits and "1FF" is out of
// range.
std::string value_fault(std::string_view word, std::size_t digits, const char* range) {
  if (!all_hex(word)) return "value " + quoted(word) + " is not a hexadecimal number: " + range;
  if (word.size() < digits) {
    return "value " + quoted(word) + " needs " + (digits == 2 ? "two" : "three") +
           " digits: " + range;
  }
  return "value " + quoted(word) + " is out of range: " + range;
}

// The form of the statement's instruction, if it is one.
std::optional<OperandForm> form_of(std::string_view mnemonic) {
  const Instruction* instruction = find_instruction(mnemonic);
  if (instruction == nullptr) return std::nullopt;
  return instruction->form;
}

// An empty optional equals no form, so a word that is not an instruction gives false.
bool has_form(std::string_view mnemonic, OperandForm form) { return form_of(mnemonic) == form; }

std::string fixed_words(std::string_view instruction) {
  return has_form(instruction, OperandForm::kEnableOrDisable) ? "'ENABLE' or 'DISABLE'"
                                                              : "'INTERRUPT'";
}

// The precise line, or nothing where vorel2's line says it already.
std::optional<std::string> precise_text(const StatementError& e) {
  const std::string& word = e.subject;
  const std::string& instruction = e.instruction;
  switch (e.kind) {
    case ErrorKind::too_many_operands:
      // With no word to quote, vorel2's own report stays the main line.
      if (word.empty()) return std::nullopt;
      return "too many operands: unexpected " + quoted(word);
    case ErrorKind::invalid_fixed_word:
      // An empty subject means the operand is missing, not wrong, so the line says what is needed.
      if (word.empty()) {
        return instruction + " needs " +
               (has_form(instruction, OperandForm::kEnableOrDisable) ? "one of the operands "
                                                                     : "the operand ") +
               fixed_words(instruction);
      }
      return quoted(word) + " is not an operand of " + instruction + ": it takes " +
             fixed_words(instruction);
    case ErrorKind::invalid_flag_test:
      return quoted(word) + " is not a condition: the conditions are Z, NZ, C and NC";
    case ErrorKind::invalid_name: {
      // JUMP NZ loop: the comma after the condition is missing.
      std::size_t blank = word.find_first_of(" \t");
      // The test for npos matters: without it substr would return the whole word, and a lone "NZ"
      // would be reported as lacking a comma. "nz loop" splits at 2 and names the condition 'NZ'.
      if (has_form(instruction, OperandForm::kAddress) && e.pass == 4 &&
          blank != std::string::npos && is_condition(word.substr(0, blank))) {
        return "expected ',' after the condition " + quoted(upper_case(word.substr(0, blank)));
      }
      return std::nullopt;
    }
    case ErrorKind::unknown_label: return "unknown label " + quoted(word);
    case ErrorKind::invalid_register: {
      // Asked before the register tests, or "s01, s02" would be reported as one unknown name.
      if (std::optional<std::string> extra = too_many(word)) return extra;
      std::string_view name = word;
      // Brackets come off so that "(s20)" is judged, and quoted, as s20. The size test also keeps
      // front() and back() off an empty word.
      if (name.size() >= 2 && name.front() == '(' && name.back() == ')') {
        name = trim_blanks_view(name.substr(1, name.size() - 2));
      }
      if (register_like(name)) {
        return "register " + quoted(name) + " does not exist: registers are s00 to s1F";
      }
      return "unknown register name " + quoted(name);
    }
    case ErrorKind::invalid_operand:
      if (std::optional<std::string> extra = too_many(word)) return extra;
      if (register_like(word)) {
        return "register " + quoted(word) + " does not exist: registers are s00 to s1F";
      }
      // Only a hex word is judged as a value; other words may be a misspelt register or constant,
      // so the line below names both.
      if (all_hex(word)) return value_fault(word, 2, kConstantRange);
      return "unknown register or constant " + quoted(word);
    case ErrorKind::invalid_port:
      if (std::optional<std::string> extra = too_many(word)) return extra;
      if (all_hex(word)) return value_fault(word, 2, kPortRange);
      return "unknown port " + quoted(word) +
             ": a port is a constant, 00 to FF, or a register in brackets";
    case ErrorKind::invalid_constant:
      // Both ranges are 00 to FF; the choice only decides whether the user reads of a port or a
      // constant.
      return value_fault(word, 2,
                         e.pass == 4 && has_form(instruction, OperandForm::kRegisterAndPort)
                             ? kPortRange
                             : kConstantRange);
    case ErrorKind::invalid_address: return value_fault(word, 3, kAddressRange);
    default: break;
  }
  return std::nullopt;
}

// vorel2 names ENABLE in its report on DISABLE too.
std::string own_instruction(std::string text, const std::string& instruction) {
  const std::string_view enable = kInstructions[instruction_index::kEnable].name;
  // The whole sentence is compared, so a report worded in another way passes through unchanged.
  const std::string wrong = "Too many Operands for " + std::string(enable) + " instruction.";
  if (has_form(instruction, OperandForm::kInterrupt) && text == wrong) {
    return "Too many Operands for " + instruction + " instruction.";
  }
  return text;
}

}  // namespace

Diagnostic diagnostic_of(const StatementError& error) {
  WordPlace place = blamed_place(error);
  Diagnostic diagnostic;
  // The line comes from the statement, while column and width come from the blamed word.
  diagnostic.line = error.place.line;
  diagnostic.column = place.column;
  diagnostic.width = place.width;
  // Notes keep this order: suggestions, then vorel2's report if a precise line displaced it, then
  // the error's own notes.
  for (const std::string& word : error.suggestions) {
    diagnostic.notes.push_back("did you mean " + quoted(word) + "?");
  }
  std::string report = mended(own_instruction(error.text, error.instruction));
  std::optional<std::string> precise = precise_text(error);
  diagnostic.text = precise ? *precise : report;
  // What vorel2 says follows, so that nothing it said is lost.
  if (precise) diagnostic.notes.push_back(report);
  for (const std::string& note : error.notes) diagnostic.notes.push_back(mended(note));
  diagnostic.kind = error.kind;
  return diagnostic;
}

}  // namespace vorel2
