// Reading a file the game was pointed at, which may be anything a path can name: a FIFO or a
// device must neither block the game nor feed it for ever. Files are opened without blocking
// and looked at through the open descriptor, so what is read is what was checked.
#pragma once
#include <cstddef>
#include <string>

enum class FileFault {
  kNone,
  kMissing,     // nothing by that name (or a dangling link)
  kFolder,
  kNotRegular,  // a FIFO, a device, a socket
  kTooLarge,    // more than the cap
  kUnreadable,  // no permission, or a read failed
};

struct FileBytes {
  FileFault fault = FileFault::kNone;
  std::string bytes;  // the whole file when fault is kNone
};

// The file's bytes when it is a regular file (or a link to one) of at most `maxBytes`; never
// reads more than `maxBytes` + 1 bytes, whatever the file claims.
FileBytes ReadRegularFile(const std::string& path, std::size_t maxBytes);

// At most the first `count` bytes of a regular file (fewer when it is shorter).
FileBytes ReadRegularFileStart(const std::string& path, std::size_t count);

// A descriptor open for reading when `path` is a regular file (or a link to one), else -1 with
// the fault: for files another library reads, which must never be handed a FIFO or a device.
// The caller closes it.
int OpenRegularFile(const std::string& path, FileFault* fault);

// "NAME は通常のファイルではありません" and the like, one line naming the file; the cap is
// written in whole MB or KB.
std::string FileFaultText(const std::string& name, FileFault fault, std::size_t maxBytes);

// The cap as a player reads it: "16 MB", "64 KB", "100 バイト".
std::string ByteCapText(std::size_t bytes);
