/*
 * Turns a program image into assembler source: one pass lists the words that do not decode, one
 * names the jump and call targets, and one writes the text. The writer mirrors the assembler's
 * address counter, so a gap of zero words shows as a mismatch and becomes an ADDRESS line. The
 * label map has to exist before writing starts, because the operands of JUMP and CALL and the
 * label lines both come from it. Statements, directives and extra labels in SourceNames are woven
 * in by address.
 */
#include "isa/disassembly.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string_view>

#include "base/text.h"
#include "isa/decoder.h"

namespace vorel2 {
namespace {

// A minimum, not a limit: padded never cuts, so a longer statement just pushes its closing comment
// to the right.
constexpr std::size_t kStatementWidth = 22;

std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// Differs from disassemble only for JUMP and CALL, where a labelled target is written by name:
// "JUMP NZ, L_01A" in place of "JUMP NZ, 01A". A target without a label keeps its three digits.
std::string disassembled_statement(const DecodedWord& d,
                                   const std::map<std::size_t, std::string>& labels) {
  if (d.instruction->form != OperandForm::kAddress) return disassemble(d);
  auto label = labels.find(d.address);
  std::string target = label != labels.end() ? label->second : hex3_text(d.address);
  std::string flag = d.conditional ? std::string(kFlagTests[d.flag]) + ", " : "";
  return std::string(d.instruction->name) + " " + flag + target;
}

// The address counter of the assembler, moved forward by ADDRESS lines.
class SourceWriter {
 public:
  SourceWriter(const std::map<std::size_t, std::string>& labels, const SourceNames& names,
               TextWriter& out)
      : labels_(labels), names_(names), out_(out) {
    // The 2 leaves room for the colon and one space: with "sub_01A" as the longest label,
    // statements start after 9 characters.
    for (const auto& entry : labels) label_width_ = std::max(label_width_, entry.second.size() + 2);
    for (const auto& [address, further] : names.further_labels)
      for (const std::string& label : further)
        label_width_ = std::max(label_width_, label.size() + 2);
  }

  void move_to(std::size_t address) {
    if (counter_ == address) return;
    out_.write_line(padded("", label_width_) + "ADDRESS " + hex3_text(static_cast<long>(address)));
    counter_ = address;
    label_alone_ = true;
  }

  void directive(const std::string& text) { out_.write_line(padded("", label_width_) + text); }

  // The labels of a target where no statement follows directly, each on a
  // line of its own.
  void label_line(std::size_t address) {
    // The counter stays at this address afterwards, since a label takes up no word.
    move_to(address);
    auto label = labels_.find(address);
    if (label != labels_.end()) out_.write_line(label->second + ":");
    further_label_lines(address);
  }

  void statement(std::size_t address, std::string_view text, std::string_view digits) {
    move_to(address);
    auto label = labels_.find(address);
    const bool further = names_.further_labels.count(address) > 0;
    std::string head;
    if (label != labels_.end()) {
      // With further labels the first one cannot share the statement's line: they are written
      // before that line and would come out ahead of it.
      if (label_alone_ || further) {
        out_.write_line(label->second + ":");
      } else {
        head = label->second + ":";
      }
    }
    further_label_lines(address);
    out_.write_text(padded(head, label_width_));
    out_.write_text(padded(std::string(text), kStatementWidth));
    out_.write_text("; " + hex3_text(static_cast<long>(address)) + " ");
    out_.write_line(digits);
    // Each statement fills one word, so a statement at the next address needs no ADDRESS line.
    ++counter_;
    label_alone_ = false;
  }

 private:
  void further_label_lines(std::size_t address) {
    auto further = names_.further_labels.find(address);
    if (further == names_.further_labels.end()) return;
    for (const std::string& label : further->second) out_.write_line(label + ":");
  }

  // Held by reference: the maps and the output must outlive the writer.
  const std::map<std::size_t, std::string>& labels_;
  const SourceNames& names_;
  TextWriter& out_;
  std::size_t label_width_ = 2;
  std::size_t counter_ = 0;
  bool label_alone_ = false;  // after an ADDRESS line a label stands alone
};

// The cast matters where char is signed: a byte from 80 up would be negative there and be replaced
// too. "a", LF, "b" becomes "a?b".
std::string heading_safe(const std::string& text) {
  std::string out;
  // A control character (CR, LF, Ctrl-Z) would end the comment line or the file.
  for (char c : text) out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  return out;
}

}  // namespace

std::vector<InvalidWord> invalid_words(const ProgramMemory& memory) {
  std::vector<InvalidWord> invalid;
  for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) {
    if (!decode_word(memory.word(a))) invalid.push_back({a, memory.word(a)});
  }
  return invalid;
}

std::map<std::size_t, std::string> target_labels(const ProgramMemory& memory,
                                                 const std::map<std::size_t, std::string>& known) {
  std::map<std::size_t, bool> targets;  // address, whether a CALL targets it
  for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) {
    std::optional<DecodedWord> d = decode_word(memory.word(a));
    if (!d || d->instruction->form != OperandForm::kAddress) continue;
    // A new entry starts as false, and the OR keeps a CALL seen earlier when a later JUMP has the
    // same target.
    targets[d->address] = targets[d->address] || d->instruction->name == "CALL";
  }
  std::map<std::size_t, std::string> labels;
  std::set<std::string> taken;
  for (const auto& [address, called] : targets) {
    auto name = known.find(address);
    // Labels must be unique. When two targets share a known name, the lower address keeps it and
    // the other gets a generated name below.
    if (name != known.end() && taken.insert(name->second).second) labels[address] = name->second;
  }
  for (const auto& [address, called] : targets) {
    // Generated names fill the room that known names leave, lowest address first; targets without
    // a label are written as addresses.
    if (labels.size() == kMostLabels) break;
    if (labels.count(address)) continue;
    // A known name may already look like this: if another address holds "L_010", target 010
    // becomes "L_010_".
    std::string name = (called ? "sub_" : "L_") + hex3_text(static_cast<long>(address));
    while (!taken.insert(name).second) name += "_";
    labels[address] = name;
  }
  while (labels.size() > kMostLabels) labels.erase(std::prev(labels.end()));
  return labels;
}

void write_disassembly(const ProgramMemory& memory,
                       const std::map<std::size_t, std::string>& labels, const std::string& origin,
                       TextWriter& out, const SourceNames& names) {
  out.write_line("; " + heading_safe(origin) + ", disassembled by vorel2-image.");
  out.write_line("; Assembling this source with vorel2 gives the same image, word for word.");
  out.write_line("; Each statement ends with its address and its code.");
  std::size_t end = ProgramMemory::kWords;
  while (end > 0 && memory.word(end - 1) == 0) --end;
  // A named statement may encode to 00000, so the last one can lie beyond the trimmed end.
  if (!names.statements.empty()) end = std::max(end, names.statements.rbegin()->first + 1);
  SourceWriter source(labels, names, out);
  for (std::size_t a = 0; a < end; ++a) {
    auto directives = names.directives_before.find(a);
    if (directives != names.directives_before.end())
      for (const std::string& d : directives->second) source.directive(d);
    std::uint32_t word = memory.word(a);
    auto named = names.statements.find(a);
    if (named != names.statements.end()) {
      source.statement(a, named->second, memory.text(a));
    } else if (word != 0) {
      // A zero word without a name writes no statement; the next statement's move_to bridges the
      // gap. With words at 000, 001 and 010, the counter stands at 002 and "ADDRESS 010" is
      // written.
      source.statement(a, disassembled_statement(*decode_word(word), labels), memory.text(a));
    } else if (labels.count(a) || names.further_labels.count(a)) {
      source.label_line(a);
    }
  }
  // A JUMP may target a word in the trimmed tail, and its label still has to be defined for the
  // operand to resolve.
  for (auto target = labels.lower_bound(end); target != labels.end(); ++target)
    source.label_line(target->first);
  for (const std::string& d : names.directives_after) source.directive(d);
}

}  // namespace vorel2
