// The building catalogue: keys, values that carry over, resource and successor names, images.
#include <gtest/gtest.h>

#include "support/succeeds.h"
#include "data/building_loader.h"
#include "support/language.h"
#include "fake_images.h"
#include "support/test_paths.h"

namespace {

// 木 and 石材 as the catalogue file spells them
const std::string kWood = "\x96\xd8";
const std::string kStone = "\x90\xce\x8d\xde";

// The order matters: the tests below expect index 0 for 木 and index 1 for 石材. These names are
// ordinary source literals while kWood and kStone hold Shift_JIS bytes, so a name resolves only if
// the loader converts the file's text first.
std::vector<std::shared_ptr<ResourceType>> Resources() {
  return {std::make_shared<ResourceType>("木", -1, 5),
          std::make_shared<ResourceType>("石材", -1, 8)};
}

// Wraps the definitions in a catalogue declared as Shift_JIS and writes it as building.xml in the
// given folder. A load error is reported with EXPECT, so the test goes on with whatever list came
// back; that is why callers assert the list's size before indexing into it.
std::vector<std::shared_ptr<BuildingType>> Load(const std::string& dir, const std::string& body,
                                                const ImageLoader& images) {
  WriteFile(dir + "/building.xml",
            "<?xml version=\"1.0\" encoding=\"SHIFT_JIS\"?><buildings>" + body + "</buildings>");
  std::string error;
  auto list = ValueOr(LoadBuildingTypes(dir, Resources(), images), &error);
  EXPECT_EQ(error, "");
  return list;
}

TEST(BuildingLoader, FullDefinitionAndImageStrip) {
  std::string dir = ScratchDir();
  ImageLoader images = ResetFakeImages();
  Fake().files[dir + "/img/house.png"] = {130, 50};
  Fake().files[dir + "/img/house_t.png"] = {40, 40};
  auto list = Load(dir,
      "<b><name>H</name><img>house.png</img><thumb>house_t.png</thumb><x>2</x><y>3</y>"
      "<buildable>1</buildable><residence>1</residence><stage>1</stage>"
      "<buildmoney>500</buildmoney><incomemoney>-20</incomemoney>"
      "<resource><name>" + kStone + "</name><require>4</require></resource>"
      "<incomeresource><name>" + kWood + "</name><income>-0.5</income></incomeresource>"
      "<incomeresource><name>" + kStone + "</name><income>2</income></incomeresource>"
      "<require><i>" + kStone + "</i></require></b>", images);
  ASSERT_EQ(list.size(), 1u);
  const BuildingType& h = *list[0];
  EXPECT_EQ(h.name, "H");
  EXPECT_EQ(h.x, 2);
  EXPECT_EQ(h.y, 3);
  EXPECT_TRUE(h.buildable);
  EXPECT_TRUE(h.residence);
  EXPECT_EQ(h.stage, 1);
  EXPECT_EQ(h.buildMoney, 500);
  EXPECT_EQ(h.incomeMoney, -20);
  ASSERT_EQ(h.resources.size(), 1u);
  // 石材 is the second entry of Resources(), hence index 1.
  EXPECT_EQ(h.resources[0].resource, 1);
  EXPECT_EQ(h.resources[0].amount, 4);
  ASSERT_EQ(h.incomeResources.size(), 2u);
  EXPECT_EQ(h.incomeResources[0].resource, 0);
  EXPECT_DOUBLE_EQ(h.incomeResources[0].amount, -0.5);
  EXPECT_DOUBLE_EQ(h.incomeResources[1].amount, 2.0);
  EXPECT_EQ(h.requiredResources, std::vector<int>{1});
  // No <evolve> key was given, and -1 stands for no successor.
  EXPECT_EQ(h.evolve, -1);
  // The strip is measured from its header, never loaded whole, then cut in four frames of
  // 130/4 = 32 pixels.
  EXPECT_EQ(Fake().measures, std::vector<std::string>{dir + "/img/house.png"});
  EXPECT_EQ(Fake().loads, std::vector<std::string>{dir + "/img/house_t.png"});
  ASSERT_EQ(Fake().tileCalls.size(), 1u);
  EXPECT_EQ(Fake().tileCalls[0].path, dir + "/img/house.png");
  EXPECT_EQ(Fake().tileCalls[0].total, 4);
  EXPECT_EQ(Fake().tileCalls[0].across, 4);
  EXPECT_EQ(Fake().tileCalls[0].down, 1);
  EXPECT_EQ(Fake().tileCalls[0].width, 32);
  EXPECT_EQ(Fake().tileCalls[0].height, 50);
  // The fake hands out handles from 100 upwards in loading order. The strip's four frames come
  // first as 100 to 103 in slots 0 to 3, and the thumbnail follows as 104 in slot 4, so cutting
  // the strip after the thumbnail would change these numbers.
  EXPECT_EQ(h.images, (std::vector<int>{100, 101, 102, 103, 104}));
  EXPECT_EQ(h.GetImage(4), 104);
  // Slots run from 0 to 4; an index on either side of that range answers -1 instead of reading
  // outside the list.
  EXPECT_EQ(h.GetImage(5), -1);
  EXPECT_EQ(h.GetImage(-1), -1);
}

// Keys left out of a definition keep the value of the definition before it, except the four
// direction images, which start again at 0 each time. C has no <x> or <stage> and so shows A's 5
// and 3, and its thumbnail is still 104. Its picture is missing, which gives -1 in the four
// direction slots, yet D, which names no picture, has 0 there and not C's -1.
TEST(BuildingLoader, ScalarsAndThumbnailCarryOverButDirectionsDoNot) {
  std::string dir = ScratchDir();
  ImageLoader images = ResetFakeImages();
  Fake().files[dir + "/img/a.png"] = {64, 16};
  Fake().files[dir + "/img/t.png"] = {8, 8};
  auto list = Load(dir,
      "<b><name>first</name></b>"
      "<b><name>A</name><img>a.png</img><thumb>t.png</thumb><x>2</x><x>5</x><stage>3</stage>"
      "<buildable>1</buildable></b>"
      "<!-- a comment is no definition -->"
      "<b><name>C</name><img>missing.png</img><buildable>01</buildable></b>"
      "<b><name>D</name><x/><buildable>true</buildable></b>", images);
  ASSERT_EQ(list.size(), 4u);
  struct Expect { std::string name; int x; int stage; bool buildable; std::vector<int> images; };
  // A gives <x> twice and the later 5 wins. Only the exact text "1" makes a type buildable: C's
  // "01" turns off the value it would have carried over from A, and D's "true" does not turn it
  // on. The first definition has -1 in the thumbnail slot because no thumbnail has been named yet.
  const Expect expected[] = {
      {"first", 0, 0, false, {0, 0, 0, 0, -1}},
      {"A", 5, 3, true, {100, 101, 102, 103, 104}},
      {"C", 5, 3, false, {-1, -1, -1, -1, 104}},
      {"D", 0, 3, false, {0, 0, 0, 0, 104}},  // an empty <x/> reads as 0
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[i]->name, expected[i].name);
    EXPECT_EQ(list[i]->x, expected[i].x);
    EXPECT_EQ(list[i]->stage, expected[i].stage);
    EXPECT_EQ(list[i]->buildable, expected[i].buildable);
    EXPECT_EQ(list[i]->images, expected[i].images);
  }
}

// A name that matches no resource leaves the working entry's index as it was, and a missing amount
// leaves its amount. Repeated names are not merged: each element adds its own entry.
TEST(BuildingLoader, ResourceNamesResolveOrKeepTheLastIndex) {
  std::string dir = ScratchDir();
  ImageLoader images = ResetFakeImages();
  auto list = Load(dir,
      "<b><name>P</name>"
      "<resource><name>" + kStone + "</name><require>3</require></resource>"
      "<resource><name>" + kStone + "</name><require>1</require></resource>"
      "<resource><name>nothing</name></resource>"  // index and amount carried from the last entry
      "<require><i>" + kWood + "</i><j>nothing</j><k>" + kWood + "</k></require>"
      "<require><i>" + kStone + "</i></require>"
      "<incomeresource><income>1.5x</income></incomeresource></b>"
      "<b><name>Q</name><resource/><incomeresource><name>" + kStone + "</name></incomeresource></b>",
      images);
  ASSERT_EQ(list.size(), 2u);
  const auto& p = *list[0];
  ASSERT_EQ(p.resources.size(), 3u);
  EXPECT_EQ(p.resources[0].resource, 1);
  EXPECT_EQ(p.resources[0].amount, 3);
  EXPECT_EQ(p.resources[1].amount, 1);
  EXPECT_EQ(p.resources[2].resource, 1);
  EXPECT_EQ(p.resources[2].amount, 1);
  // The tags inside <require> do not matter, only their text. The first block gives 0 for 木, 0
  // again for the unknown name and 0 for 木 once more; the second block appends 1 to the same list.
  EXPECT_EQ(p.requiredResources, (std::vector<int>{0, 0, 1}));
  ASSERT_EQ(p.incomeResources.size(), 1u);
  // Income entries have a working entry of their own: with no name given the index is still 0,
  // although the <resource> entries before it ended on 1. The number is read up to the first
  // character that does not belong to it, so "1.5x" gives 1.5.
  EXPECT_EQ(p.incomeResources[0].resource, 0);
  EXPECT_DOUBLE_EQ(p.incomeResources[0].amount, 1.5);
  // The working entries carry into the next definition.
  const auto& q = *list[1];
  ASSERT_EQ(q.resources.size(), 1u);
  EXPECT_EQ(q.resources[0].resource, 1);
  EXPECT_EQ(q.resources[0].amount, 1);
  ASSERT_EQ(q.incomeResources.size(), 1u);
  EXPECT_EQ(q.incomeResources[0].resource, 1);
  EXPECT_DOUBLE_EQ(q.incomeResources[0].amount, 1.5);
}

TEST(BuildingLoader, EvolveNamesOnlyEarlierDefinitions) {
  std::string dir = ScratchDir();
  ImageLoader images = ResetFakeImages();
  auto list = Load(dir,
      "<b><name>A</name><evolve>B</evolve></b>"        // later: not found
      "<b><name>B</name><evolve>B</evolve></b>"        // itself: not found
      "<b><name>C</name><evolve>A</evolve><evolve>zz</evolve></b>"  // unmatched keeps A
      "<b><name>A</name></b>"
      "<b><name>E</name><evolve>A</evolve></b>",       // first match wins
      images);
  ASSERT_EQ(list.size(), 5u);
  // C resolves to index 0 and keeps it when "zz" matches nothing. E finds two earlier definitions
  // called A, at 0 and 3, and takes the first.
  const int expected[] = {-1, -1, 0, -1, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list[i]->evolve, expected[i]) << i;
}

TEST(BuildingLoader, MissingOrBrokenFileIsAnErrorNamingIt) {
  ScopedLanguage english("en");  // the reasons as an English-speaking player reads them
  std::string dir = ScratchDir();
  ImageLoader images = ResetFakeImages();
  std::string error;
  EXPECT_TRUE(ValueOr(LoadBuildingTypes(dir, Resources(), images), &error).empty());
  EXPECT_NE(error.find("building.xml"), std::string::npos);
  // The <b> element is never closed, so this file exists but cannot be parsed. The message must
  // then give the line as well as the file name, whereas the missing file above needs only its
  // name.
  WriteFile(dir + "/building.xml", "<buildings><b><name>A</name></buildings>");
  EXPECT_TRUE(ValueOr(LoadBuildingTypes(dir, Resources(), images), &error).empty());
  EXPECT_NE(error.find("building.xml: line 1"), std::string::npos) << error;
}

}  // namespace
