// A reader of the test's own for the two written formats that no tool here
// reads: Intel MIF and word-addressed Intel HEX. It shares no code with
// vorel2-image, checks the syntax and every checksum, and compares the
// words with a hex dump (one word of five hex digits per line).
//
//   foreign_format_check mif|ihex <file> <dump>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool upper_hex(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

// Three hex digits of an address.
long address_of(const std::string& text) {
  if (text.size() != 3 || !upper_hex(text))
    throw std::runtime_error("no address of 3 hex digits: " + text);
  return std::stol(text, nullptr, 16);
}

// " : WWWWW;" after an address: five hex digits, the first 0 to 3.
long word_after(const std::string& text) {
  if (text.size() != 9 || text.compare(0, 3, " : ") != 0 || text[8] != ';' ||
      !upper_hex(text.substr(3, 5)) || text[3] > '3') {
    throw std::runtime_error("no word of 18 bits: " + text);
  }
  return std::stol(text.substr(3, 5), nullptr, 16);
}

std::vector<long> dump_words(const std::string& path) {
  std::ifstream in(path);
  std::vector<long> words;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    words.push_back(std::stol(line, nullptr, 16));
  }
  return words;
}

std::vector<std::string> lines_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.back() != '\r')
      throw std::runtime_error("a line does not end in CR LF");
    line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// MIF: "--" comments, the four settings, CONTENT BEGIN, entries of one
// address or a range with one hex word each, END;.
std::vector<long> read_mif(const std::string& path) {
  std::vector<long> words(1024, -1);
  std::vector<std::string> lines = lines_of(path);
  std::size_t i = 0;
  while (i < lines.size() && lines[i].rfind("--", 0) == 0) ++i;
  const char* settings[] = {"WIDTH=18;", "DEPTH=1024;", "ADDRESS_RADIX=HEX;", "DATA_RADIX=HEX;",
                            "CONTENT BEGIN"};
  for (const char* setting : settings) {
    if (i >= lines.size() || lines[i] != setting)
      throw std::runtime_error(std::string("expected ") + setting);
    ++i;
  }
  for (; i < lines.size() && lines[i] != "END;"; ++i) {
    const std::string& line = lines[i];
    long from, to, word;
    if (line.compare(0, 3, "  [") == 0 && line.size() == 3 + 3 + 2 + 3 + 1 + 9) {
      // "  [AAA..BBB] : WWWWW;"
      from = address_of(line.substr(3, 3));
      if (line.compare(6, 2, "..") != 0 || line[11] != ']')
        throw std::runtime_error("no range: " + line);
      to = address_of(line.substr(8, 3));
      word = word_after(line.substr(12));
      if (to <= from) throw std::runtime_error("a range that does not go up: " + line);
    } else if (line.compare(0, 2, "  ") == 0 && line.size() == 2 + 3 + 9) {
      from = to = address_of(line.substr(2, 3));
      word = word_after(line.substr(5));
    } else {
      throw std::runtime_error("no MIF entry: " + line);
    }
    for (long a = from; a <= to; ++a) {
      if (words[a] >= 0) throw std::runtime_error("address given twice: " + lines[i]);
      words[a] = word;
    }
  }
  if (i + 1 != lines.size()) throw std::runtime_error("no END; as the last line");
  return words;
}

// Intel HEX: one record of 3 data bytes per word at the word's address,
// each checksum right, then the end-of-file record as the last line.
std::vector<long> read_ihex(const std::string& path) {
  std::vector<long> words(1024, -1);
  std::vector<std::string> lines = lines_of(path);
  if (lines.empty() || lines.back() != ":00000001FF")
    throw std::runtime_error("no end-of-file record last");
  for (std::size_t n = 0; n + 1 < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (line.size() != 1 + 2 * 8 || line[0] != ':' || !upper_hex(line.substr(1))) {
      throw std::runtime_error("no record of 3 data bytes: " + line);
    }
    std::vector<int> bytes;
    for (std::size_t i = 1; i < line.size(); i += 2)
      bytes.push_back(std::stoi(line.substr(i, 2), nullptr, 16));
    int sum = 0;
    for (int b : bytes) sum += b;
    if (sum % 256 != 0) throw std::runtime_error("bad checksum: " + line);
    if (bytes[0] != 3 || bytes[3] != 0)
      throw std::runtime_error("not a data record of 3 bytes: " + line);
    long address = bytes[1] * 256 + bytes[2];
    if (address > 1023 || words[address] >= 0)
      throw std::runtime_error("bad or repeated address: " + line);
    words[address] = bytes[4] * 65536L + bytes[5] * 256 + bytes[6];
  }
  return words;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: foreign_format_check mif|ihex <file> <dump>\n";
    return 2;
  }
  try {
    std::string kind = argv[1];
    std::vector<long> words = kind == "mif" ? read_mif(argv[2]) : read_ihex(argv[2]);
    std::vector<long> dump = dump_words(argv[3]);
    if (dump.size() != 1024) throw std::runtime_error("the dump does not hold 1024 words");
    int mismatches = 0;
    for (std::size_t a = 0; a < 1024; ++a) {
      if (words[a] != dump[a] && ++mismatches <= 10) {
        std::printf("FAIL: address %03zX: the file gives %05lX, the dump %05lX\n", a, words[a],
                    dump[a]);
      }
    }
    if (mismatches) return 1;
    std::printf("PASS: the %s file holds the 1024 words of the dump\n", kind.c_str());
    return 0;
  } catch (const std::exception& e) {
    std::printf("FAIL: %s\n", e.what());
    return 1;
  }
}
