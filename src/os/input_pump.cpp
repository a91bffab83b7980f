/*
 * A detached thread appends what it reads to a locked buffer, which take() moves into the caller's
 * string.
 */
#include "os/input_pump.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vorel2::os {

struct InputPump::Shared {
  std::mutex lock;
  std::condition_variable arrived;
  std::string bytes;
  bool at_end = false;
};

InputPump::InputPump(FileHandle in) : shared_(std::make_shared<Shared>()) {
  // The thread's own reference keeps Shared alive when the pump is destroyed during a read.
  std::thread([in, shared = shared_] {
    char chunk[65536];
    for (;;) {
      std::size_t got = 0;
      try {
        got = read(in, chunk, sizeof chunk);
      } catch (...) {
        got = 0;  // a failed read ends the input as its end does
      }
      // Locked only after the read returns, so take() without `wait` need not sit out a blocked
      // read.
      std::lock_guard<std::mutex> hold(shared->lock);
      if (got == 0) shared->at_end = true;
      shared->bytes.append(chunk, got);
      shared->arrived.notify_all();
      if (got == 0) return;
    }
  }).detach();
}

bool InputPump::take(std::string& into, bool wait) {
  std::unique_lock<std::mutex> hold(shared_->lock);
  if (wait)
    shared_->arrived.wait(hold, [this] { return !shared_->bytes.empty() || shared_->at_end; });
  const bool any = !shared_->bytes.empty();
  into += shared_->bytes;
  shared_->bytes.clear();
  // Last bytes taken after the end still give true; the next call gives false.
  return any || !shared_->at_end;
}

}  // namespace vorel2::os
