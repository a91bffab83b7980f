// A reader of the test's own for the two written formats that no tool here
// reads: Intel MIF and word-addressed Intel HEX. It shares no code with
// vorel2-image, checks the syntax and every checksum, and compares the
// words with a hex dump (one word of five hex digits per line).
//
//   foreign_format_check mif|ihex <file> <dump>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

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
    if (line.empty() || line.back() != '\r') throw std::runtime_error("a line does not end in CR LF");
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
  const char* settings[] = {"WIDTH=18;", "DEPTH=1024;", "ADDRESS_RADIX=HEX;", "DATA_RADIX=HEX;", "CONTENT BEGIN"};
  for (const char* setting : settings) {
    if (i >= lines.size() || lines[i] != setting) throw std::runtime_error(std::string("expected ") + setting);
    ++i;
  }
  std::regex single(R"(  ([0-9A-F]{3}) : ([0-3][0-9A-F]{4});)"), range(R"(  \[([0-9A-F]{3})\.\.([0-9A-F]{3})\] : ([0-3][0-9A-F]{4});)");
  for (; i < lines.size() && lines[i] != "END;"; ++i) {
    std::smatch m;
    long from, to, word;
    if (std::regex_match(lines[i], m, single)) {
      from = to = std::stol(m[1], nullptr, 16);
      word = std::stol(m[2], nullptr, 16);
    } else if (std::regex_match(lines[i], m, range)) {
      from = std::stol(m[1], nullptr, 16);
      to = std::stol(m[2], nullptr, 16);
      word = std::stol(m[3], nullptr, 16);
      if (to <= from) throw std::runtime_error("a range that does not go up: " + lines[i]);
    } else {
      throw std::runtime_error("no MIF entry: " + lines[i]);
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
  if (lines.empty() || lines.back() != ":00000001FF") throw std::runtime_error("no end-of-file record last");
  std::regex record(R"(:([0-9A-F]{2})+)");
  for (std::size_t n = 0; n + 1 < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (!std::regex_match(line, record) || line.size() != 1 + 2 * 8) throw std::runtime_error("no 3-byte record: " + line);
    std::vector<int> bytes;
    for (std::size_t i = 1; i < line.size(); i += 2) bytes.push_back(std::stoi(line.substr(i, 2), nullptr, 16));
    int sum = 0;
    for (int b : bytes) sum += b;
    if (sum % 256 != 0) throw std::runtime_error("bad checksum: " + line);
    if (bytes[0] != 3 || bytes[3] != 0) throw std::runtime_error("not a data record of 3 bytes: " + line);
    long address = bytes[1] * 256 + bytes[2];
    if (address > 1023 || words[address] >= 0) throw std::runtime_error("bad or repeated address: " + line);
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
        std::printf("FAIL: address %03zX: the file gives %05lX, the dump %05lX\n", a, words[a], dump[a]);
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
