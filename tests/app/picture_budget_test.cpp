// A content folder whose pictures would take more than the budget decoded is refused, by start-up
// and by --check, before the picture is decoded: here a header alone declares it.
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "support/game_run.h"
#include "support/language.h"
#include "support/test_paths.h"

namespace {

// A PNG signature and a header declaring 12000 x 12000 pixels (549 MB decoded, within the bound
// on a side), then no pixels at all.
std::string HeaderOnlyPng() {
  auto be32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(12000) + be32(12000) +
         std::string(16, '\0');
}

TEST(PictureBudget, PicturesOverTheBudgetAreRefusedAtStartAndByTheChecker) {
  ScopedLanguage english("en");
  const std::string dir = MakeContent();
  WriteFile(dir + "/img/Chip.png", HeaderOnlyPng());
  const GameRun start = RunGame(dir, "--headless --frames 1", "", MirutanaBinary(), dir + "/..");
  EXPECT_EQ(start.exitCode, 1);
  EXPECT_NE(start.err.find("img/Chip.png"), std::string::npos) << start.err;
  EXPECT_NE(start.err.find("512 MB"), std::string::npos) << start.err;
  const GameRun check = RunGame(dir, "--check", "", MirutanaBinary(), dir + "/..");
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_NE(check.out.find("img/Chip.png does not load: decoded it would take more than 512 MB"),
            std::string::npos)
      << check.out;
}

}  // namespace
