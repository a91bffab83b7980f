// Hover: what a name stands for, and what a statement assembles to.
#include <string>

#include "base/text.h"
#include "isa/instruction_behaviour.h"
#include "isa/instruction_set.h"
#include "lsp/cursor.h"
#include "lsp/features.h"

namespace vorel2::lsp {
namespace {

// The widths of the bit groups of a code, most significant first, as the
// instruction table draws its formats.
std::vector<int> bit_groups(OperandForm form, std::uint32_t code) {
  // The widths in each list must add up to 18, because grouped_bits counts down from bit 17: a
  // shorter list would drop low bits, a longer one would shift by a negative amount. The register
  // flag in the code itself decides whether the last 8 bits are one group or split into 5 and 3.
  bool register_form = (code & code_bits::kRegisterForm) != 0;
  switch (form) {
    case OperandForm::kRegisterAndOperand:
      return register_form ? std::vector<int>{2, 3, 5, 5, 3} : std::vector<int>{2, 3, 5, 8};
    case OperandForm::kRegisterAndPort:
      return register_form ? std::vector<int>{2, 2, 1, 5, 5, 3} : std::vector<int>{2, 2, 1, 5, 8};
    case OperandForm::kAddress: return {4, 1, 1, 2, 10};
    case OperandForm::kOptionalFlag: return {5, 1, 2, 10};
    case OperandForm::kRegister: return {5, 5, 4, 4};
    case OperandForm::kEnableOrDisable:
    case OperandForm::kInterrupt: return {5, 12, 1};
  }
  return {18};
}

std::string grouped_bits(OperandForm form, std::uint32_t code) {
  std::string bits;
  // The bit index runs on across the groups and is not reset. For kAddress, the code 0x34005
  // becomes "1101 0 0 00 0000000101".
  int bit = 17;
  for (int width : bit_groups(form, code)) {
    if (!bits.empty()) bits += ' ';
    for (int i = 0; i < width; ++i, --bit) bits += ((code >> bit) & 1u) != 0 ? '1' : '0';
  }
  return bits;
}

// One line per form: the mnemonic, then what follows it.
std::string forms(std::string_view mnemonic, std::initializer_list<std::string_view> operands) {
  std::string text;
  for (std::string_view operand : operands) {
    if (!text.empty()) text += '\n';
    text.append(mnemonic).append(operand);
  }
  return text;
}

// Each operand text brings its own leading blank. The empty one under kOptionalFlag therefore
// gives a line with the bare mnemonic, followed by a second line with the flags.
std::string operand_forms(std::string_view m, OperandForm form) {
  switch (form) {
    case OperandForm::kRegisterAndOperand: return forms(m, {" sX, kk", " sX, sY"});
    case OperandForm::kRegisterAndPort: return forms(m, {" sX, pp", " sX, (sY)"});
    case OperandForm::kAddress: return forms(m, {" aaa", " Z|NZ|C|NC, aaa"});
    case OperandForm::kOptionalFlag: return forms(m, {"", " Z|NZ|C|NC"});
    case OperandForm::kRegister: return forms(m, {" sX"});
    case OperandForm::kEnableOrDisable: return forms(m, {" ENABLE", " DISABLE"});
    case OperandForm::kInterrupt: return forms(m, {" INTERRUPT"});
  }
  return std::string(m);
}

std::string directive_forms(StatementKind kind) {
  switch (kind) {
    case StatementKind::kConstant: return "CONSTANT name, kk";
    case StatementKind::kNamereg: return "NAMEREG sX, name";
    case StatementKind::kAddress: return "ADDRESS aaa";
    // An empty result still becomes a non-empty fenced block in code_block, so hover's final check
    // for empty text would not catch it. That is why hover excludes empty and unknown statements
    // before it asks for their text.
    default: return "";
  }
}

std::string code_block(const std::string& text) { return "```\n" + text + "\n```"; }

std::string name_text(const NameDefinition& name) {
  switch (name.kind) {
    case NameKind::kLabel:
      // A label without a value is shown by name alone, with no address part.
      return "label `" + name.name + "`" +
             (name.value.empty() ? "" : ": address `" + name.value + "`");
    case NameKind::kConstant: return "constant `" + name.name + "`: value `" + name.value + "`";
    case NameKind::kRegisterName:
      return "register name `" + name.name + "`: register `" + name.value + "`";
  }
  return "";
}

std::string statement_text(const DocumentView& view, const Statement& s) {
  // This must come before the table lookup below, since instruction_index is only used for
  // statements of kind kInstruction.
  if (s.kind != StatementKind::kInstruction) return code_block(directive_forms(s.kind));
  const Instruction& instruction = kInstructions[static_cast<std::size_t>(s.instruction_index)];
  // Without a successful assembly or an address there is no code word to read from memory, so the
  // hover falls back to the forms the instruction can take.
  if (!view.analysis.assembles || s.address < 0) {
    return code_block(operand_forms(instruction.name, instruction.form));
  }
  auto address = static_cast<std::size_t>(s.address);
  std::uint32_t code = view.analysis.memory.word(address);
  std::string text = "address `" + hex3_text(s.address) + "`, code `" +
                     std::string(view.analysis.memory.text(address)) + "`\n\n";
  text += joined({"`", grouped_bits(instruction.form, code), "`\n\n"});
  text +=
      std::string(instruction.name) + ": " + std::string(instruction_behaviour(instruction.name));
  return text;
}

}  // namespace

Json hover(const DocumentView& view, const Json& params) {
  Cursor cursor = cursor_at(view, position_param(params));
  if (cursor.statement == nullptr || cursor.field == Field::kNone ||
      cursor.field == Field::kComment) {
    return nullptr;
  }
  const Statement& s = *cursor.statement;
  std::string text;
  // A name takes precedence over the field it stands in: a label used as an operand shows the
  // label's address, not the instruction around it.
  if (cursor.name >= 0) {
    text = name_text(view.analysis.scan.names[static_cast<std::size_t>(cursor.name)]);
  } else if (cursor.field == Field::kOperand1 || cursor.field == Field::kOperand2) {
    const Operand& operand = s.operands[cursor.field == Field::kOperand1 ? 0 : 1];
    // Here the reference is a register number. Any other operand without a name, when it belongs
    // to an instruction, shows the whole statement; in a directive it leaves the text empty and
    // the answer is null.
    if (operand.kind == OperandKind::kRegister) {
      text = joined({"register `", default_register_name(operand.reference), "`"});
    } else if (s.kind == StatementKind::kInstruction) {
      text = statement_text(view, s);
    }
  } else if (s.kind != StatementKind::kEmpty && s.kind != StatementKind::kUnknown) {
    text = statement_text(view, s);
  }
  if (text.empty()) return nullptr;
  // The range covers only the word under the cursor, even when the text describes the whole
  // statement.
  return {{"contents", {{"kind", "markdown"}, {"value", text}}},
          {"range", to_json(view.range_of(s.line, cursor.place))}};
}

}  // namespace vorel2::lsp
