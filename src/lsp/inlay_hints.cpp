// Inlay hints: each instruction's address and code at the end of its line.
#include "base/text.h"
#include "lsp/features.h"

namespace vorel2::lsp {

Json inlay_hints(const DocumentView& view, const Json& params) {
  Json hints = Json::array();
  // Addresses and codes are shown only for a document that assembles; otherwise the list is empty.
  if (!view.analysis.assembles) return hints;
  // Without a range in the request, these bounds take in the whole document.
  int first = 0, last = static_cast<int>(view.document.line_count());
  if (auto range = params.find("range"); range != params.end()) {
    first = range->at("start").at("line").get<int>();
    last = range->at("end").at("line").get<int>();
  }
  for (const Statement& s : view.analysis.scan.statements) {
    if (s.kind != StatementKind::kInstruction || s.address < 0) continue;
    if (s.line < first || s.line > last) continue;
    // The full line length puts the hint after a trailing comment too.
    auto length = view.document.line(static_cast<std::size_t>(s.line)).size();
    std::string label = hex3_text(s.address) + ": " +
                        std::string(view.analysis.memory.text(static_cast<std::size_t>(s.address)));
    hints.push_back({{"position", to_json(view.position_at(s.line, length))},
                     {"label", label},
                     {"paddingLeft", true}});
  }
  return hints;
}

}  // namespace vorel2::lsp
