// The resource catalogue: file order, values that carry over, conversions, images.
#include <gtest/gtest.h>

#include <climits>

#include "support/succeeds.h"
#include "data/resource_loader.h"
#include "fake_images.h"
#include "support/test_paths.h"

namespace {

const std::string kHeader = "<?xml version=\"1.0\" encoding=\"SHIFT_JIS\"?>\n";

// A comment among the definitions is none: the goods after it keep their places.
TEST(ResourceLoader, DefinitionsInFileOrderWithCarriedValuesPassingOverComments) {
  std::string dir = ScratchDir();
  // The reset comes before the picture is registered, because it empties the table of known files.
  ImageLoader images = ResetFakeImages();
  Fake().files[dir + "/img/wood.png"] = {32, 32};
  WriteFile(dir + "/resource.xml", kHeader +
      "<resources>"
      "<r><name>A</name></r>"                                   // nothing carried yet
      "<r><name>\x96\xd8</name><img>wood.png</img><price>10</price></r>"  // 木
      "<!-- between -->"
      "<r><name>C</name></r>"                                   // img and price carried
      "<r><name>D</name><price/><img>gone.png</img></r>"        // empty price reads as 0
      "</resources>");
  // Starting from a non-empty text shows that a successful load clears the error rather than
  // leaving it alone.
  std::string error = "stale";
  auto list = ValueOr(LoadResourceTypes(dir, images), &error);
  EXPECT_EQ(error, "");
  ASSERT_EQ(list.size(), 4u);
  struct Expect { std::string name; int img; int price; };
  // Handles start at 100. C shows 100 again because the carried value is the handle itself, not a
  // second load, which would give 101. D names a picture the fake does not know, so -1 replaces
  // the carried handle.
  const Expect expected[] = {{"A", -1, 0}, {"木", 100, 10}, {"C", 100, 10}, {"D", -1, 0}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[i]->GetName(), expected[i].name);
    EXPECT_EQ(list[i]->img, expected[i].img);
    EXPECT_EQ(list[i]->price, expected[i].price);
  }
}

TEST(ResourceLoader, PriceReadsAsAtoiClampedToInt) {
  // Reading skips leading blanks and stops at the first character that is no digit, so " 12abc"
  // gives 12 and "3.9" gives 3. The two limits of int stand beside values far past them, so both
  // the exact edge and the clamping are covered.
  const std::pair<std::string, int> cases[] = {
      {" 12abc", 12}, {"abc", 0}, {"-5", -5}, {"+7", 7}, {"3.9", 3}, {"", 0},
      {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN}};
  std::string dir = ScratchDir();
  for (const auto& [text, price] : cases) {
    SCOPED_TRACE(text);
    ImageLoader images = ResetFakeImages();
    WriteFile(dir + "/resource.xml", "<a><r><price>" + text + "</price></r></a>");
    auto list = ValueOr(LoadResourceTypes(dir, images));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->price, price);
  }
}

TEST(ResourceLoader, KeysMatchExactlyAndEveryImgLoads) {
  std::string dir = ScratchDir();
  ImageLoader images = ResetFakeImages();
  Fake().files[dir + "/img/a.png"] = {8, 8};
  Fake().files[dir + "/img/\xe6\x9c\xa8.png"] = {8, 8};  // 木.png as a native UTF-8 path
  WriteFile(dir + "/resource.xml", kHeader +
      "<a><r><name>X</name><Name>Y</Name><name >Z</name ><img>a.png</img>"
      "<img>\x96\xd8.png</img><other>q</other></r></a>");
  auto list = ValueOr(LoadResourceTypes(dir, images));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->name, "Z");  // "name " with a trailing space in the end tag is still "name"
  // The first picture takes handle 100 and the second 101; the later one wins.
  EXPECT_EQ(list[0]->img, 101);
  // The overridden picture was still loaded, in file order, and the Shift-JIS bytes 96 D8 reached
  // the loader as the UTF-8 path.
  EXPECT_EQ(Fake().loads,
            (std::vector<std::string>{dir + "/img/a.png", dir + "/img/\xe6\x9c\xa8.png"}));
}

TEST(ResourceLoader, EmptyRootGivesAnEmptyCatalogueAndBrokenFilesAnError) {
  std::string dir = ScratchDir();
  ImageLoader images = ResetFakeImages();
  WriteFile(dir + "/resource.xml", "<resources/>");
  std::string error = "stale";
  EXPECT_TRUE(ValueOr(LoadResourceTypes(dir, images), &error).empty());
  EXPECT_EQ(error, "");
  // An unclosed element and a file of no bytes give the same empty list as a valid empty root, so
  // a caller can tell them apart only by the error.
  for (const std::string& bytes : {std::string("<resources><r>"), std::string()}) {
    WriteFile(dir + "/resource.xml", bytes);
    EXPECT_TRUE(ValueOr(LoadResourceTypes(dir, images), &error).empty());
    EXPECT_NE(error.find("resource.xml"), std::string::npos) << error;
  }
  // This folder was never created, so here the file itself is missing.
  EXPECT_TRUE(ValueOr(LoadResourceTypes(dir + "/none", images), &error).empty());
  EXPECT_NE(error.find("resource.xml"), std::string::npos);
}

}  // namespace
