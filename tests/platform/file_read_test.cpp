// Files the game reads may be anything a path names: only regular files (and links to them) are
// read, never more than the cap, and nothing blocks on a FIFO or runs on with a device.
#include "platform/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "support/language.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

struct FileCase {
  const char* what;
  // A std::function, since some rows capture `dir` to link to files inside it.
  std::function<void(const std::string& path)> make;  // puts something at `path`
  FileFault fault;
  std::string bytes;  // when read whole, with a cap of 8 bytes
};

TEST(FileRead, OnlyRegularFilesWithinTheCapAreRead) {
  const std::string dir = ScratchDir() + "/file_read";
  // Clears what an earlier run left: making a link or a FIFO fails when the path already exists.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The target of the link row; it is exactly 8 bytes, so it is still within the cap when read
  // through the link.
  WriteFile(dir + "/eight", "12345678");
  const FileCase cases[] = {
      {"a regular file at the cap", [](const std::string& p) { WriteFile(p, "12345678"); },
       FileFault::kNone, "12345678"},
      {"an empty file", [](const std::string& p) { WriteFile(p, ""); }, FileFault::kNone, ""},
      {"a link to a regular file",
       [&](const std::string& p) { fs::create_symlink(dir + "/eight", p); }, FileFault::kNone,
       "12345678"},
      {"one byte over the cap", [](const std::string& p) { WriteFile(p, "123456789"); },
       FileFault::kTooLarge, ""},
      {"a FIFO with no writer", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
       FileFault::kNotRegular, ""},
      {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
       FileFault::kNotRegular, ""},
      {"a link to /dev/urandom", [](const std::string& p) { fs::create_symlink("/dev/urandom", p); },
       FileFault::kNotRegular, ""},
      {"a folder", [](const std::string& p) { fs::create_directory(p); }, FileFault::kFolder, ""},
      {"nothing", [](const std::string&) {}, FileFault::kMissing, ""},
      {"a dangling link",
       [&](const std::string& p) { fs::create_symlink(dir + "/gone", p); }, FileFault::kMissing,
       ""},
  };
  int index = 0;
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row gets its own path, because nothing is removed between rows.
    const std::string path = dir + "/case" + std::to_string(index++);
    c.make(path);
    // The cap is inclusive: 8 bytes are read whole, while 9 give kTooLarge and no bytes at all,
    // not the first 8.
    const FileBytes read = ReadRegularFile(path, 8);
    EXPECT_EQ(read.fault, c.fault);
    EXPECT_EQ(read.bytes, c.bytes);
    // Reading only a start of 4 bytes has no size fault, so the 9-byte file that was too large
    // above gives kNone here. The other faults come from what the path names and stay the same for
    // both readers.
    EXPECT_EQ(ReadRegularFileStart(path, 4).fault,
              c.fault == FileFault::kTooLarge ? FileFault::kNone : c.fault);
  }
}

TEST(FileRead, TheStartOfALargerFileIsReadAlone) {
  const std::string path = ScratchDir() + "/file_read_start";
  WriteFile(path, "0123456789");
  EXPECT_EQ(ReadRegularFileStart(path, 4).bytes, "0123");
  // A limit beyond the end is no fault: asking for 40 bytes of a 10-byte file gives all 10.
  EXPECT_EQ(ReadRegularFileStart(path, 40).bytes, "0123456789");
}

TEST(FileRead, TheMessageNamesTheFileAndTheCap) {
  // The expected messages are the English ones, so the language is fixed before any text is built.
  ScopedLanguage english("en");
  EXPECT_EQ(FileFaultText("config.txt", FileFault::kNotRegular, 0),
            "config.txt is not a regular file");
  // 16u << 20 is 16777216 bytes, shown as 16 MB. The cap appears only in the message for a file
  // that is too large, so the kNotRegular case above can pass 0.
  EXPECT_EQ(FileFaultText("config.txt", FileFault::kTooLarge, 16u << 20),
            "config.txt is too large (the limit is 16 MB)");
  // Units are steps of 1024: 64 << 10 is 65536 bytes, or 64 KB, while 1000 is less than one KB and
  // is given in bytes.
  EXPECT_EQ(ByteCapText(64 << 10), "64 KB");
  EXPECT_EQ(ByteCapText(1000), "1000 bytes");
}

}  // namespace
