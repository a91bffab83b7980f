// Comments of the C family (// to the end of the line, /* */ across lines),
// which $readmemh text and C headers share.
#pragma once

#include <string>

namespace vorel2 {

class CComments {
 public:
  /// The line with every comment character replaced by a blank, so that
  /// words on either side of a comment stay apart.
  std::string strip(const std::string& line);
  /// True while a /* comment is open.
  bool in_block() const { return in_block_; }

 private:
  bool in_block_ = false;
};

}  // namespace vorel2
