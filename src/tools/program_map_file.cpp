/*
 * Reads a JSON program map into a ProgramMapFile, checking each member it uses, and compares such
 * a map with a program image. read_program_map loads the bytes, parses them and hands the document
 * to checked_map, whose helpers throw a MapFault at the first bad member; the exception becomes
 * one message in the result. map_disagreement relies on the checks made while reading, such as the
 * address range and the upper-case code digits. map_source_path works out where the source named
 * by a map lies.
 */
#include "tools/program_map_file.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "base/text.h"
#include "os/os.h"
#include "os/paths.h"
#include "tools/program_messages.h"

namespace vorel2 {
namespace {

using Json = nlohmann::json;

// A fault of the map's content, carrying what is wrong and where.
struct MapFault {
  std::string what;
};

[[noreturn]] void fault(const std::string& where, const std::string& what) {
  throw MapFault{"'" + where + "' " + what};
}

// The whole file, or a fault when it is larger than a map can be.
std::string file_bytes(const std::string& path) {
  os::FileHandle file = os::open_for_reading(path);
  std::string bytes;
  char block[1 << 16];
  try {
    for (std::size_t got; (got = os::read(file, block, sizeof block)) > 0;) {
      // Tested before the block is added, so the text held never grows past the limit.
      if (bytes.size() + got > kLargestMapFile) {
        throw MapFault{"larger than " + std::to_string(kLargestMapFile >> 20) +
                       " MiB: no program's map is this large"};
      }
      bytes.append(block, got);
    }
  } catch (...) {
    os::close_quietly(file);
    throw;
  }
  // Outside the try, so the handler above cannot close the file a second time.
  os::close(file);
  return bytes;
}

// The reference points into the document, which must stay alive while it is used. A member that is
// present but null is returned like any other; the caller decides whether null is allowed.
const Json& member(const Json& object, const std::string& where, const char* key) {
  auto found = object.find(key);
  if (found == object.end()) throw MapFault{"'" + where + "' has no '" + key + "'"};
  return *found;
}

std::string string_member(const Json& object, const std::string& where, const char* key) {
  const Json& value = member(object, where, key);
  if (!value.is_string()) fault(where + "." + key, "is not a string");
  return value.get<std::string>();
}

int count_member(const Json& object, const std::string& where, const char* key) {
  const Json& value = member(object, where, key);
  // The upper limit keeps the final get<int> from overflowing, and a number written with a
  // fraction, even 1.0, is refused because it is not stored as an integer.
  if (!value.is_number_integer() || value.get<long long>() < 1 ||
      value.get<long long>() > 1'000'000'000)
    fault(where + "." + key, "is not a number from 1");
  return value.get<int>();
}

// Turns the text to upper case in place while checking it, so after success "3fa" reads "3FA" and
// codes can be compared as text.
bool hex_digits(std::string& text, std::size_t count) {
  if (text.size() != count) return false;
  for (char& c : text) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    if (!is_hex_digit(c)) return false;
  }
  return true;
}

// Call only on text hex_digits has accepted: std::stol throws on text with no digits, and
// read_program_map does not catch that exception.
long hex_value(const std::string& digits) { return std::stol(digits, nullptr, 16); }

// Three hex digits from 000 to 3FF, in upper case.
std::string address_member(const Json& object, const std::string& where, const char* key) {
  std::string text = string_member(object, where, key);
  if (!hex_digits(text, 3) || hex_value(text) > 0x3FF)
    fault(where + "." + key, "is not an address from 000 to 3FF: '" + text + "'");
  return text;
}

bool is_name(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    const bool word_char =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!word_char) return false;
  }
  return true;
}

std::string name_member(const Json& object, const std::string& where) {
  std::string name = string_member(object, where, "name");
  if (!is_name(name)) fault(where + ".name", "is not a name: '" + name + "'");
  return name;
}

const Json& list_member(const Json& object, const char* key) {
  const Json& list = member(object, "map", key);
  if (!list.is_array()) fault(key, "is not a list");
  return list;
}

std::string item_place(const char* list, std::size_t index) {
  return std::string(list) + "[" + std::to_string(index) + "]";
}

const Json& item_object(const Json& list, const std::string& where, std::size_t index) {
  if (!list[index].is_object()) fault(where, "is not an object");
  return list[index];
}

// The previous address, -1 before the first entry, must be below this one, so addresses ascend and
// none occurs twice. The first entry can therefore still be 000.
AddressEntry address_entry(const Json& list, std::size_t index, int previous) {
  const std::string where = item_place("addresses", index);
  const Json& item = item_object(list, where, index);
  AddressEntry entry;
  entry.address = static_cast<int>(hex_value(address_member(item, where, "address")));
  if (entry.address <= previous) fault(where + ".address", "is not above the one before it");
  entry.code = string_member(item, where, "code");
  if (!hex_digits(entry.code, 5) || hex_value(entry.code) > 0x3FFFF)
    fault(where + ".code",
          "is not a word of five hex digits, 00000 to 3FFFF: '" + entry.code + "'");
  entry.line = count_member(item, where, "line");
  // The label member must exist even for a statement without one, where it is null and entry.label
  // keeps its initial state.
  const Json& label = member(item, where, "label");
  if (!label.is_null()) {
    if (!label.is_string() || !is_name(label.get<std::string>()))
      fault(where + ".label", "is neither null nor a name");
    entry.label = label.get<std::string>();
  }
  entry.statement = string_member(item, where, "statement");
  return entry;
}

// The value of a name of each list: a label's address, a constant's two
// hex digits, a register name's register s00 to s1F.
std::string checked_value(const char* list, const Json& item, const std::string& where) {
  if (std::string_view(list) == "labels") return address_member(item, where, "value");
  std::string value = string_member(item, where, "value");
  if (std::string_view(list) == "constants") {
    if (!hex_digits(value, 2)) fault(where + ".value", "is not two hex digits: '" + value + "'");
    return value;
  }
  // Text of any other length leaves number empty, which hex_digits then refuses. Reading value[0]
  // of an empty string is defined and gives the null character. "S1f" passes and comes back as
  // "s1F".
  std::string number = value.size() == 3 ? value.substr(1) : std::string();
  if ((value[0] != 's' && value[0] != 'S') || !hex_digits(number, 2) || hex_value(number) > 0x1F)
    fault(where + ".value", "is not a register s00 to s1F: '" + value + "'");
  return "s" + number;
}

// The key does two jobs: it finds the list in the document and tells checked_value which form the
// values must have.
std::vector<NameDefinition> names(const Json& document, const char* key) {
  const Json& list = list_member(document, key);
  std::vector<NameDefinition> out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = item_place(key, i);
    const Json& item = item_object(list, where, i);
    NameDefinition name;
    name.name = name_member(item, where);
    name.value = checked_value(key, item, where);
    name.line = count_member(item, where, "line");
    name.column = count_member(item, where, "column");
    out.push_back(std::move(name));
  }
  return out;
}

ProgramMapFile checked_map(const Json& document) {
  if (!document.is_object()) throw MapFault{"not a program map: no JSON object"};
  // Checked before the other members, so a map of another version is refused for its version and
  // not for a member it lacks or shapes differently.
  const Json& version = member(document, "map", "version");
  if (!version.is_number_integer() || version.get<long long>() != 1)
    throw MapFault{"a map of version " + version.dump() + ": this program reads version 1"};
  ProgramMapFile file;
  file.program = string_member(document, "map", "program");
  file.source = string_member(document, "map", "source");
  const Json& addresses = list_member(document, "addresses");
  int previous = -1;
  for (std::size_t i = 0; i < addresses.size(); ++i) {
    file.map.addresses.push_back(address_entry(addresses, i, previous));
    previous = file.map.addresses.back().address;
  }
  file.map.labels = names(document, "labels");
  file.map.constants = names(document, "constants");
  file.map.registers = names(document, "registers");
  // Null leaves file.max_call_depth as constructed, while 0 is stored as a real depth; a map
  // without the member is refused.
  const Json& depth = member(document, "map", "max_call_depth");
  if (!depth.is_null()) {
    if (!depth.is_number_integer() || depth.get<long long>() < 0 ||
        depth.get<long long>() > 1'000'000)
      fault("max_call_depth", "is neither null nor a number from 0");
    file.max_call_depth = depth.get<int>();
  }
  return file;
}

}  // namespace

ProgramMapRead read_program_map(const std::string& path) {
  ProgramMapRead read;
  try {
    const Json document = Json::parse(file_bytes(path));
    // Assigned only once the whole map has passed, so a failed read leaves read.map as it was
    // constructed and sets the error.
    read.map = checked_map(document);
  } catch (const FatalError& error) {
    read.error =
        file_message(path, 0, error.reason.empty() ? os_error_text(error.code) : error.reason);
  } catch (const MapFault& f) {
    read.error = file_message(path, 0, f.what);
  } catch (const Json::parse_error& e) {
    // parse_error derives from Json::exception, so its handler must stand before the general one
    // to be reached.
    read.error =
        file_message(path, 0, "not JSON: a syntax error at byte " + std::to_string(e.byte));
  } catch (const Json::exception& e) {
    // The parser refuses a number no double holds (1e999) with a fault of
    // its own; its text after the "[json.exception...] " tag says which.
    const std::string_view what = e.what();
    const std::size_t tag_end = what.find("] ");
    read.error = file_message(path, 0,
                              "cannot be read: " + std::string(tag_end == std::string_view::npos
                                                                   ? what
                                                                   : what.substr(tag_end + 2)));
  }
  return read;
}

std::optional<std::string> map_disagreement(const std::string& path, const ProgramMapFile& map,
                                            const ProgramMemory& memory) {
  std::array<bool, ProgramMemory::kWords> named{};
  for (const AddressEntry& entry : map.map.addresses) {
    const auto address = static_cast<std::size_t>(entry.address);
    // The index is in range because reading held each address to 000 to 3FF.
    named[address] = true;
    if (memory.text(address) == entry.code) continue;
    return file_message(path, 0,
                        "a map of another build: it gives " + entry.code + " at address " +
                            hex3_text(entry.address) + ", the image holds " +
                            std::string(memory.text(address)));
  }
  for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) {
    // The second pass looks the other way, for words the map leaves out. A zero word without an
    // entry passes.
    if (named[a] || memory.word(a) == 0) continue;
    return file_message(path, 0,
                        "a map of another build: it names no statement at address " +
                            hex3_text(static_cast<long>(a)) + ", the image holds " +
                            std::string(memory.text(a)));
  }
  return std::nullopt;
}

std::string map_source_path(const std::string& map_path, const std::string& source) {
  // The source is tried as written first, and only then taken relative to the map's folder. That
  // second path is not tested here, so opening it can still fail.
  if (os::is_regular_file(source) || source.empty()) return source;
  return os::path_join(os::parent_folder(map_path), source);
}

}  // namespace vorel2
