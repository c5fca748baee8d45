// The committed pictures are what artgen draws, and the committed Shift-JIS catalogues are
// their UTF-8 sources converted: nobody edits generated files by hand and forgets the source.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/cp932.h"
#include "support/test_paths.h"

namespace {

// Only the bare file names are kept, so the scratch and committed folders compare as equal sets
// whatever order the iterator gives. Subfolders are not entered, and other files beside the
// pictures are ignored.
std::set<std::string> PngNames(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".png") names.insert(entry.path().filename().string());
  return names;
}

TEST(ArtUpToDate, CommittedPicturesAreWhatTheGeneratorDraws) {
#ifndef MIRUTANA_ARTGEN
  GTEST_SKIP() << "configure with -DMIRUTANA_TOOLS=ON to build artgen";
#else
  const std::string scratch = ScratchDir();
  const std::string committed = SourcePath("content/img");
  ASSERT_EQ(std::system((std::string(MIRUTANA_ARTGEN) + " '" + scratch + "' >/dev/null").c_str()), 0);
  // The names must agree before any bytes are read, so the loop below can open each name in both
  // folders. A picture added to the generator but not committed, or left behind after it was
  // dropped, stops the test here.
  ASSERT_EQ(PngNames(scratch), PngNames(committed));
  std::vector<std::string> differing;
  for (const std::string& name : PngNames(scratch))
    if (ReadFile(scratch + "/" + name) != ReadFile(committed + "/" + name)) differing.push_back(name);
  // Equal bytes settle the matter without a second run; only a difference starts the generator
  // again on the committed folder.
  if (!differing.empty()) {
    // Another zlib may pack the same pixels differently; the generator compares pixels.
    EXPECT_EQ(std::system((std::string(MIRUTANA_ARTGEN) + " --verify '" + committed + "'").c_str()), 0)
        << "run: cmake --build <build> --target regenerate-art";
  }
#endif
}

// The application icon in dist/, as a PNG and an SVG, is what artgen draws too.
TEST(ArtUpToDate, CommittedIconsAreWhatTheGeneratorDraws) {
#ifndef MIRUTANA_ARTGEN
  GTEST_SKIP() << "configure with -DMIRUTANA_TOOLS=ON to build artgen";
#else
  const std::string scratch = ScratchDir();
  const std::string committed = SourcePath("dist");
  ASSERT_EQ(std::system((std::string(MIRUTANA_ARTGEN) + " --icons '" + scratch + "' >/dev/null").c_str()), 0);
  // Both extensions go into one set, so other files that live in dist do not count.
  auto icons = [](const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().extension() == ".png" || entry.path().extension() == ".svg")
        names.insert(entry.path().filename().string());
    return names;
  };
  ASSERT_EQ(icons(scratch), icons(committed));
  // Two empty sets would also be equal, so the number is checked as well.
  ASSERT_EQ(icons(scratch).size(), 2u) << "one PNG and one SVG";
  std::vector<std::string> differing;
  for (const std::string& name : icons(scratch))
    if (ReadFile(scratch + "/" + name) != ReadFile(committed + "/" + name)) differing.push_back(name);
  if (!differing.empty()) {
    EXPECT_EQ(std::system((std::string(MIRUTANA_ARTGEN) + " --verify-icons '" + committed + "'").c_str()), 0)
        << "run: cmake --build <build> --target regenerate-icons";
  }
#endif
}

TEST(ArtUpToDate, CataloguesAreTheirUtf8SourcesInCp932) {
  for (const char* name : {"resource.xml", "building.xml"}) {
    SCOPED_TRACE(name);
    auto converted = Utf8ToCp932(ReadFile(SourcePath(std::string("tools/artgen/catalogues/") + name)));
    // The lines below dereference the result, which must not happen when a character has no CP932
    // form.
    ASSERT_TRUE(converted.has_value());
    EXPECT_FALSE(converted->empty());
    // Comparing inside EXPECT_TRUE keeps a failure from printing both catalogues as raw Shift-JIS.
    EXPECT_TRUE(*converted == ReadFile(SourcePath(std::string("content/") + name)))
        << "run: cmake --build <build> --target regenerate-catalogues";
  }
}

}  // namespace
