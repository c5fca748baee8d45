// Writing saves: the exact bytes of a small game, number texts, a save that fails leaving the old
// file and the game alone, and a save read back into the game.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <limits>
#include <set>

#include "support/succeeds.h"
#include "state/game_state.h"
#include "data/building_loader.h"
#include "data/xml_file.h"
#include "save/save_loader.h"
#include "save/save_writer.h"
#include "support/language.h"
#include "save_game_fixture.h"
#include "support/test_paths.h"

namespace {

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"SHIFT_JIS\"?>\n";

std::string Resource(const std::string& name, const std::string& amount) {
  return "<resource><type>" + name + "</type><amount>" + amount + "</amount></resource>";
}

using SaveWriter = SmallGame;

TEST_F(SaveWriter, WritesExactlyTheGameWithNoBuildingsElementWhenNoneIsPlaced) {
  g_money = -120;
  g_stage = 3;
  SetStocks(g_town, {12.5, 1e20});
  const std::string path = ScratchDir() + "/game.sav";
  std::string error;
  ASSERT_TRUE(Succeeds(WriteSaveFile(path), &error)) << error;
  EXPECT_EQ(ReadFile(path), kDeclaration + "<root><money>-120</money><stage>3</stage><resources>" +
                                Resource(kWoodBytes, "12.500000") +
                                Resource(kToolsBytes, "100000000000000000000.000000") +
                                "</resources></root>\n");
}

TEST_F(SaveWriter, WritesBuildingsInListOrderWithTheirCurrentPlaceAndFacing) {
  Place(1, 7, 2, 3);
  Place(0, 3, 9, 0);  // list order, not sorted order, is what is written
  g_goods.clear();
  const std::string path = ScratchDir() + "/town.sav";
  ASSERT_TRUE(Succeeds(WriteSaveFile(path)));
  EXPECT_EQ(ReadFile(path),
            kDeclaration + "<root><money>15000</money><stage>0</stage><buildings>"
            "<building><type>farm</type><x>7</x><y>2</y><direction>3</direction></building>"
            "<building><type>" + kHouseBytes + "</type><x>3</x><y>9</y><direction>0</direction>"
            "</building></buildings></root>\n");
}

// A player who keeps a save elsewhere behind a link: saving over the link keeps it a link and
// writes the file it names, through links of links and relative ones.
TEST_F(SaveWriter, SavingOverASymbolicLinkWritesThroughToItsTarget) {
  const std::string dir = ScratchDir();
  std::filesystem::create_directory(dir + "/elsewhere");
  WriteFile(dir + "/elsewhere/real.sav", "old");
  std::filesystem::create_symlink("elsewhere/real.sav", dir + "/middle.sav");
  std::filesystem::create_symlink(dir + "/middle.sav", dir + "/town.sav");
  g_money = 777;
  std::string error;
  ASSERT_TRUE(Succeeds(WriteSaveFile(dir + "/town.sav"), &error)) << error;
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/town.sav"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/middle.sav"));
  const std::string written = ReadFile(dir + "/elsewhere/real.sav");
  EXPECT_NE(written.find("<money>777</money>"), std::string::npos) << written;
  // The temporary file went beside the target, and is gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir + "/elsewhere"),
                          std::filesystem::directory_iterator()), 1);
}

// A save killed before its rename leaves its temporary file; the next save in that folder takes
// it away, and leaves alone what is not such a leftover: other names, links, folders, and a
// temporary a save under way still holds.
TEST_F(SaveWriter, SavingRemovesLeftoverTemporariesAndNothingElse) {
  namespace fs = std::filesystem;
  const std::string dir = ScratchDir();
  for (const char* name : {".mirutana-a1B2c3", ".mirutana-ZZZZZZ", ".mirutana-busy00",
                           ".mirutana-abc", ".mirutana-abc1234", "mirutana-a1B2c3", "town.sav.bak"})
    WriteFile(dir + "/" + name, "left");
  fs::create_directory(dir + "/.mirutana-folder");
  fs::create_symlink(dir + "/town.sav.bak", dir + "/.mirutana-link00");
  const int busy = open((dir + "/.mirutana-busy00").c_str(), O_RDONLY);
  ASSERT_GE(busy, 0);
  ASSERT_EQ(flock(busy, LOCK_EX), 0);
  ASSERT_TRUE(Succeeds(WriteSaveFile(dir + "/town.sav")));
  close(busy);
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir)) left.insert(entry.path().filename());
  EXPECT_EQ(left, (std::set<std::string>{".mirutana-busy00", ".mirutana-abc", ".mirutana-abc1234",
                                         "mirutana-a1B2c3", "town.sav.bak", ".mirutana-folder",
                                         ".mirutana-link00", "town.sav"}));
}

TEST(SaveNumberTexts, PrintfFormsWithoutExponentsWhateverTheLocale) {
  const std::pair<double, const char*> amounts[] = {
      {30.0, "30.000000"}, {12.5, "12.500000"}, {-0.25, "-0.250000"}, {0.0, "0.000000"},
      {2.0 / 3.0, "0.666667"}, {1e20, "100000000000000000000.000000"}, {-1e-9, "-0.000000"}};
  // A comma locale must not change the point, where one is installed.
  const bool commaLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  for (const auto& [amount, text] : amounts) EXPECT_EQ(SaveAmountText(amount), text) << amount;
  if (commaLocale) std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(SaveIntText(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(SaveIntText(15000), "15000");
}

TEST_F(SaveWriter, AnEmptyTypeNameFailsAndLeavesTheOldFileAndTheGameAlone) {
  const std::string path = ScratchDir() + "/keep.sav";
  WriteFile(path, "old contents");
  Place(0, 1, 1, 0);
  const std::string before = GameSnapshot();
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which == 0 ? "empty building type name" : "empty resource name");
    SetUp();
    Place(0, 1, 1, 0);
    (which == 0 ? g_buildingTypes[0]->name : g_goods[1].type->name).clear();
    std::string error;
    EXPECT_FALSE(Succeeds(WriteSaveFile(path), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadFile(path), "old contents");
    EXPECT_EQ(GameSnapshot(), before);
  }
  EXPECT_FALSE(Succeeds(WriteSaveFile(ScratchDir() + "/no/such/folder/x.sav")));
}

TEST_F(SaveWriter, AStockNoSaveCanCarryFailsAndLeavesTheOldFileAndTheGameAlone) {
  ScopedLanguage english("en");
  const std::string path = ScratchDir() + "/keep.sav";
  const double stocks[] = {std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  for (double stock : stocks) {
    SCOPED_TRACE(stock);
    WriteFile(path, "old contents");
    SetStocks(g_town, {5.0, stock});
    const std::string before = GameSnapshot();
    std::string error;
    EXPECT_FALSE(Succeeds(WriteSaveFile(path), &error));
    EXPECT_NE(error.find("the save would not read back the same game"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(path), "old contents");
    EXPECT_EQ(GameSnapshot(), before);
  }
}

TEST_F(SaveWriter, AGameTheReaderWouldTellApartIsNotWritten) {
  ScopedLanguage english("en");
  // Two types of one name: the reader takes the last, so a building of the first would load
  // as the second.
  g_buildingTypes[1]->name = g_buildingTypes[0]->name;
  Place(0, 4, 4, 0);
  const std::string path = ScratchDir() + "/keep.sav";
  WriteFile(path, "old contents");
  std::string error;
  EXPECT_FALSE(Succeeds(WriteSaveFile(path), &error));
  EXPECT_NE(error.find("building 0"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(path), "old contents");
}

// A name Shift-JIS gives back as another character is named with its element, not the first
// difference of the game read back.
TEST_F(SaveWriter, ANameShiftJisChangesIsNamedWithItsElement) {
  ScopedLanguage english("en");
  struct NameCase {
    bool building;
    std::string name, said;
  };
  const NameCase cases[] = {
      {false, "\xE3\x80\x9C" "a", "<type> \"\xE3\x80\x9C" "a\": \xE3\x80\x9C (U+301C) becomes \xEF\xBD\x9E (U+FF5E)"},
      {true, "b\xE2\x80\x94", "<type> \"b\xE2\x80\x94\": \xE2\x80\x94 (U+2014) becomes \xE2\x80\x95 (U+2015)"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Place(0, 1, 1, 0);
    (c.building ? g_buildingTypes[0]->name : g_goods[1].type->name) = c.name;
    const std::string path = ScratchDir() + "/keep.sav";
    WriteFile(path, "old contents");
    std::string error;
    EXPECT_FALSE(Succeeds(WriteSaveFile(path), &error));
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
    EXPECT_EQ(ReadFile(path), "old contents");
  }
}

int NoPicture(const std::string&) { return -1; }
void NoPictureSize(int, int* width, int* height) { *width = *height = 0; }
int NoTiles(const std::string&, int total, int, int, int, int, int* handles) {
  for (int i = 0; i < total; ++i) handles[i] = -1;
  return -1;
}
bool NoMeasure(const std::string&, int*, int*) { return false; }

// A comment or processing instruction among the definitions once became a type without a name,
// and every save then failed: read as the game reads it now, the catalogue saves.
TEST_F(SaveWriter, ACatalogueWithCommentsAmongItsDefinitionsSaves) {
  const auto root = ParseXMLText(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<buildings>\n<!-- old -->\n"
      "<building><name>hut</name><x>1</x><y>1</y></building>\n<?editor keep?>\n</buildings>\n");
  ASSERT_TRUE(root) << root.problem();
  g_buildingTypes = BuildingTypesFromTree(**root, ".", {},
                                          ImageLoader{NoPicture, NoPictureSize, NoTiles, NoMeasure});
  ASSERT_EQ(g_buildingTypes.size(), 1u);
  Place(0, 2, 2, 0);
  std::string error;
  EXPECT_TRUE(Succeeds(WriteSaveFile(ScratchDir() + "/town.sav"), &error)) << error;
}

TEST_F(SaveWriter, StocksSaveToTheFormatsSixDecimals) {
  double stock = 20.0;
  for (int tick = 0; tick < 7; ++tick) stock -= 0.1;  // what a -0.1 income leaves: 19.300000000000004
  SetStocks(g_town, {stock, 1.0 / 3.0});
  const std::string path = ScratchDir() + "/six.sav";
  std::string error;
  ASSERT_TRUE(Succeeds(WriteSaveFile(path), &error)) << error << ": the six-decimal form is the same game";
  SetStocks(g_town, {0.0, 0.0});
  ASSERT_TRUE(Succeeds(LoadSaveFile(path), &error)) << error;
  EXPECT_EQ(g_goods[0].stock, 19.3);
  EXPECT_EQ(g_goods[1].stock, 0.333333);
}

TEST_F(SaveWriter, ASaveLoadsBackIntoTheSameGame) {
  g_money = 98765;
  g_stage = 2;
  SetStocks(g_town, {1.25, -3.5});
  // In building order, as the game keeps its list.
  Place(0, 5, 20, 2);
  Place(1, 5, 21, 0);
  Place(1, 12, 4, 1);
  const std::string saved = GameSnapshot();
  const std::string path = ScratchDir() + "/round.sav";
  ASSERT_TRUE(Succeeds(WriteSaveFile(path)));

  g_money = 1;
  g_stage = 0;
  SetStocks(g_town, {9, 9});
  g_buildings.clear();
  Place(0, 0, 0, 0);
  std::string error;
  ASSERT_TRUE(Succeeds(LoadSaveFile(path), &error)) << error;
  EXPECT_EQ(GameSnapshot(), saved);
}

TEST_F(SaveWriter, ANameOfTheLongestLengthSavesAndLoads) {
  // 255 bytes with the extension: the temporary file must not take its name from it.
  const std::string dir = ScratchDir();
  const std::string path = dir + "/" + std::string(248, 'n') + "町.sav";
  g_money = 2468;
  Place(1, 4, 6, 2);
  const std::string saved = GameSnapshot();
  std::string error;
  ASSERT_TRUE(Succeeds(WriteSaveFile(path), &error)) << error;
  g_money = 1;
  g_buildings.clear();
  ASSERT_TRUE(Succeeds(LoadSaveFile(path), &error)) << error;
  EXPECT_EQ(GameSnapshot(), saved);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                          std::filesystem::directory_iterator()), 1)
      << "no temporary file left";
}

TEST_F(SaveWriter, AFileThatCannotBeLoadedChangesNothingAndSaysWhy) {
  ScopedLanguage english("en");  // the reasons as an English-speaking player reads them
  g_money = 4321;
  SetStocks(g_town, {7.0, 8.0});
  Place(1, 3, 3, 1);
  const std::string before = GameSnapshot();
  const std::string dir = ScratchDir();
  const std::pair<std::string, std::string> files[] = {
      {"not xml at all", ""},
      {kDeclaration + "<root><money>5</money><stage>1</stage><buildings><building><type>farm"
       "</type><x>1</x></building></buildings><resources>" + Resource(kWoodBytes, "lots") +
       "</resources></root>", "<amount>"},
      {kDeclaration + "<root><money>5</money><stage/></root>", "<stage> has no value"},
  };
  for (const auto& [contents, reason] : files) {
    SCOPED_TRACE(contents);
    WriteFile(dir + "/bad.sav", contents);
    std::string error;
    EXPECT_FALSE(Succeeds(LoadSaveFile(dir + "/bad.sav"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(reason), std::string::npos) << error;
    EXPECT_EQ(GameSnapshot(), before);
  }
  EXPECT_FALSE(Succeeds(LoadSaveFile(dir + "/missing.sav")));
  EXPECT_EQ(GameSnapshot(), before);
}

TEST_F(SaveWriter, AnUnsortedFileLoadsInDrawingOrder) {
  // Another program's save: back buildings listed after front ones would be painted over them.
  SaveData data;
  data.amounts = {0.0, 0.0};
  data.buildings = {{1, 12, 4, 1}, {0, 5, 21, 0}, {1, 5, 20, 2}, {0, 5, 20, 3}};
  ApplySaveData(g_town, data);
  std::vector<std::pair<int, int>> anchors;
  std::vector<int> facings;
  for (const auto& b : g_buildings) {
    anchors.push_back({b->x, b->y});
    facings.push_back(b->direction);
  }
  EXPECT_EQ(anchors, (std::vector<std::pair<int, int>>{{5, 20}, {5, 20}, {5, 21}, {12, 4}}));
  EXPECT_EQ(facings, (std::vector<int>{2, 3, 0, 1})) << "equal anchors keep the file's order";
}

TEST_F(SaveWriter, LoadedStocksAreHeldWithinTheBoundAsEveryChangeIs) {
  SaveData data;
  data.amounts = {1e308, -1e308};
  ApplySaveData(g_town, data);
  EXPECT_EQ(Stocks(g_town), (std::vector<double>{1e15, -1e15}));
}

TEST_F(SaveWriter, LoadingTakesImagesFromTheTypeAndLeavesTheViewAlone) {
  g_scrollX = 33;
  g_evolvePermitted = false;
  SaveData data;
  data.money = 10;
  data.stage = 1;
  data.amounts = {2.0, 0.5};
  data.buildings = {{1, 4, 5, 2}};
  ApplySaveData(g_town, data);
  ASSERT_EQ(g_buildings.size(), 1u);
  EXPECT_EQ(g_buildings[0]->images, g_buildingTypes[1]->images);
  EXPECT_EQ(g_scrollX, 33);
  EXPECT_FALSE(g_evolvePermitted);
  g_evolvePermitted = true;
  g_scrollX = 0;
}

}  // namespace
