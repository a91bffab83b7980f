// The outputs of one vorel2-asm run, written so that a failed run leaves none
// of them: each goes to a new file of a unique name beside it, created
// exclusively (never an existing file or a link), and all of them take their
// targets' places only once the whole run has succeeded.
#pragma once

#include <string>
#include <vector>

#include "base/text_file.h"
#include "os/os.h"

namespace vorel2 {

class PendingOutputs {
 public:
  PendingOutputs() = default;
  PendingOutputs(const PendingOutputs&) = delete;
  PendingOutputs& operator=(const PendingOutputs&) = delete;
  /// Removes every new file that was not committed.
  ~PendingOutputs();

  /// A writer of the new file for `target`; its close() writes the text
  /// out, and the file waits for commit().
  TextWriter open(const std::string& target);

  /// Puts every new file in its target's place. When one of them fails,
  /// the outputs already put in place are removed too, the rest are
  /// discarded, and the refusal is thrown on.
  void commit();

 private:
  std::vector<os::WholeFile> files_;
};

}  // namespace vorel2
