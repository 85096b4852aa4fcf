// File replacement: a file's new contents written beside it and renamed over it.
#pragma once

#include <string>
#include <string_view>

namespace tk {

// The file that `path` leads to: a symbolic link followed through every level to the file it
// names, which need not exist (a dangling link leads to the file it would make); any other
// path as it is. Empty when the links go round in a loop. A file replaced by a rename is
// replaced here, so that a link stays a link and the file it leads to gets the new contents.
[[nodiscard]] std::string FileBehindLinks(const std::string& path);

// Writes `bytes` to a new file beside the file `path` leads to (FileBehindLinks) and renames it
// over that file, so that a reader sees the old file or the new one, never a part of either;
// the old file's permissions are kept. False, with the file untouched and no file left behind,
// when the folder is missing or not writable or a write fails.
[[nodiscard]] bool ReplaceFileWith(const std::string& path, std::string_view bytes);

}  // namespace tk
