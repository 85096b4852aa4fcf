// File replacement: the file behind any links, an exclusive temporary name beside it, every
// write checked, fsync, then rename.
#include "toolkit/services/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace tk {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

std::string FileBehindLinks(const std::string& path) {
  namespace fs = std::filesystem;
  // As many levels as the system itself follows before it calls the links a loop.
  constexpr int kMostLinks = 40;
  fs::path file(path);
  for (int level = 0; level <= kMostLinks; ++level) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file, ec))) return file.string();
    const fs::path to = fs::read_symlink(file, ec);
    if (ec) return file.string();
    // A relative link names its file from the folder the link is in.
    file = to.is_absolute() ? to : file.parent_path() / to;
  }
  return {};
}

bool ReplaceFileWith(const std::string& named, std::string_view bytes) {
  namespace fs = std::filesystem;
  const std::string path = FileBehindLinks(named);
  const fs::path target(path);
  if (!target.has_filename()) return false;
  struct stat old {};
  const bool existed = ::stat(path.c_str(), &old) == 0;
  if (existed && !S_ISREG(old.st_mode)) return false;  // never replace a folder or a device

  // A short hidden name beside the target keeps the rename on one file system, whatever the
  // length of the target's own name.
  const std::string stem =
      (target.parent_path() / ".vontrask-").string() + std::to_string(::getpid());
  static unsigned counter = 0;
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = stem + "-" + std::to_string(++counter) + ".tmp";
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  if (existed) ::fchmod(fd, old.st_mode & 07777);
  bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  if (written && ::rename(temp.c_str(), path.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

}  // namespace tk
