#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "i18n/format.h"
#include "i18n/translate.h"

namespace {

FileFault FaultOfOpenError(int error) {
  return error == ENOENT || error == ENOTDIR ? FileFault::kMissing : FileFault::kUnreadable;
}

// Up to `count` bytes from an open descriptor; false when a read fails.
bool ReadUpTo(int fd, std::size_t count, std::string* bytes) {
  char chunk[1 << 16];
  while (bytes->size() < count) {
    const ssize_t n = read(fd, chunk, std::min(sizeof chunk, count - bytes->size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    bytes->append(chunk, static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

int OpenRegularFile(const std::string& path, FileFault* fault) {
  // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *fault = FaultOfOpenError(errno);
    return -1;
  }
  struct stat status;
  if (fstat(fd, &status) != 0) {
    *fault = FileFault::kUnreadable;
  } else if (S_ISDIR(status.st_mode)) {
    *fault = FileFault::kFolder;
  } else if (!S_ISREG(status.st_mode)) {
    *fault = FileFault::kNotRegular;
  } else {
    *fault = FileFault::kNone;
    // A regular file never blocks; the flag goes so that those who read it through stdio or
    // SDL see an ordinary file.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
  }
  close(fd);
  return -1;
}

FileBytes ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  FileBytes result;
  const int fd = OpenRegularFile(path, &result.fault);
  if (fd < 0) return result;
  // The size is a hint only: the file may grow while it is read, so the read itself stops.
  struct stat status;
  if (fstat(fd, &status) == 0 && status.st_size > 0 &&
      static_cast<unsigned long long>(status.st_size) <= maxBytes)
    result.bytes.reserve(static_cast<std::size_t>(status.st_size));
  if (!ReadUpTo(fd, maxBytes + 1, &result.bytes)) result.fault = FileFault::kUnreadable;
  close(fd);
  if (result.fault == FileFault::kNone && result.bytes.size() > maxBytes)
    result.fault = FileFault::kTooLarge;
  if (result.fault != FileFault::kNone) result.bytes.clear();
  return result;
}

FileBytes ReadRegularFileStart(const std::string& path, std::size_t count) {
  FileBytes result;
  const int fd = OpenRegularFile(path, &result.fault);
  if (fd < 0) return result;
  if (!ReadUpTo(fd, count, &result.bytes)) {
    result.fault = FileFault::kUnreadable;
    result.bytes.clear();
  }
  close(fd);
  return result;
}

std::string ByteCapText(std::size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0)
    return Format("%zu MB", bytes >> 20);
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0)
    return Format("%zu KB", bytes >> 10);
  return Format(_("%zu バイト"), bytes);
}

std::string FileFaultText(const std::string& name, FileFault fault, std::size_t maxBytes) {
  switch (fault) {
    case FileFault::kNone:
      return "";
    case FileFault::kMissing:
      return Format(_("%s がありません"), name.c_str());
    case FileFault::kFolder:
      return Format(_("%s はフォルダです"), name.c_str());
    case FileFault::kNotRegular:
      return Format(_("%s は通常のファイルではありません"), name.c_str());
    case FileFault::kTooLarge:
      return Format(_("%s は大きすぎます (上限 %s)"), name.c_str(), ByteCapText(maxBytes).c_str());
    case FileFault::kUnreadable:
      return Format(_("%s を読めません"), name.c_str());
  }
  return "";
}
