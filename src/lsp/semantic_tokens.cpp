// Semantic tokens: every word of every statement by what it is, with the
// definition of a name marked as its declaration.
#include <algorithm>

#include "lsp/cursor.h"
#include "lsp/features.h"

namespace vorel2::lsp {
namespace {

enum TokenType { kKeyword, kMacro, kVariable, kEnumMember, kFunction, kEnum, kNumber, kComment };
constexpr unsigned kDeclaration = 1u << 0;
constexpr unsigned kDefaultLibrary = 1u << 1;

struct Token {
  int line, start, length;
  TokenType type;
  unsigned modifiers;
};

class TokenList {
 public:
  explicit TokenList(const DocumentView& view) : view_(view) {}

  void add(int line, WordPlace place, TokenType type, unsigned modifiers = 0) {
    if (place.column == 0 || place.width == 0) return;
    Range range = view_.range_of(line, place);
    tokens_.push_back({line, range.start.character, range.end.character - range.start.character,
                       type, modifiers});
  }

  // Relative to the token before, five numbers each.
  Json encode() {
    std::sort(tokens_.begin(), tokens_.end(), [](const Token& a, const Token& b) {
      return std::tie(a.line, a.start) < std::tie(b.line, b.start);
    });
    Json data = Json::array();
    int line = 0, start = 0;
    for (const Token& t : tokens_) {
      data.push_back(t.line - line);
      data.push_back(t.line == line ? t.start - start : t.start);
      data.push_back(t.length);
      data.push_back(static_cast<int>(t.type));
      data.push_back(t.modifiers);
      line = t.line;
      start = t.start;
    }
    return data;
  }

 private:
  const DocumentView& view_;
  std::vector<Token> tokens_;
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

Json semantic_tokens(const DocumentView& view) {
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
  return {{"data", tokens.encode()}};
}

}  // namespace vorel2::lsp
