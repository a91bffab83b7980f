/*
 * Translates between the client's positions, whose characters count in the negotiated encoding,
 * and the byte columns of the source scan, and reads the common request fields from JSON.
 */
#include "lsp/protocol.h"

namespace vorel2::lsp {

Position DocumentView::position_at(int line, std::size_t byte_column) const {
  return {line, document.character_of(static_cast<std::size_t>(line), byte_column, encoding)};
}

Range DocumentView::range_of(int line, WordPlace place) const {
  // WordPlace counts from 1 and the range ends after the word: column 5, width 3 becomes bytes 4
  // to 7.
  std::size_t start = place.column > 0 ? static_cast<std::size_t>(place.column - 1) : 0;
  return {position_at(line, start),
          position_at(line, start + static_cast<std::size_t>(place.width))};
}

int DocumentView::column_at(Position position) const {
  return static_cast<int>(document.byte_column_of(position, encoding)) + 1;
}

std::string joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text.append(part);
  return text;
}

Json to_json(Position position) {
  return {{"line", position.line}, {"character", position.character}};
}

Json to_json(Range range) { return {{"start", to_json(range.start)}, {"end", to_json(range.end)}}; }

Position position_param(const Json& params) {
  // A missing or mistyped field throws Json::exception, which the server answers as invalid
  // params.
  const Json& position = params.at("position");
  return {position.at("line").get<int>(), position.at("character").get<int>()};
}

std::string uri_param(const Json& params) {
  return params.at("textDocument").at("uri").get<std::string>();
}

}  // namespace vorel2::lsp
