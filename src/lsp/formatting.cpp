// Formatting: the layout of the reformatted source, line by line, except
// that a line that is empty or holds only blanks and TABs stays an empty
// line. A document that does not assemble is left as it is.
#include "lsp/features.h"

namespace vorel2::lsp {
namespace {

bool only_blanks(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

// The next line of the reformatted source, without its line end.
std::string_view next_line(std::string_view& text) {
  std::size_t end = text.find_first_of("\r\n");
  std::string_view line = text.substr(0, end);
  if (end == std::string_view::npos) {
    text = {};
  } else {
    text.remove_prefix(end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
  }
  return line;
}

}  // namespace

Json formatting(const DocumentView& view) {
  Json edits = Json::array();
  if (!view.analysis.assembles) return edits;
  std::string_view formatted = view.analysis.formatted;
  // Every line that holds a character is a statement and has a line of the
  // reformatted source; an empty line has none.
  for (std::size_t n = 0; n < view.document.line_count() && !formatted.empty(); ++n) {
    std::string_view line = view.document.line(n);
    if (line.empty()) continue;
    std::string_view wanted = next_line(formatted);
    if (only_blanks(line)) wanted = {};
    if (wanted == line) continue;
    int number = static_cast<int>(n);
    Range range = {{number, 0}, view.position_at(number, line.size())};
    edits.push_back({{"range", to_json(range)}, {"newText", std::string(wanted)}});
  }
  return edits;
}

}  // namespace vorel2::lsp
