// The outline of a document: its symbols (labels, constants, register names)
// and the ranges an editor can fold (comment blocks, the statements from one
// label to the next).
#include "lsp/cursor.h"
#include "lsp/features.h"

namespace vorel2::lsp {
namespace {

namespace symbol_kind {
constexpr int kFunction = 12;
constexpr int kVariable = 13;
constexpr int kConstant = 14;
constexpr int kKey = 20;
}  // namespace symbol_kind

int kind_of(const NameDefinition& name) {
  switch (name.kind) {
    case NameKind::kLabel: return name.called ? symbol_kind::kFunction : symbol_kind::kKey;
    case NameKind::kConstant: return symbol_kind::kConstant;
    case NameKind::kRegisterName: return symbol_kind::kVariable;
  }
  return symbol_kind::kKey;
}

bool comment_only(const Statement& s) {
  return s.comment_column != 0 && s.label.column == 0 && s.instruction.column == 0;
}

Json folding(int start, int end, const char* kind) {
  return {{"startLine", start}, {"endLine", end}, {"kind", kind}};
}

}  // namespace

Json document_symbols(const DocumentView& view) {
  Json symbols = Json::array();
  for (const NameDefinition& name : view.analysis.scan.names) {
    auto length = view.document.line(static_cast<std::size_t>(name.line)).size();
    Range line = {{name.line, 0}, view.position_at(name.line, length)};
    symbols.push_back({{"name", name.name},
                       {"detail", name.value},
                       {"kind", kind_of(name)},
                       {"range", to_json(line)},
                       {"selectionRange", to_json(view.range_of(name.line, name.place))}});
  }
  return symbols;
}

Json folding_ranges(const DocumentView& view) {
  Json ranges = Json::array();
  const auto& statements = view.analysis.scan.statements;
  // Comment blocks: lines in a row that hold only a comment.
  for (std::size_t i = 0; i < statements.size();) {
    std::size_t j = i;
    while (j + 1 < statements.size() && comment_only(statements[i]) &&
           comment_only(statements[j + 1]) && statements[j + 1].line == statements[j].line + 1) {
      ++j;
    }
    if (j > i) ranges.push_back(folding(statements[i].line, statements[j].line, "comment"));
    i = j + 1;
  }
  // From each label to the last statement before the next label.
  int start = -1, last = -1;
  auto close = [&] {
    if (start >= 0 && last > start) ranges.push_back(folding(start, last, "region"));
  };
  for (const Statement& s : statements) {
    if (s.label.column != 0) {
      close();
      start = s.line;
    }
    bool blank = s.label.column == 0 && s.instruction.column == 0 && s.comment_column == 0;
    if (!blank) last = s.line;
  }
  close();
  return ranges;
}

}  // namespace vorel2::lsp
