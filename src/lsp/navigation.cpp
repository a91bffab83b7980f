// Definition, references and rename of labels, constants and register names.
#include <algorithm>
#include <cctype>

#include "base/text.h"
#include "isa/instruction_set.h"
#include "lsp/cursor.h"
#include "lsp/features.h"

namespace vorel2::lsp {
namespace {

// Takes a line counted from 0 and a place on it; the view turns the two into the range the
// protocol wants.
Json location(const DocumentView& view, const std::string& uri, int line, WordPlace place) {
  return {{"uri", uri}, {"range", to_json(view.range_of(line, place))}};
}

const char* kind_name(NameKind kind) {
  switch (kind) {
    case NameKind::kLabel: return "label";
    case NameKind::kConstant: return "constant";
    case NameKind::kRegisterName: return "register name";
  }
  return "name";
}

// The name under the cursor, or the refusal of a rename that says why there
// is none.
int renamable_name(const Cursor& cursor) {
  // A return means the index is valid for scan.names and the cursor has a statement, since
  // cursor_at sets a name only after it has found one. The callers use both without checking
  // again.
  if (cursor.name >= 0) return cursor.name;
  if (cursor.statement != nullptr) {
    for (const Operand& operand : cursor.statement->operands) {
      // Column 0 means an absent word, so two absent places must not count as a match.
      if (operand.place.column == cursor.place.column && operand.place.column != 0 &&
          operand.kind == OperandKind::kRegister) {
        throw RequestError(error_code::kRequestFailed,
                           "a register keeps its own name; NAMEREG gives it another");
      }
    }
  }
  throw RequestError(error_code::kRequestFailed,
                     "only a label, a constant or a register name can be renamed");
}

bool is_language_word(const std::string& upper) {
  // Expects a word already in upper case, because the directive words below are compared exactly.
  if (find_instruction(upper) != nullptr || is_flag_test(upper)) return true;
  for (std::string_view word :
       {std::string_view("CONSTANT"), std::string_view("NAMEREG"), std::string_view("ADDRESS"),
        kEnableWord, kDisableWord, kInterruptWord}) {
    if (upper == word) return true;
  }
  return false;
}

bool is_default_register(const std::string& upper) {
  // Matches S00 to S1F, so S1A is a register while S20 is free for use as a name.
  return upper.size() == 3 && upper[0] == 'S' && (upper[1] == '0' || upper[1] == '1') &&
         is_hex_digit(upper[2]);
}

// Why the assembler would not take `name` as a name of this kind; empty when
// it would.
std::string refusal(const SourceScan& scan, int renamed, const std::string& name) {
  // The checks run from the spelling of the name to its clashes with the program, and the first
  // that fails gives the message. `renamed` must be a valid index into scan.names.
  const NameDefinition& old = scan.names[static_cast<std::size_t>(renamed)];
  if (name.empty()) return "the new name is empty";
  if (name.find_first_of(" \t") != std::string::npos) return "a name holds no blanks or TABs";
  for (char c : name) {
    // The cast matters: isalnum is undefined for a negative char, which a byte of a non-ASCII
    // letter can be.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
      return "'" + name + "': a name holds only letters, digits and '_'";
    }
  }
  std::string upper = upper_case(name);
  if (is_language_word(upper)) return "'" + name + "' is a word of the language";
  if (is_default_register(upper)) return "'" + name + "' is the name of a register";
  // What reads as a number depends on the kind. FAB is refused for a label, which stands where a
  // three-digit address can, yet allowed for a constant; AB is refused for a constant or register
  // name, yet allowed for a label.
  if (old.kind == NameKind::kLabel && upper.size() == 3 && all_hex_digits(upper)) {
    return "'" + name + "' reads as an address";
  }
  if (old.kind != NameKind::kLabel && upper.size() == 2 && all_hex_digits(upper)) {
    return "'" + name + "' reads as a value";
  }
  for (std::size_t i = 0; i < scan.names.size(); ++i) {
    const NameDefinition& other = scan.names[i];
    // The entry being renamed is skipped, so it does not clash with itself. Names are compared as
    // spelled, without the upper-casing used above, and the line counted from 0 is reported from
    // 1.
    if (static_cast<int>(i) != renamed && other.name == name) {
      return "'" + name + "' is already a " + kind_name(other.kind) + " (line " +
             std::to_string(other.line + 1) + ")";
    }
  }
  return "";
}

std::string renamed_text(const DocumentView& view, const std::vector<Occurrence>& places,
                         const std::string& name) {
  std::string text = view.document.text();
  // From the end, so that the earlier offsets stay valid.
  for (auto it = places.rbegin(); it != places.rend(); ++it) {
    const Statement* s = statement_of_line(view.analysis.scan, it->line);
    if (s == nullptr) continue;
    // Columns count from 1: with a statement at offset 40, a name at column 6 of width 4 replaces
    // the 4 bytes from offset 45.
    text.replace(s->offset + static_cast<std::size_t>(it->place.column - 1),
                 static_cast<std::size_t>(it->place.width), name);
  }
  return text;
}

}  // namespace

Json definition(const DocumentView& view, const Json& params, const std::string& uri) {
  Cursor cursor = cursor_at(view, position_param(params));
  if (cursor.name < 0) return nullptr;
  const NameDefinition& name = view.analysis.scan.names[static_cast<std::size_t>(cursor.name)];
  return location(view, uri, name.line, name.place);
}

Json references(const DocumentView& view, const Json& params, const std::string& uri) {
  Cursor cursor = cursor_at(view, position_param(params));
  if (cursor.name < 0) return nullptr;
  // A missing context or flag counts as false, which leaves the definition out of the list.
  bool declaration = params.value("context", Json::object()).value("includeDeclaration", false);
  Json found = Json::array();
  for (const Occurrence& o : occurrences(view.analysis.scan, cursor.name)) {
    // A name that is defined but not used thus gives an empty array, whereas no name under the
    // cursor gives null.
    if (o.definition && !declaration) continue;
    found.push_back(location(view, uri, o.line, o.place));
  }
  return found;
}

Json prepare_rename(const DocumentView& view, const Json& params) {
  Cursor cursor = cursor_at(view, position_param(params));
  // Throws the same refusals as rename does, so the editor learns of them before the user types a
  // new name.
  int name = renamable_name(cursor);
  return {{"range", to_json(view.range_of(cursor.statement->line, cursor.place))},
          {"placeholder", view.analysis.scan.names[static_cast<std::size_t>(name)].name}};
}

Json rename(const DocumentView& view, const Json& params, const std::string& uri,
            const TrialRun& trial) {
  Cursor cursor = cursor_at(view, position_param(params));
  int name = renamable_name(cursor);
  std::string new_name = params.at("newName").get<std::string>();
  const SourceScan& scan = view.analysis.scan;
  // The check on the name alone comes first, as it gives a more exact message and spares a trial
  // run.
  if (std::string why = refusal(scan, name, new_name); !why.empty()) {
    throw RequestError(error_code::kRequestFailed, "cannot rename: " + why);
  }
  std::vector<Occurrence> places = occurrences(scan, name);
  // A program that assembles must still assemble under the new name.
  if (view.analysis.assembles && trial) {
    ProgramAnalysis after = trial(renamed_text(view, places, new_name));
    // Warnings do not stop the rename, only the first error does, and its text becomes the reason
    // given.
    auto error = std::find_if(after.findings.begin(), after.findings.end(),
                              [](const Finding& f) { return f.error; });
    if (error != after.findings.end()) {
      throw RequestError(error_code::kRequestFailed, "cannot rename: " + error->text);
    }
  }
  Json edits = Json::array();
  for (const Occurrence& o : places) {
    // The ranges refer to the document before the change, so no edit has to allow for the shift
    // caused by another.
    edits.push_back({{"range", to_json(view.range_of(o.line, o.place))}, {"newText", new_name}});
  }
  return {{"changes", {{uri, edits}}}};
}

}  // namespace vorel2::lsp
