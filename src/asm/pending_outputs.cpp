#include "asm/pending_outputs.h"

namespace vorel2 {
namespace {

void remove_quietly(const std::string& path) noexcept {
  try {
    os::delete_file(path);
  } catch (const FatalError&) {
    // The refusal that stopped the commit is the one to report.
  }
}

}  // namespace

PendingOutputs::~PendingOutputs() {
  for (os::WholeFile& file : files_) os::discard_whole_file(file);
}

TextWriter PendingOutputs::open(const std::string& target) {
  files_.push_back(os::create_whole_file(target));
  return TextWriter::into_file(files_.back().file);
}

void PendingOutputs::commit() {
  std::vector<os::WholeFile> waiting = std::move(files_);
  files_.clear();
  // The targets that a new file replaced, to be removed again should a later
  // one fail; a device written in place is never removed.
  std::vector<std::string> replaced;
  std::size_t done = 0;
  try {
    for (; done < waiting.size(); ++done) {
      bool in_place = waiting[done].temporary.empty();
      std::string target = waiting[done].target;
      os::commit_whole_file(waiting[done]);
      if (!in_place) replaced.push_back(target);
    }
  } catch (const FatalError&) {
    // The one that failed has gone already; the run leaves none of its
    // outputs.
    for (const std::string& target : replaced) remove_quietly(target);
    for (std::size_t i = done + 1; i < waiting.size(); ++i) os::discard_whole_file(waiting[i]);
    throw;
  }
}

}  // namespace vorel2
