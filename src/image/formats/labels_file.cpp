/*
 * Reads a labels.txt into a map from address to label. The title line decides first: one title
 * means an empty map, the other starts the table, and anything else is refused. Each table line is
 * then checked for its shape, its address range and its name, in that order.
 */
#include "image/formats/labels_file.h"

#include "base/text.h"
#include "image/formats/image_error.h"
#include "image/formats/input_bytes.h"
#include "image/formats/text_lines.h"
#include "tools/text_scan.h"

namespace vorel2 {

bool is_assembler_label(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    if (!is_word_char(c)) return false;
  }
  // "ADD" and "add" could be read as addresses and are refused; "ADDR" has four characters and
  // passes.
  return !(name.size() == 3 && all_hex_digits(upper_case(name)));
}

std::map<std::size_t, std::string> read_labels_file(const std::string& path) {
  InputBytes bytes(path);
  TextLines lines(bytes);
  std::map<std::size_t, std::string> labels;
  std::string line;
  if (!lines.next(line)) lines.fail("an empty file; a labels.txt is expected");
  if (line == "No labels were specified in the DVL file.") return labels;
  if (line != "Table of addresses and their specified labels.")
    lines.fail("not a labels.txt (its title line is missing)");
  while (lines.next(line)) {
    if (line.empty()) continue;
    // "AAA  label": three hex digits, two blanks, the label
    std::optional<std::uint64_t> address = parse_digits(std::string_view(line).substr(0, 3), 16);
    std::string name = line.size() > 5 ? line.substr(5) : "";
    // The shortest line that passes has six characters, such as "00A  x".
    if (line.size() < 6 || !address || line.compare(3, 2, "  ") != 0) {
      lines.fail(quoted(line) + " is no line of an address and a label");
    }
    if (*address > 0x3FF) lines.fail("address " + line.substr(0, 3) + " is beyond 3FF");
    if (!is_assembler_label(name)) lines.fail(quoted(name) + " is no label the assembler accepts");
    // emplace() leaves an existing entry alone, so the first label of an address stays.
    labels.emplace(static_cast<std::size_t>(*address), name);
  }
  return labels;
}

}  // namespace vorel2
