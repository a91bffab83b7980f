// The bytes of an input read on a thread of their own, for a reader that
// must go on working while no byte comes (the debug adapter during a long
// run). No system tells of waiting input alike (wine's pipes tell nothing),
// so a thread that waits in the read is the one way that works everywhere.
#pragma once

#include <memory>
#include <string>

#include "os/os.h"

namespace vorel2::os {

class InputPump {
 public:
  /// Starts reading `in`. The thread ends at the end of the input; it may
  /// outlive the pump, waiting in a read, until the process ends.
  explicit InputPump(FileHandle in);

  /// Appends the bytes that have arrived to `into`; with `wait`, waits for
  /// some first. False at the end of the input, when nothing is left.
  bool take(std::string& into, bool wait);

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace vorel2::os
