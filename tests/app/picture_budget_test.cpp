// A content folder whose pictures would take more than the budget decoded is refused, by start-up
// and by --check, before the picture is decoded: here a header alone declares it.
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "support/game_run.h"
#include "support/language.h"
#include "support/test_paths.h"

namespace {

// A PNG signature and a header declaring side x side pixels, then no pixels at all.
std::string HeaderOnlyPng(std::uint32_t side = 12000) {
  auto be32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(side) + be32(side) +
         std::string(16, '\0');
}

// 12000 x 12000 pixels take 549 MB decoded, within the bound on a side.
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

// 8000 x 8000 pixels take 244 MB: the third such picture takes the folder over the budget.
TEST(PictureBudget, TheCheckerNamesThePictureThatTakesTheFolderOverTheBudget) {
  ScopedLanguage english("en");
  const std::string dir = MakeContent();
  std::string definitions;
  for (const char* name : {"a", "b", "c"}) {
    WriteFile(dir + "/img/" + name + ".png", HeaderOnlyPng(8000));
    definitions += std::string("<resource><name>") + name + "</name><img>" + name +
                   ".png</img><price>1</price></resource>";
  }
  std::string catalogue = ReadFile(dir + "/resource.xml");
  catalogue.insert(catalogue.rfind("</resources>"), definitions);
  WriteFile(dir + "/resource.xml", catalogue);
  const GameRun check = RunGame(dir, "--check", "", MirutanaBinary(), dir + "/..");
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_NE(check.out.find("  - img/c.png would take the decoded pictures over 512 MB in all\n"),
            std::string::npos)
      << check.out;
  EXPECT_EQ(check.out.find("img/b.png would take"), std::string::npos) << check.out;
}

}  // namespace
