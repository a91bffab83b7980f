/*
 * Splits assembler source into statements and links operands that use a name to its definition,
 * without assembling anything. Scanner works in three steps whose order matters: it reads
 * statements and collects labels and constants, then assigns addresses and gives labels their
 * values, then resolves operands. Labels and constants can therefore be used above their
 * definition, while a NAMEREG name holds only from its own statement on. References to names are
 * indexes into scan_.names, which is only appended to, so they stay valid.
 */
#include "lsp/source_scan.h"

#include <array>
#include <map>
#include <optional>

#include "base/conversions.h"
#include "base/text.h"
#include "isa/instruction_set.h"
#include "source/pass1_read_source.h"

namespace vorel2::lsp {
namespace {

constexpr int kMemoryWords = 1024;

// Columns count from 1; column 0 marks an absent word and gives empty text.
std::string_view word_at(std::string_view line, WordPlace place) {
  if (place.column == 0) return {};
  return line.substr(static_cast<std::size_t>(place.column - 1),
                     static_cast<std::size_t>(place.width));
}

// The name inside "(name)", with the blanks around it dropped.
WordPlace inside_brackets(std::string_view line, WordPlace place) {
  // For "( s3 )" at column 10, width 6, from starts at 11 and to at 15; dropping blanks leaves 12
  // and 14, so the result is column 12, width 2.
  int from = place.column + 1;
  int to = place.column + place.width - 1;  // the ')'
  auto blank = [&](int column) {
    char c = line[static_cast<std::size_t>(column - 1)];
    return c == ' ' || c == '\t';
  };
  while (from < to && blank(from)) ++from;
  while (to > from && blank(to - 1)) --to;
  // Brackets with nothing but blanks inside give the empty place, column 0.
  if (from >= to) return {};
  return {from, to - from};
}

bool is_port_bracket(std::string_view word) {
  // The size is tested first because an absent operand gives an empty word, which has no front or
  // back.
  return word.size() >= 2 && word.front() == '(' && word.back() == ')';
}

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {
    for (int n = 0; n < 32; ++n)
      registers_[static_cast<std::size_t>(n)] = {default_register_name(n), -1};
  }

  SourceScan run() {
    read_statements();
    assign_addresses();
    resolve_operands();
    // The result is moved out, so a Scanner is good for one run.
    return std::move(scan_);
  }

 private:
  // The name a register bears at the statement being resolved, with the index in scan_.names of
  // the NAMEREG that gave it.
  struct RegisterState {
    std::string name;
    int definition;  // -1 for the default name
  };

  void read_statements() {
    // The source ends at the first Ctrl-Z, the old DOS end-of-file mark; what follows is not
    // scanned.
    std::size_t end = text_.find('\x1A');
    if (end != std::string_view::npos) text_ = text_.substr(0, end);
    std::size_t start = 0;
    int line = 0;
    while (start < text_.size()) {
      std::size_t stop = text_.find_first_of("\r\n", start);
      if (stop == std::string_view::npos) stop = text_.size();
      add_statement(line, text_.substr(start, stop - start), start);
      if (stop < text_.size() && text_[stop] == '\r' && stop + 1 < text_.size() &&
          text_[stop + 1] == '\n') {
        ++stop;
      }
      start = stop + 1;
      ++line;
    }
  }

  void add_statement(int line, std::string_view text, std::size_t offset) {
    // An empty line gets no statement, so an index into statements is not a line number; use
    // s.line.
    if (text.empty()) return;
    StatementColumns columns = statement_columns(text);
    Statement s;
    s.line = line;
    s.offset = offset;
    s.label = columns.label;
    s.instruction = columns.instruction;
    s.operands[0].place = columns.operand1;
    s.operands[1].place = columns.operand2;
    std::size_t semicolon = text.find(';');
    if (semicolon != std::string_view::npos) s.comment_column = static_cast<int>(semicolon) + 1;
    // Mnemonics match in either case, whereas labels and constants are looked up exactly as
    // written.
    std::string mnemonic = upper_case(word_at(text, columns.instruction));
    if (mnemonic.empty()) {
      s.kind = StatementKind::kEmpty;
    } else if (const Instruction* instruction = find_instruction(mnemonic)) {
      s.kind = StatementKind::kInstruction;
      // The lookup returns a pointer into kInstructions, so the difference is the table index;
      // int8_t holds it only up to 127.
      s.instruction_index = static_cast<std::int8_t>(instruction - kInstructions.data());
    } else if (mnemonic == "CONSTANT") {
      s.kind = StatementKind::kConstant;
    } else if (mnemonic == "NAMEREG") {
      s.kind = StatementKind::kNamereg;
    } else if (mnemonic == "ADDRESS") {
      s.kind = StatementKind::kAddress;
    } else {
      s.kind = StatementKind::kUnknown;
    }
    if (s.label.column != 0) {
      // The size before the append is the index the new name will get. With duplicates the map
      // keeps the first definition, though each one is listed in names.
      labels_.try_emplace(std::string(word_at(text, s.label)),
                          static_cast<int>(scan_.names.size()));
      // Index of the statement under construction, which is appended at the end of this method.
      label_statements_.push_back(scan_.statements.size());
      scan_.names.push_back(
          {NameKind::kLabel, std::string(word_at(text, s.label)), line, s.label, "", false});
    }
    if (s.kind == StatementKind::kConstant && s.operands[0].place.column != 0) {
      std::string name(word_at(text, s.operands[0].place));
      constants_.try_emplace(name, static_cast<int>(scan_.names.size()));
      s.operands[0].kind = OperandKind::kConstant;
      // Refers to this very definition, even if it is a duplicate; uses elsewhere refer to the
      // first one.
      s.operands[0].reference = static_cast<int>(scan_.names.size());
      scan_.names.push_back({NameKind::kConstant, name, line, s.operands[0].place,
                             upper_case(word_at(text, s.operands[1].place)), false});
      if (s.operands[1].place.column != 0) s.operands[1].kind = OperandKind::kNumber;
    }
    scan_.statements.push_back(s);
  }

  std::string_view line_text(const Statement& s) const {
    std::size_t stop = text_.find_first_of("\r\n", s.offset);
    if (stop == std::string_view::npos) stop = text_.size();
    return text_.substr(s.offset, stop - s.offset);
  }

  std::string_view word(const Statement& s, WordPlace place) const {
    if (place.column == 0) return {};
    return text_.substr(s.offset + static_cast<std::size_t>(place.column - 1),
                        static_cast<std::size_t>(place.width));
  }

  // Pass 3's counter: directives and empty statements take the next address
  // without using it, ADDRESS moves it.
  void assign_addresses() {
    int counter = 0;
    for (Statement& s : scan_.statements) {
      // Once memory is full, as for a 1025th instruction in a row, the address is -1.
      s.address = counter < kMemoryWords ? counter : -1;
      if (s.kind == StatementKind::kAddress) {
        int target = hex_value(upper_case(word(s, s.operands[0].place)));
        // ADDRESS moves the counter only forward and within memory: from 5, ADDRESS 010 makes it
        // 16, while ADDRESS 003 leaves it at 5.
        if (target >= counter && target < kMemoryWords) {
          counter = target;
          s.address = target;
        }
        if (s.operands[0].place.column != 0) s.operands[0].kind = OperandKind::kNumber;
      } else if (s.kind == StatementKind::kInstruction || s.kind == StatementKind::kUnknown) {
        // An unknown mnemonic takes one word, just as an instruction does.
        ++counter;
      }
    }
    std::size_t next = 0;
    for (NameDefinition& name : scan_.names) {
      if (name.kind != NameKind::kLabel) continue;
      // label_statements_ has one entry per label, so next advances only on labels. A label
      // without a valid address keeps an empty value.
      const Statement& s = scan_.statements[label_statements_[next++]];
      if (s.address >= 0) name.value = hex3_text(s.address);
    }
  }

  void resolve_operands() {
    // This must follow source order, since each NAMEREG changes the names that later statements
    // are resolved against.
    for (Statement& s : scan_.statements) {
      if (s.kind == StatementKind::kInstruction) {
        resolve_instruction(s, kInstructions[static_cast<std::size_t>(s.instruction_index)]);
      } else if (s.kind == StatementKind::kNamereg) {
        apply_namereg(s);
      }
    }
  }

  std::optional<int> find_register(std::string_view name) const {
    for (int n = 0; n < 32; ++n) {
      if (registers_[static_cast<std::size_t>(n)].name == name) return n;
    }
    if (name.size() != 3) return std::nullopt;
    // Failing an exact match, a three-character name is tried in the default spelling, so S1a
    // finds s1A. A register renamed by NAMEREG no longer answers to its default name.
    std::string form = lower_case(name.substr(0, 1)) + upper_case(name.substr(1));
    for (int n = 0; n < 32; ++n) {
      if (registers_[static_cast<std::size_t>(n)].name == form) return n;
    }
    return std::nullopt;
  }

  // A register operand: its definition when it is a NAMEREG name.
  bool resolve_register(Operand& operand, std::string_view name) {
    std::optional<int> n = find_register(name);
    if (!n) return false;
    // The meaning of reference depends on the kind: an index into names for a NAMEREG name, the
    // register number for a default name.
    const RegisterState& state = registers_[static_cast<std::size_t>(*n)];
    if (state.definition >= 0) {
      operand.kind = OperandKind::kRegisterName;
      operand.reference = state.definition;
    } else {
      operand.kind = OperandKind::kRegister;
      operand.reference = *n;
    }
    return true;
  }

  void resolve_value(Operand& operand, std::string_view text) {
    if (auto it = constants_.find(std::string(text)); it != constants_.end()) {
      operand.kind = OperandKind::kConstant;
      operand.reference = it->second;
    } else {
      // Whatever is no constant counts as a number; its digits are not checked here.
      operand.kind = OperandKind::kNumber;
    }
  }

  void resolve_instruction(Statement& s, const Instruction& instruction) {
    Operand& first = s.operands[0];
    Operand& second = s.operands[1];
    std::string_view one = word(s, first.place);
    std::string_view two = word(s, second.place);
    auto mark = [](Operand& operand, OperandKind kind) {
      if (operand.place.column != 0) operand.kind = kind;
    };
    switch (instruction.form) {
      case OperandForm::kRegisterAndOperand:
        if (!resolve_register(first, one)) mark(first, OperandKind::kUnknown);
        // Registers are tried first, so a name that is both a register and a constant resolves to
        // the register.
        if (second.place.column != 0 && !resolve_register(second, two)) resolve_value(second, two);
        break;
      case OperandForm::kRegisterAndPort:
        if (!resolve_register(first, one)) mark(first, OperandKind::kUnknown);
        if (is_port_bracket(two)) {
          // The place shrinks to the name itself, so that semantic tokens, for one, cover s3 and
          // not the brackets around it.
          second.place = inside_brackets(line_text(s), second.place);
          if (!resolve_register(second, word(s, second.place))) mark(second, OperandKind::kUnknown);
        } else if (second.place.column != 0) {
          resolve_value(second, two);
        }
        break;
      case OperandForm::kAddress: {
        // With two operands the first is the condition and the second the target; a lone operand
        // is the target.
        Operand& target = second.place.column != 0 ? second : first;
        if (second.place.column != 0)
          mark(first,
               is_flag_test(upper_case(one)) ? OperandKind::kCondition : OperandKind::kUnknown);
        std::string_view name = word(s, target.place);
        if (auto it = labels_.find(std::string(name)); it != labels_.end()) {
          target.kind = OperandKind::kLabel;
          target.reference = it->second;
          // The instruction refers into the table, so comparing addresses identifies CALL; a jump
          // does not mark its label as called.
          if (&instruction == &kInstructions[instruction_index::kCall])
            scan_.names[static_cast<std::size_t>(it->second)].called = true;
        } else {
          mark(target, OperandKind::kNumber);
        }
        break;
      }
      case OperandForm::kOptionalFlag:
        mark(first,
             is_flag_test(upper_case(one)) ? OperandKind::kCondition : OperandKind::kUnknown);
        mark(second, OperandKind::kUnknown);
        break;
      case OperandForm::kRegister:
        if (!resolve_register(first, one)) mark(first, OperandKind::kUnknown);
        mark(second, OperandKind::kUnknown);
        break;
      case OperandForm::kEnableOrDisable:
      case OperandForm::kInterrupt:
        mark(first, OperandKind::kWord);
        mark(second, OperandKind::kUnknown);
        break;
    }
  }

  void apply_namereg(Statement& s) {
    Operand& first = s.operands[0];
    Operand& second = s.operands[1];
    // Looked up before anything changes, so the first operand resolves to the register's old name.
    // After NAMEREG s03, count, the statement NAMEREG count, total links count to the first
    // definition and then renames register 3 to total.
    std::optional<int> n = find_register(word(s, first.place));
    if (first.place.column != 0 && !resolve_register(first, word(s, first.place))) {
      first.kind = OperandKind::kUnknown;
    }
    if (second.place.column == 0) return;
    std::string name(word(s, second.place));
    int definition = static_cast<int>(scan_.names.size());
    // The value is the default name even after several renamings, or empty if the register is
    // unknown. The definition is listed in both cases.
    scan_.names.push_back({NameKind::kRegisterName, name, s.line, second.place,
                           n ? default_register_name(*n) : "", false});
    second.kind = OperandKind::kRegisterName;
    second.reference = definition;
    if (n) registers_[static_cast<std::size_t>(*n)] = {name, definition};
  }

  // Only a view: the caller's text must outlive the Scanner.
  std::string_view text_;
  SourceScan scan_;
  // The statement of each label definition, in the order of the names.
  std::vector<std::size_t> label_statements_;
  // From a name to the index in scan_.names of its first definition.
  std::map<std::string, int> labels_, constants_;
  std::array<RegisterState, 32> registers_;
};

}  // namespace

std::string default_register_name(int n) {
  std::string name = hex2_text(n);
  name.insert(name.begin(), 's');
  return name;
}

SourceScan scan_source(std::string_view text) { return Scanner(text).run(); }

}  // namespace vorel2::lsp
