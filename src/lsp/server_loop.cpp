/*
 * Joins two threads through an Inbox guarded by its mutex. The reader thread notes a cancelled id
 * before it queues the frame, so a request still waiting in the queue can be refused; the loop
 * takes frames in order and is alone in calling the server and the output.
 */
#include "lsp/server_loop.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "lsp/server.h"

namespace vorel2::lsp {
namespace {

// What the reader thread hands over; shared, since the thread may outlive
// the loop (it can be blocked in a read when the loop ends).
struct Inbox {
  std::mutex mutex;
  std::condition_variable arrived;
  std::deque<Frame> frames;
  std::set<std::string> cancelled;  // ids as JSON text
};

void note_cancellation(Inbox& inbox, const Frame& frame) {
  // The plain text search spares most messages a second parse.
  if (frame.kind != Frame::Kind::kMessage ||
      frame.body.find("$/cancelRequest") == std::string::npos) {
    return;
  }
  Json message = Json::parse(frame.body, nullptr, false);
  if (!message.is_object() || message.value("method", Json()) != "$/cancelRequest") return;
  Json params = message.value("params", Json::object());
  if (!params.is_object() || !params.contains("id")) return;
  std::lock_guard lock(inbox.mutex);
  // As JSON text the ids 7 and "7" stay distinct.
  inbox.cancelled.insert(params["id"].dump());
}

void read_frames(std::shared_ptr<Inbox> inbox, std::shared_ptr<MessageReader> reader) {
  for (;;) {
    Frame frame;
    try {
      frame = reader->next();
    } catch (...) {
      // A failed read counts as the end of input, so the loop wakes and stops instead of waiting
      // forever.
      frame.kind = Frame::Kind::kEnd;
    }
    note_cancellation(*inbox, frame);
    bool end = frame.kind == Frame::Kind::kEnd;
    {
      std::lock_guard lock(inbox->mutex);
      inbox->frames.push_back(std::move(frame));
    }
    inbox->arrived.notify_one();
    if (end) return;
  }
}

}  // namespace

int run_server_loop(ByteSource input, ByteSink output, LoopSettings settings) {
  auto inbox = std::make_shared<Inbox>();
  auto reader = std::make_shared<MessageReader>(std::move(input), settings.limits);
  Server server(
      [&](std::string_view body) {
        output(frame_header(body.size()));
        output(body);
      },
      [&](const Json& id) {
        std::lock_guard lock(inbox->mutex);
        // Erasing uses the note up once it has been matched.
        return inbox->cancelled.erase(id.dump()) > 0;
      });
  std::thread(read_frames, inbox, reader).detach();
  for (;;) {
    Frame frame;
    {
      std::unique_lock lock(inbox->mutex);
      if (server.diagnostics_due()) {
        // False means the whole quiet time passed without a frame; a frame ends the wait early and
        // is handled first.
        if (!inbox->arrived.wait_for(lock, settings.quiet,
                                     [&] { return !inbox->frames.empty(); })) {
          // Unlocked so that the reader can go on queueing while documents are assembled.
          lock.unlock();
          server.publish_due_diagnostics();
          continue;
        }
      } else {
        inbox->arrived.wait(lock, [&] { return !inbox->frames.empty(); });
      }
      frame = std::move(inbox->frames.front());
      inbox->frames.pop_front();
    }
    if (frame.kind == Frame::Kind::kEnd) break;
    server.receive(frame);
    if (server.exited()) break;
  }
  return server.exit_status();
}

}  // namespace vorel2::lsp
