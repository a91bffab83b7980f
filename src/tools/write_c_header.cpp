/*
 * Writes the memory as a self-contained C header: an include guard, a constant array of the words
 * and an inline function that reads it with a bounds check. The given name is the stem of the
 * guard, the array, the size macro and the function, so it must be a valid C identifier; it is not
 * checked here.
 */
#include <string>

#include "base/text.h"
#include "tools/format_writers.h"

namespace vorel2 {

void write_c_header(const ProgramMemory& memory, std::string_view name, TextWriter& out) {
  constexpr std::size_t kPerLine = 8;
  const std::string array(name);
  const std::string guard = upper_case(array) + "_H_INCLUDED";
  out.write_line("/* " + array + ".h - program memory of the VOREL2 Programmable State Machine,");
  out.write_line("   written by vorel2-image: 1024 words of 18 bits. */");
  out.write_line("#ifndef " + guard);
  out.write_line("#define " + guard);
  out.write_line("");
  out.write_line("#include <stdint.h>");
  out.write_line("");
  out.write_line("#define " + array + "_WORDS 1024");
  out.write_line("");
  out.write_line("static const uint32_t " + array + "[" + array + "_WORDS] = {");
  // The inner loop has no end check of its own, so kPerLine must divide kWords: 1024 words make
  // 128 full lines.
  for (std::size_t a = 0; a < ProgramMemory::kWords; a += kPerLine) {
    out.write_text("   ");
    for (std::size_t i = a; i < a + kPerLine; ++i) {
      out.write_text(" 0x");
      out.write_text(memory.text(i));
      // The comma is left out only after word 1023, the last of the array.
      if (i + 1 < ProgramMemory::kWords) out.write_text(",");
    }
    out.write_line("");
  }
  out.write_line("};");
  out.write_line("");
  // The accessor also keeps a file that includes the header but reads no
  // word free of gcc's warning about an unused static array.
  out.write_line("/* The word at an address, 0 beyond the last one. */");
  out.write_line("static inline uint32_t " + array + "_word(unsigned address) {");
  out.write_line("  return address < " + array + "_WORDS ? " + array + "[address] : 0;");
  out.write_line("}");
  out.write_line("");
  out.write_line("#endif");
}

}  // namespace vorel2
