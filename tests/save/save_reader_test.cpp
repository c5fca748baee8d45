// Reading saves: defaults, name matching, number texts, and values that stop the load.
#include <gtest/gtest.h>

#include <optional>

#include "support/succeeds.h"
#include "data/number_text.h"
#include "data/xml_file.h"
#include "save/save_reader.h"
#include "support/language.h"
#include "support/test_paths.h"

namespace {

const std::string kHouse = "\x89\xc6";  // 家 as a save spells it

// A type's place in this list is the number a building read from a save carries; names may repeat.
std::vector<std::shared_ptr<BuildingType>> Types(std::vector<std::string> names) {
  std::vector<std::shared_ptr<BuildingType>> types;
  for (auto& n : names)
    types.push_back(std::make_shared<BuildingType>(n, 1, 1, true, false, 0, 0, 0,
                                                   std::vector<ResourceRequirement>{},
                                                   std::vector<ResourceIncome>{},
                                                   std::vector<int>{1, 2, 3, 4, 5}));
  return types;
}

std::vector<std::shared_ptr<ResourceType>> Resources(std::vector<std::string> names) {
  std::vector<std::shared_ptr<ResourceType>> list;
  for (auto& n : names) list.push_back(std::make_shared<ResourceType>(n, -1, 1));
  return list;
}

// What one read gave: `error` holds the reason when `ok` is false, and `data` then still has the
// marker money of -999.
struct Read {
  bool ok;
  SaveData data;
  std::string error;
};

// The default types are numbered A 0, 家 1 and A 2, the repeated A being there for the
// duplicate-name case; the resources are w 0 and s 1. The body follows the XML declaration as raw
// bytes, so names outside ASCII must already be in Shift-JIS.
Read ReadBody(const std::string& body, std::vector<std::string> types = {"A", "家", "A"},
              std::vector<std::string> resources = {"w", "s"}) {
  std::string path = ScratchDir() + "/game.sav";
  WriteFile(path, "<?xml version=\"1.0\" encoding=\"SHIFT_JIS\"?>" + body);
  Read r{false, {}, ""};
  r.data.money = -999;  // must stay untouched on failure
  const Result<SaveData> read = ReadSaveFile(path, Types(types), Resources(resources));
  r.ok = Succeeds(read, &r.error);
  // Only a successful read replaces the marker, so a money of -999 afterwards means that no data
  // was handed over.
  if (read) r.data = *read;
  return r;
}

std::string B(const std::string& fields) { return "<building>" + fields + "</building>"; }

TEST(SaveReader, ReadsAGameTheWayTheGameWritesIt) {
  auto r = ReadBody("<root><money>-120</money><stage>2</stage><buildings>" +
                    B("<type>" + kHouse + "</type><x>5</x><y>7</y><direction>3</direction>") +
                    "</buildings><resources><resource><type>w</type><amount>30.000000</amount>"
                    "</resource><resource><type>s</type><amount>12.500000</amount></resource>"
                    "</resources></root>");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.data.money, -120);
  EXPECT_EQ(r.data.stage, 2);
  ASSERT_EQ(r.data.buildings.size(), 1u);
  // The save spells 家 in Shift-JIS and the catalogue in UTF-8, so finding type 1 shows that the
  // name was converted before matching.
  EXPECT_EQ(r.data.buildings[0].type, 1);
  EXPECT_EQ(r.data.buildings[0].x, 5);
  EXPECT_EQ(r.data.buildings[0].y, 7);
  EXPECT_EQ(r.data.buildings[0].direction, 3);
  EXPECT_EQ(r.data.amounts, (std::vector<double>{30.0, 12.5}));
}

// Missing parts fall back to 0, and a repeated value overrides the earlier one. In the
// unknown-name case 家 sets type 1 and zz leaves it; x goes from 1 to 4, the absent y stays 0, and
// direction 2.75 is cut to 2.
TEST(SaveReader, LenientStructureAndNameMatching) {
  struct Case {
    const char* label;
    std::string body;
    int money, stage;
    std::vector<int> buildingTypesXY;  // type, x, y, direction per building
    // One amount for each catalogue resource, in catalogue order, 0 where the save gives none.
    std::vector<double> amounts;
  };
  // In the resource case s gets 3, then the empty element writes 0 into w. The name none matches
  // nothing, so its amount also goes to the first resource: " 1.5e1kg" reads as 15, giving {15,
  // 3}.
  const std::vector<Case> cases = {
      {"empty root of any name", "<game/>", 0, 0, {}, {0, 0}},
      {"order free, later money wins", "<r><stage>1</stage><money>5</money><money>7 coins</money></r>",
       7, 1, {}, {0, 0}},
      {"empty building and a comment give type 0 at 0,0",
       "<r><buildings><building/><!-- c --></buildings></r>", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0}},
      {"duplicate names: the last definition wins", "<r><buildings>" + B("<type>A</type>") +
       "</buildings></r>", 0, 0, {2, 0, 0, 0}, {0, 0}},
      {"unknown name keeps the earlier match", "<r><buildings>" +
       B("<type>" + kHouse + "</type><type>zz</type><x>1</x><x>4</x><direction>2.75</direction>") +
       "</buildings></r>", 0, 0, {1, 4, 0, 2}, {0, 0}},
      {"second buildings list appends", "<r><buildings>" + B("<x>1</x>") + "</buildings><buildings>" +
       B("<x>2</x>") + "</buildings></r>", 0, 0, {0, 1, 0, 0, 0, 2, 0, 0}, {0, 0}},
      {"resource without children writes 0 into the first",
       "<r><resources><resource><type>s</type><amount>3</amount></resource><resource/>"
       "<resource><type>none</type><amount> 1.5e1kg</amount></resource></resources></r>",
       0, 0, {}, {15, 3}},
      {"unknown elements are skipped", "<r><money>1</money><extra><money>x</money></extra></r>",
       1, 0, {}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto r = ReadBody(c.body);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.data.money, c.money);
    EXPECT_EQ(r.data.stage, c.stage);
    std::vector<int> got;
    // Four numbers per building in list order, so a missing, extra or misplaced building fails the
    // one comparison too.
    for (const auto& b : r.data.buildings) got.insert(got.end(), {b.type, b.x, b.y, b.direction});
    EXPECT_EQ(got, c.buildingTypesXY);
    EXPECT_EQ(r.data.amounts, c.amounts);
  }
}

// Entries are counted from 1 in the messages: the good first building is passed over and the bad y
// is reported in entry 2. 3000000000 is too large for an int and 1e999 for a double; the unclosed
// root fails in the XML parser, which names a line instead of an element.
TEST(SaveReader, AValueThatCannotBeReadStopsTheLoadAndNamesTheElement) {
  ScopedLanguage english("en");  // the reasons as an English-speaking player reads them
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"<r><money/></r>", "<money> has no value"},
      {"<r><money>abc</money></r>", "<money> \"abc\" is not a whole number"},
      {"<r><stage>3000000000</stage></r>", "<stage>"},
      {"<r><money>1</money><buildings>" + B("<x>1</x>") + B("<y>-</y>") + "</buildings></r>",
       "<buildings> entry 2: <y>"},
      {"<r><buildings>" + B("<type/>") + "</buildings></r>", "<buildings> entry 1: <type> has no value"},
      {"<r><resources><resource><amount>1e999</amount></resource></resources></r>",
       "<resources> entry 1: <amount>"},
      {"<r><resources><resource><amount>nan</amount></resource></resources></r>", "<amount>"},
      {"<r><money>1</money>", "line 1"},
  };
  for (const auto& [body, message] : cases) {
    SCOPED_TRACE(body);
    auto r = ReadBody(body);
    EXPECT_FALSE(r.ok);
    // The expected text need only occur somewhere in the reason, so a case such as "<stage>" fixes
    // the element named but not the wording.
    EXPECT_NE(r.error.find(message), std::string::npos) << r.error;
    EXPECT_EQ(r.data.money, -999);
  }
}

// An entry without a name stands for the first type or resource, and an empty catalogue has no
// first one, so the load must fail.
TEST(SaveReader, EmptyCataloguesCannotHoldSavedEntries) {
  ScopedLanguage english("en");  // the reasons as an English-speaking player reads them
  auto r = ReadBody("<r><buildings><building/></buildings></r>", {}, {"w"});
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("no building types"), std::string::npos);
  r = ReadBody("<r><resources><resource/></resources></r>", {"A"}, {});
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("no resource types"), std::string::npos);
  // Empty catalogues are no error by themselves: with no entries to place, the save loads and has
  // no amounts.
  r = ReadBody("<r><money>4</money></r>", {}, {});
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.data.amounts.empty());
}

// Reading takes the longest number at the start and ignores the rest, so "3.9" gives 3 as an
// integer. "2e" gives 2 because its exponent has no digits, and "0x10" gives 0 because hexadecimal
// is not read. A text with no number at its start, or a value out of range, is refused.
TEST(SaveNumbers, IntegerAndAmountTexts) {
  // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
  // the minus applies; one past the largest must be refused, not wrapped.
  const std::vector<std::pair<std::string, std::optional<int>>> ints = {
      {"15000", 15000}, {" -120", -120}, {"+7 apples", 7}, {"3.9", 3}, {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1}, {"2147483648", std::nullopt}, {"", std::nullopt},
      {"-", std::nullopt}, {"x1", std::nullopt}};
  for (const auto& [text, expected] : ints) {
    int value = 0;
    bool ok = ReadSaveInt(text, &value);
    EXPECT_EQ(ok, expected.has_value()) << text;
    // The value is compared only after a successful read; what a refused text leaves in it is not
    // tested.
    if (ok) {
      EXPECT_EQ(value, *expected) << text;
    }
  }
  const std::vector<std::pair<std::string, std::optional<double>>> doubles = {
      {"30.000000", 30.0}, {"-0.5", -0.5}, {".5", 0.5}, {"5.", 5.0}, {"1e3x", 1000.0},
      {"2e", 2.0}, {"0x10", 0.0}, {"inf", std::nullopt}, {"nan", std::nullopt},
      {".", std::nullopt}, {"1e400", std::nullopt}};
  for (const auto& [text, expected] : doubles) {
    double value = 0;
    bool ok = ReadSaveDouble(text, &value);
    EXPECT_EQ(ok, expected.has_value()) << text;
    if (ok) {
      EXPECT_DOUBLE_EQ(value, *expected) << text;
    }
  }
}

}  // namespace
