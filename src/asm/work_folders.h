// The folders of one vorel2-asm run: the output folder, made when missing,
// and the folder of the pass files, either DIR/NAME.work/ kept for the user
// or a private temporary folder that is removed whatever happens.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace vorel2 {

/// Makes `folder` and its parents when missing. Returns an empty text, or
/// what went wrong.
std::string ensure_folder(const std::string& folder);

/// A new, empty folder of this process's own under the system's temporary
/// folder; removed again when the object goes.
class PrivateFolder {
 public:
  /// Nothing, with `fault` set, when no folder could be made.
  static std::optional<PrivateFolder> create(std::string& fault);

  PrivateFolder(PrivateFolder&& other) noexcept : path_(std::move(other.path_)) {
    other.path_.clear();
  }
  PrivateFolder& operator=(PrivateFolder&&) = delete;
  PrivateFolder(const PrivateFolder&) = delete;
  ~PrivateFolder();

  const std::string& path() const { return path_; }

 private:
  explicit PrivateFolder(std::string path) : path_(std::move(path)) {}
  std::string path_;
};

}  // namespace vorel2
