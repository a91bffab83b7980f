// Completion: the mnemonics and directives where a statement's instruction
// goes, and after a mnemonic the operands its form allows at that place.
#include <array>

#include "base/conversions.h"
#include "base/text.h"
#include "isa/instruction_set.h"
#include "lsp/cursor.h"
#include "lsp/features.h"

namespace vorel2::lsp {
namespace {

namespace item_kind {
// These are the CompletionItemKind numbers of the Language Server Protocol and go to the client as
// they stand, so they can't be renumbered.
constexpr int kFunction = 3;
constexpr int kVariable = 6;
constexpr int kKeyword = 14;
constexpr int kEnumMember = 20;
constexpr int kConstant = 21;
}  // namespace item_kind

struct Items {
  Json list = Json::array();
  void add(const std::string& label, int kind, const std::string& detail) {
    list.push_back({{"label", label}, {"kind", kind}, {"detail", detail}});
  }
};

// The register names in effect at `line`: NAMEREG renames from its line on.
std::array<std::string, 32> registers_at(const SourceScan& scan, int line) {
  // Starts from the 32 default names and overwrites those renamed above the line; where a register
  // is renamed twice, the later entry in scan.names wins.
  std::array<std::string, 32> names;
  for (int n = 0; n < 32; ++n) names[static_cast<std::size_t>(n)] = default_register_name(n);
  for (const NameDefinition& name : scan.names) {
    // A rename on the cursor's own line isn't in effect yet. An empty value must be skipped, since
    // substr(1) would throw on it.
    if (name.kind != NameKind::kRegisterName || name.line >= line || name.value.empty()) continue;
    // The first character is dropped and the rest read as hex: s1f becomes 1F, index 31.
    names[static_cast<std::size_t>(hex_value(upper_case(name.value.substr(1))))] = name.name;
  }
  return names;
}

void add_registers(Items& items, const SourceScan& scan, int line, bool in_brackets) {
  std::array<std::string, 32> names = registers_at(scan, line);
  for (int n = 0; n < 32; ++n) {
    const std::string& name = names[static_cast<std::size_t>(n)];
    std::string label = in_brackets ? "(" + name + ")" : name;
    // The label carries the name in effect, while the detail keeps the default one, so a renamed
    // register can still be recognised.
    items.add(label, item_kind::kVariable, joined({"register ", default_register_name(n)}));
  }
}

void add_names(Items& items, const SourceScan& scan, NameKind kind) {
  // Unlike registers, names aren't filtered by line, so a label defined further down is offered
  // too.
  for (const NameDefinition& name : scan.names) {
    if (name.kind != kind) continue;
    if (kind == NameKind::kLabel) {
      items.add(name.name, item_kind::kFunction, "label " + name.value);
    } else {
      items.add(name.name, item_kind::kConstant, "constant " + name.value);
    }
  }
}

void add_conditions(Items& items) {
  for (std::string_view flag : kFlagTests)
    items.add(std::string(flag), item_kind::kEnumMember, "flag test");
}

void add_statement_words(Items& items) {
  for (const Instruction& instruction : kInstructions) {
    items.add(std::string(instruction.name), item_kind::kKeyword, "instruction");
  }
  for (const char* directive : {"CONSTANT", "NAMEREG", "ADDRESS"}) {
    items.add(directive, item_kind::kKeyword, "directive");
  }
}

// `operand` is 0 before the first comma and 1 after it; `after_flag` matters only to the address
// form.
void add_operands(Items& items, const SourceScan& scan, const Statement& s, int operand,
                  bool after_flag) {
  if (s.kind == StatementKind::kNamereg) {
    if (operand == 0) add_registers(items, scan, s.line, false);
    return;
  }
  if (s.kind != StatementKind::kInstruction) return;
  // The index is used only past the kind check above, so directives never reach the table.
  const Instruction& instruction = kInstructions[static_cast<std::size_t>(s.instruction_index)];
  switch (instruction.form) {
    case OperandForm::kRegisterAndOperand:
      add_registers(items, scan, s.line, false);
      // A register may stand in either place, a constant only in the second.
      if (operand == 1) add_names(items, scan, NameKind::kConstant);
      break;
    case OperandForm::kRegisterAndPort:
      if (operand == 0) {
        add_registers(items, scan, s.line, false);
      } else {
        add_names(items, scan, NameKind::kConstant);
        // The register form of a port is written in brackets, which is what the encoder's '(' test
        // looks for.
        add_registers(items, scan, s.line, true);
      }
      break;
    case OperandForm::kAddress:
      if (operand == 0) add_conditions(items);
      // The first operand may be a flag or the address itself, so both are offered. After "NC,"
      // only labels follow; after a label and a comma, nothing does.
      if (operand == 0 || after_flag) add_names(items, scan, NameKind::kLabel);
      break;
    case OperandForm::kOptionalFlag:
      if (operand == 0) add_conditions(items);
      break;
    case OperandForm::kRegister:
      if (operand == 0) add_registers(items, scan, s.line, false);
      break;
    case OperandForm::kEnableOrDisable:
      if (operand == 0) {
        items.add(std::string(kEnableWord), item_kind::kKeyword, "interrupts enabled");
        items.add(std::string(kDisableWord), item_kind::kKeyword, "interrupts disabled");
      }
      break;
    case OperandForm::kInterrupt:
      if (operand == 0) items.add(std::string(kInterruptWord), item_kind::kKeyword, "");
      break;
  }
}

}  // namespace

Json completion(const DocumentView& view, const Json& params) {
  Position position = position_param(params);
  Items items;
  const Statement* s = statement_of_line(view.analysis.scan, position.line);
  int column = view.column_at(position);
  // A comment_column of 0 means no comment. With the cursor right before the comment's first
  // character, completion still works; beyond it the list is empty.
  if (s != nullptr && s->comment_column != 0 && column > s->comment_column) {
    return {{"isIncomplete", false}, {"items", items.list}};
  }
  // Columns count from 1. A mnemonic at column 5, 4 wide, ends at column 9, where it may still be
  // being typed; operands begin from column 10.
  bool after_instruction = s != nullptr && s->instruction.column != 0 &&
                           column > s->instruction.column + s->instruction.width;
  // A null statement also takes this branch, which lets the other one dereference s.
  if (!after_instruction) {
    add_statement_words(items);
  } else {
    std::string_view line = view.document.line(static_cast<std::size_t>(position.line));
    std::string_view before = line.substr(0, static_cast<std::size_t>(column - 1));
    // The offset just past the mnemonic, counted from 0: column 5 and width 4 give 8. Only a comma
    // between there and the cursor moves on to operand 1, and further commas change nothing.
    auto from = static_cast<std::size_t>(s->instruction.column - 1 + s->instruction.width);
    int operand = before.find(',', from) == std::string_view::npos ? 0 : 1;
    bool after_flag = operand == 1 && s->operands[0].kind == OperandKind::kCondition;
    add_operands(items, view.analysis.scan, *s, operand, after_flag);
  }
  return {{"isIncomplete", false}, {"items", items.list}};
}

}  // namespace vorel2::lsp
