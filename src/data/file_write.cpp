#include "data/file_write.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

bool WriteAll(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// The process's umask, read without setting it: saves are written on a worker thread, and
// setting the mask to read it would change it for every thread for a moment.
mode_t ProcessUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// The mode a new file would get, or the mode of the file being replaced.
mode_t FileMode(const std::string& path) {
  struct stat existing;
  if (stat(path.c_str(), &existing) == 0) return existing.st_mode & 0777;
  return 0666 & ~ProcessUmask();
}

// The file a chain of symbolic links ends at; the path itself when it is no link. A dangling
// link gives the file it names, which the write then makes.
std::string LinkTarget(const std::string& path) {
  std::error_code error;
  std::filesystem::path at(path);
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(at, error); ++hops) {
    std::filesystem::path next = std::filesystem::read_symlink(at, error);
    if (error) return path;
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return at.native();
}

constexpr char kTemporaryPrefix[] = ".mirutana-";
constexpr std::size_t kTemporaryPrefixBytes = sizeof kTemporaryPrefix - 1;

// A hidden temporary file with the bytes beside `path`, on disk, still open and locked so that
// no other run takes it for a leftover; `fd` is -1 when that fails.
struct Temporary {
  std::string path;
  int fd = -1;
};

Temporary WriteTemporary(const std::string& path, const std::string& bytes) {
  // A short name of its own, so a target of the longest name a folder holds has a temporary
  // file too; in the same folder, so the rename cannot cross file systems.
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  Temporary temp{(folder / (std::string(kTemporaryPrefix) + "XXXXXX")).native(), -1};
  const int fd = mkstemp(temp.path.data());
  if (fd < 0) return {};
  bool ok = flock(fd, LOCK_EX) == 0 && fchmod(fd, FileMode(path)) == 0 && WriteAll(fd, bytes) &&
            fsync(fd) == 0;
  if (ok) {
    temp.fd = fd;
    return temp;
  }
  close(fd);
  unlink(temp.path.c_str());
  return {};
}

// The name mkstemp gives a temporary of ours: the prefix and six letters or digits.
bool IsTemporaryName(const std::string& name) {
  if (name.size() != kTemporaryPrefixBytes + 6 ||
      name.compare(0, kTemporaryPrefixBytes, kTemporaryPrefix) != 0)
    return false;
  for (std::size_t i = kTemporaryPrefixBytes; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
      return false;
  }
  return true;
}

// Removes one leftover unless it is a link, not a regular file, or locked by a save under way.
void RemoveIfStale(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return;
  struct stat status;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
    unlink(path.c_str());
  close(fd);
}

void SyncFolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
}

}  // namespace

void RemoveStaleTemporaries(const std::string& folder) {
  std::error_code failed;
  for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, failed), end;
       !failed && entry != end; entry.increment(failed)) {
    if (IsTemporaryName(entry->path().filename().string())) RemoveIfStale(entry->path().native());
  }
}

bool ReplaceFileBytesKeeping(const std::string& path, const std::string& bytes,
                             const std::vector<std::string>& older) {
  RemoveStaleTemporaries(std::filesystem::path(path).parent_path().native());
  const Temporary temp = WriteTemporary(path, bytes);
  if (temp.fd < 0) return false;
  // A generation that cannot move stays where it is and is replaced by the next one down:
  // the newest file is what matters.
  for (std::size_t i = older.size(); i-- > 0;)
    std::rename(i == 0 ? path.c_str() : older[i - 1].c_str(), older[i].c_str());
  const bool renamed = std::rename(temp.path.c_str(), path.c_str()) == 0;
  if (!renamed) unlink(temp.path.c_str());
  // Unlocked only now: until the rename, another run must not take it for a leftover. The
  // bytes reached the disk before: closing can no longer lose them.
  close(temp.fd);
  if (!renamed) return false;
  // Make the renames durable; a failure here no longer endangers any file.
  SyncFolderOf(path);
  return true;
}

bool ReplaceFileBytes(const std::string& path, const std::string& bytes) {
  return ReplaceFileBytesKeeping(LinkTarget(path), bytes, {});
}
