// The catalogue check on numbers the game cannot run: footprints off the map's scale, incomes
// that are not finite, negative costs; each named once, in the player's language. (What the
// loaders read otherwise than written, such as a price of "inf", they say themselves.)
#include <gtest/gtest.h>

#include "support/succeeds.h"
#include "data/catalogue_images.h"
#include "data/catalogue_lint.h"
#include "data/xml_file.h"
#include "support/language.h"

namespace {

// Reports every picture as present and 4 x 4, so no image trouble can add messages to the lists
// compared below.
bool AnyImage(const std::string&, int* width, int* height) {
  *width = *height = 4;
  return true;
}

std::vector<std::shared_ptr<ResourceType>> Wood() {
  return {std::make_shared<ResourceType>("wood", -1, 5)};
}

// The result is null when the text does not parse. The failure is already reported here, but
// callers still have to check before they dereference it.
std::shared_ptr<XMLNodes> Parse(const std::string& text) {
  std::string error;
  auto root = ValueOr(ParseXMLText(text), &error);
  EXPECT_TRUE(root) << error;
  return root;
}

// A parse failure comes back as the single entry "unparsed", which equals none of the expected
// lists, so even a case that expects no problems cannot pass by accident.
std::vector<std::string> LintBuildings(const std::string& definitions) {
  auto root = Parse("<buildings>" + definitions + "</buildings>");
  return root ? LintBuildingCatalogue(*root, ".", AnyImage, Wood(), true)
              : std::vector<std::string>{"unparsed"};
}

// A sound definition with one key's text swapped in.
std::string Hut(const std::string& from, const std::string& to) {
  std::string hut =
      "<building><name>hut</name><x>2</x><y>1</y><buildmoney>10</buildmoney>"
      "<incomemoney>3</incomemoney><resource><name>wood</name><require>4</require></resource>"
      "<incomeresource><name>wood</name><income>0.5</income></incomeresource></building>";
  // Replaces the first occurrence only. The text to swap must occur in the definition: otherwise
  // find gives npos and replace throws std::out_of_range.
  if (!from.empty()) hut.replace(hut.find(from), from.size(), to);
  return hut;
}

TEST(CatalogueLint, NumbersTheGameCannotRunAreNamed) {
  ScopedLanguage english("en");
  struct Case {
    const char* what;
    std::string definitions;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"sound", Hut("", ""), {}},
      {"the largest footprint", Hut("<x>2</x><y>1</y>", "<x>40</x><y>40</y>"), {}},
      {"a width of 0", Hut("<x>2</x>", "<x>0</x>"),
       {"building.xml line 1: building 0 \"hut\": the size 0 x 1 is outside 1 to 40"}},
      {"a depth past the map", Hut("<y>1</y>", "<y>41</y>"),
       {"building.xml line 1: building 0 \"hut\": the size 2 x 41 is outside 1 to 40"}},
      {"no footprint at all", "<building><name>hut</name></building>",
       {"building.xml line 1: building 0 \"hut\": the size 0 x 0 is outside 1 to 40"}},
      // The loader carries the footprint over, so the second type cannot stand either.
      {"a bad footprint carried over",
       Hut("<x>2</x>", "<x>-1</x>") + "<building><name>tent</name></building>",
       {"building.xml line 1: building 0 \"hut\": the size -1 x 1 is outside 1 to 40",
        "building.xml line 1: building 1 \"tent\": the size -1 x 1 is outside 1 to 40"}},
      {"an infinite goods income", Hut("0.5", "1e999"),
       {"building.xml line 1: building 0 \"hut\" <incomeresource>: <income> \"1e999\" is not a finite number"}},
      {"a NaN goods income", Hut("0.5", "nan"),
       {"building.xml line 1: building 0 \"hut\" <incomeresource>: <income> \"nan\" is not a finite number"}},
      {"a negative build money", Hut("<buildmoney>10", "<buildmoney>-10"),
       {"building.xml line 1: building 0 \"hut\": <buildmoney> \"-10\" is a negative cost"}},
      {"a negative goods cost", Hut("<require>4", "<require>-4"),
       {"building.xml line 1: building 0 \"hut\" <resource>: <require> \"-4\" is a negative cost"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole list is compared, so an extra, missing, repeated or reordered message fails the
    // case.
    EXPECT_EQ(LintBuildings(c.definitions), c.problems);
  }
}

}  // namespace

// Only a name that stays inside img/ is opened; ".." as part of a file name is harmless.
TEST(PictureNames, OnlyNamesThatStayInsideTheImgFolderAreOpened) {
  struct Case {
    const char* name;
    bool inside;
  };
  // A name is refused when it is absolute or when a whole path component is "..", even if the path
  // would end up inside again, as in "sub/../house.png". Dots within a longer component, as in
  // "a..b", are accepted.
  const Case cases[] = {
      {"house.png", true},      {"sub/house.png", true}, {"..house.png", true},
      {"a..b/c.png", true},     {"../house.png", false}, {"..", false},
      {"sub/../house.png", false}, {"sub/..", false},    {"/etc/passwd", false},
      {"//x.png", false},
  };
  // Each of the four functions reports success whatever path it is given, so a handle of -1 below
  // can come only from the refusal of the name.
  const ImageLoader counting{[](const std::string&) { return 1; },
                             [](int, int* w, int* h) { *w = *h = 4; },
                             [](const std::string&, int total, int, int, int, int, int* handles) {
                               for (int i = 0; i < total; ++i) handles[i] = 1;
                               return 0;
                             },
                             [](const std::string&, int* w, int* h) {
                               *w = *h = 4;
                               return true;
                             }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PictureNameStaysInside(c.name), c.inside);
    EXPECT_EQ(LoadCatalogueImage(counting, ".", c.name), c.inside ? 1 : -1);
    // The array starts uninitialized, so the strip loader has to write -1 itself for a refused
    // name; leaving the handles untouched would not do.
    int handles[4];
    LoadDirectionStrip(counting, ".", c.name, handles);
    EXPECT_EQ(handles[0], c.inside ? 1 : -1);
  }
}
