// The I/O floor of one assembler run: performs the same file operations as
// vorel2 on the same input - the same deletions, the same files read back,
// the same number of bytes written to the same number of files and to the
// console - and nothing else. Its time is what any program doing that run's
// I/O must spend; bench/run.sh sets vorel2's time against it.
//
//   floor MANIFEST
//
// MANIFEST holds one operation a line, done in order in the working
// directory:
//   delete NAME          remove the file (a missing one is passed over)
//   read NAME            read the whole file
//   write NAME BYTES     create or replace the file with BYTES bytes
//   console BYTES        write BYTES bytes to standard output
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kChunk = 1 << 16;

[[noreturn]] void die(const std::string& what) {
  std::fprintf(stderr, "floor: %s: %s\n", what.c_str(), std::strerror(errno));
  std::_Exit(1);
}

void write_bytes(int fd, unsigned long long count, const std::vector<char>& chunk,
                 const std::string& name) {
  while (count > 0) {
    std::size_t n = count < chunk.size() ? static_cast<std::size_t>(count) : chunk.size();
    ssize_t done = ::write(fd, chunk.data(), n);
    if (done < 0) {
      if (errno == EINTR) continue;
      die("write " + name);
    }
    count -= static_cast<unsigned long long>(done);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: floor MANIFEST\n");
    return 2;
  }
  std::ifstream manifest(argv[1]);
  if (!manifest) die(std::string("open ") + argv[1]);

  // Text-like content: lines of 60 characters ending in CR LF.
  std::vector<char> chunk(kChunk, 'x');
  for (std::size_t i = 60; i + 1 < chunk.size(); i += 62) {
    chunk[i] = '\r';
    chunk[i + 1] = '\n';
  }
  std::vector<char> in(kChunk);

  std::string line;
  while (std::getline(manifest, line)) {
    std::istringstream fields(line);
    std::string op, name;
    unsigned long long bytes = 0;
    fields >> op;
    if (op == "delete") {
      fields >> name;
      if (::unlink(name.c_str()) != 0 && errno != ENOENT) die("delete " + name);
    } else if (op == "read") {
      fields >> name;
      int fd = ::open(name.c_str(), O_RDONLY);
      if (fd < 0) die("open " + name);
      for (;;) {
        ssize_t got = ::read(fd, in.data(), in.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) die("read " + name);
        if (got == 0) break;
      }
      ::close(fd);
    } else if (op == "write") {
      fields >> name >> bytes;
      int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0) die("create " + name);
      write_bytes(fd, bytes, chunk, name);
      if (::close(fd) != 0) die("close " + name);
    } else if (op == "console") {
      fields >> bytes;
      write_bytes(STDOUT_FILENO, bytes, chunk, "console");
    } else if (!op.empty() && op[0] != '#') {
      std::fprintf(stderr, "floor: unknown operation '%s'\n", op.c_str());
      return 2;
    }
  }
  return 0;
}
