// Diagnostics: every error and warning of the assembler on the document, on
// the field each is about, with its notes as related information.
#include <algorithm>

#include "lsp/features.h"

namespace vorel2::lsp {
namespace {

// Past this many, an editor's problem list helps no one; the rest are left out.
constexpr std::size_t kMostDiagnostics = 1000;

Range range_of(const DocumentView& view, const Finding& finding) {
  if (finding.line < 0) return {};
  int line = std::min(finding.line, static_cast<int>(view.document.line_count()) - 1);
  return view.range_of(line, {finding.column + 1, finding.width});
}

}  // namespace

Json diagnostics(const DocumentView& view, const std::string& uri) {
  Json list = Json::array();
  for (const Finding& finding : view.analysis.findings) {
    if (list.size() == kMostDiagnostics) break;
    Range range = range_of(view, finding);
    Json related = Json::array();
    for (const std::string& note : finding.notes) {
      related.push_back(
          {{"location", {{"uri", uri}, {"range", to_json(range)}}}, {"message", note}});
    }
    Json diagnostic = {{"range", to_json(range)},
                       {"severity", finding.error ? 1 : 2},
                       {"code", finding.code},
                       {"source", "vorel2"},
                       {"message", finding.text}};
    if (!related.empty()) diagnostic["relatedInformation"] = related;
    list.push_back(diagnostic);
  }
  return list;
}

}  // namespace vorel2::lsp
