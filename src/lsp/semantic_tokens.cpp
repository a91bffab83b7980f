// Semantic tokens: every word of every statement by what it is, with the
// definition of a name marked as its declaration.
#include "lsp/cursor.h"
#include "lsp/features.h"

namespace vorel2::lsp {
namespace {

enum TokenType { kKeyword, kMacro, kVariable, kEnumMember, kFunction, kEnum, kNumber, kComment };
constexpr unsigned kDeclaration = 1u << 0;
constexpr unsigned kDefaultLibrary = 1u << 1;

// The tokens are added in the order of the text (the fields of a statement
// stand in that order), so each is encoded at once, relative to the one
// before it, straight into the result's JSON text: a large document has
// millions of these numbers, which as JSON values would take 16 bytes each.
class TokenList {
 public:
  explicit TokenList(const DocumentView& view) : view_(view) {}

  void add(int line, WordPlace place, TokenType type, unsigned modifiers = 0) {
    if (place.column == 0 || place.width == 0) return;
    Range range = view_.range_of(line, place);
    int start = range.start.character;
    put(line - line_);
    put(line == line_ ? start - start_ : start);
    put(range.end.character - start);
    put(static_cast<int>(type));
    put(static_cast<int>(modifiers));
    line_ = line;
    start_ = start;
  }

  std::string take() { return "{\"data\":[" + std::move(text_) + "]}"; }

 private:
  void put(int number) {
    if (!text_.empty()) text_ += ',';
    text_ += std::to_string(number);
  }

  const DocumentView& view_;
  std::string text_;
  int line_ = 0, start_ = 0;
};

bool is_definition(const SourceScan& scan, const Statement& s, const Operand& operand) {
  int name = definition_of(operand);
  if (name < 0) return false;
  const NameDefinition& definition = scan.names[static_cast<std::size_t>(name)];
  return definition.line == s.line && definition.place.column == operand.place.column;
}

void add_operand(TokenList& tokens, const SourceScan& scan, const Statement& s,
                 const Operand& operand) {
  unsigned declaration = is_definition(scan, s, operand) ? kDeclaration : 0;
  switch (operand.kind) {
    case OperandKind::kRegister:
      tokens.add(s.line, operand.place, kVariable, kDefaultLibrary);
      break;
    case OperandKind::kRegisterName:
      tokens.add(s.line, operand.place, kVariable, declaration);
      break;
    case OperandKind::kConstant: tokens.add(s.line, operand.place, kEnumMember, declaration); break;
    case OperandKind::kLabel: tokens.add(s.line, operand.place, kFunction, declaration); break;
    case OperandKind::kCondition: tokens.add(s.line, operand.place, kEnum); break;
    case OperandKind::kNumber: tokens.add(s.line, operand.place, kNumber); break;
    case OperandKind::kWord: tokens.add(s.line, operand.place, kKeyword); break;
    case OperandKind::kNone:
    case OperandKind::kUnknown: break;
  }
}

}  // namespace

Json semantic_token_legend() {
  return {{"tokenTypes",
           {"keyword", "macro", "variable", "enumMember", "function", "enum", "number", "comment"}},
          {"tokenModifiers", {"declaration", "defaultLibrary"}}};
}

std::string semantic_tokens(const DocumentView& view) {
  TokenList tokens(view);
  const SourceScan& scan = view.analysis.scan;
  for (const Statement& s : scan.statements) {
    tokens.add(s.line, s.label, kFunction, kDeclaration);
    if (s.kind == StatementKind::kInstruction) tokens.add(s.line, s.instruction, kKeyword);
    if (s.kind == StatementKind::kConstant || s.kind == StatementKind::kNamereg ||
        s.kind == StatementKind::kAddress) {
      tokens.add(s.line, s.instruction, kMacro);
    }
    for (const Operand& operand : s.operands) add_operand(tokens, scan, s, operand);
    if (s.comment_column != 0) {
      auto length = view.document.line(static_cast<std::size_t>(s.line)).size();
      tokens.add(s.line, {s.comment_column, static_cast<int>(length) - s.comment_column + 1},
                 kComment);
    }
  }
  return tokens.take();
}

}  // namespace vorel2::lsp
