// --check warns about pictures that load but do not fit where the screens draw them: a good's
// icon larger than its card, a buildable type's thumbnail larger than the slots, a sheet whose
// width does not part into its equal pictures.
#include <gtest/gtest.h>

#include <sstream>

#include "app/content_check.h"
#include "content_fixture.h"
#include "support/language.h"
#include "support/test_paths.h"
#include "support/tiny_png.h"

namespace {

void Insert(const std::string& path, const std::string& before, const std::string& text) {
  std::string file = ReadFile(path);
  const auto at = file.rfind(before);
  ASSERT_NE(at, std::string::npos) << before;
  WriteFile(path, file.insert(at, text));
}

std::string Building(const std::string& name, const std::string& thumb, bool buildable) {
  return "<building><name>" + name + "</name><img>house.png</img><thumb>" + thumb +
         "</thumb><x>1</x><y>1</y><buildable>" + (buildable ? "1" : "0") +
         "</buildable><stage>0</stage><buildmoney>1</buildmoney></building>";
}

TEST(PictureCheck, PicturesThatDoNotFitWhereTheScreensDrawThemAreWarnedAbout) {
  ScopedLanguage english("en");
  const std::string dir = MakeContent();  // 8 x 8 card; the first thumbnail is 32 x 32
  const std::string img = dir + "/img/";
  WriteSolidPng(img + "wide.png", 9, 8, kMoney);
  WriteSolidPng(img + "tall_s.png", 32, 33, kThumb);
  WriteSolidPng(img + "small_s.png", 20, 32, kThumb);
  WriteSolidPng(img + "numchip.png", 31, 10, kMoney);  // three pictures of 10, one column spare
  Insert(dir + "/resource.xml", "</resources>",
         "<resource><name>cloth</name><img>wide.png</img><price>5</price></resource>"
         "<resource><name>salt</name><img>wood.png</img><price>5</price></resource>");
  Insert(dir + "/building.xml", "</buildings>",
         Building("tower", "tall_s.png", true) + Building("hut", "small_s.png", true) +
             Building("ruin", "tall_s.png", false));
  std::ostringstream out;
  RunContentCheck(CheckOptions{dir, false, {}}, out);
  const std::string report = out.str();
  const std::string expected[] = {
      "resource.xml: the picture of good \"cloth\" is 9 x 8 pixels, larger than its card "
      "img/resourceback.png (8 x 8): it covers the next card",
      "building.xml: the thumbnail of \"tower\" is 32 x 33 pixels, larger than the catalogue's "
      "slots (the first type \"house\"'s thumbnail, 32 x 32): it covers the next slot",
      "img/numchip.png is 31 pixels wide and does not part into 3 equal pictures: they are cut 10 "
      "pixels wide and the right 1 pixel column(s) are never shown",
  };
  for (const std::string& warning : expected)
    EXPECT_NE(report.find(warning), std::string::npos) << report;
  for (const char* fits : {"\"salt\"", "\"hut\"", "\"ruin\"", "rotate.png", "infochip.png"})
    EXPECT_EQ(report.find(fits), std::string::npos) << fits << "\n" << report;
}

// A damaged picture is named once, with libpng's reason, however many definitions use it.
TEST(PictureCheck, DamagedPicturesAreNamedWithLibpngsReason) {
  ScopedLanguage english("en");
  const std::string dir = MakeContent();
  std::string thumb = ReadFile(dir + "/img/house_s.png");
  thumb[thumb.find("IHDR") + 4 + 13] ^= 0x55;  // the header's CRC no longer matches
  WriteFile(dir + "/img/house_s.png", thumb);
  Insert(dir + "/building.xml", "</buildings>", Building("shed", "house_s.png", true));
  std::ostringstream out;
  EXPECT_EQ(RunContentCheck(CheckOptions{dir, false, {}}, out), 1);
  const std::string report = out.str();
  const std::string problem =
      "img/house_s.png does not load: it is a damaged PNG picture (libpng: IHDR: CRC error)";
  const auto at = report.find(problem);
  EXPECT_NE(at, std::string::npos) << report;
  EXPECT_EQ(report.find(problem, at + 1), std::string::npos) << report;
}

}  // namespace
