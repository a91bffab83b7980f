// Paths as texts in UTF-8, taken apart and joined by the rules of the
// system: on Windows both / and \ separate, and a drive or a share begins a
// path. No other code of ours handles a path as more than a text.
#pragma once

#include <string>

namespace vorel2::os {

/// `name` inside `folder`, with the system's separator between them where
/// `folder` does not end in one; `name` alone when it is absolute.
std::string path_join(const std::string& folder, const std::string& name);
/// The last part of the path ("prog.dvl" of "src/prog.dvl").
std::string file_name(const std::string& path);
/// The last part without its extension ("prog" of "src/prog.dvl").
std::string file_stem(const std::string& path);
/// The path without its last part ("src" of "src/prog.dvl", "" of "prog.dvl").
std::string parent_folder(const std::string& path);
/// The path with its "." and ".." parts resolved by the text alone, and /
/// as the separator on every system.
std::string normal_path(const std::string& path);
/// True when the path names a regular file, its links followed.
bool is_regular_file(const std::string& path);
/// Makes the folder and its parents where they are missing. Returns an
/// empty text, or the system's words for why it could not.
std::string create_folders(const std::string& path);

}  // namespace vorel2::os
