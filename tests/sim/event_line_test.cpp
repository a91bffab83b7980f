// The event line as the run writes it straight into the output buffer, against
// the same line made apart: every width of cycle, and lines that cross the
// buffer's end.
#include "sim/event_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/text_file.h"

namespace vorel2::sim {
namespace {

TEST(EventLine, WrittenInPlaceAsFormatted) {
  struct Case {
    std::uint64_t cycle;
    std::uint8_t port;
    std::uint8_t value;
    const char* line;
  };
  const Case cases[] = {
      {0, 0x00, 0x00, "0 00 00\n"},
      {9, 0x0A, 0xF0, "9 0A F0\n"},
      {10, 0xFF, 0x5c, "10 FF 5C\n"},
      {1234567890123, 0x01, 0x80, "1234567890123 01 80\n"},
      {(std::uint64_t{1} << 63) - 1, 0x7F, 0x01, "9223372036854775807 7F 01\n"},
      {UINT64_MAX, 0x10, 0x02, "18446744073709551615 10 02\n"},
  };
  for (const Case& c : cases) {
    std::string text;
    {
      TextWriter out = TextWriter::capture(&text);
      write_event_line(out, c.cycle, c.port, c.value);
      out.close();
    }
    EXPECT_EQ(text, c.line) << c.cycle;
    EventText buffer;
    EXPECT_EQ(std::string(format_event(buffer, c.cycle, c.port, c.value)) + "\n", c.line);
  }
}

TEST(EventLine, LinesAcrossTheBufferEndStayWhole) {
  std::string text;
  std::string expected;
  {
    TextWriter out = TextWriter::capture(&text);
    EventText buffer;
    for (std::uint64_t cycle = 0; cycle < 200000; cycle += 7) {
      const auto port = static_cast<std::uint8_t>(cycle);
      const auto value = static_cast<std::uint8_t>(cycle >> 8);
      write_event_line(out, cycle * 1000003, port, value);
      expected += format_event(buffer, cycle * 1000003, port, value);
      expected += out.line_end();
    }
    out.close();
  }
  EXPECT_EQ(text.size(), expected.size());
  EXPECT_TRUE(text == expected);
}

}  // namespace
}  // namespace vorel2::sim
