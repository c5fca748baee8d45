// The content checker on the shipped content and on small broken content folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>

#include "app/command_line.h"
#include "app/content_check.h"
#include "support/language.h"
#include "support/test_paths.h"
#include "support/tiny_png.h"

namespace {

// The exit code is 0 when the content passes, with or without notes and warnings, 1 when a problem
// was found, and 2 when the folder cannot be checked at all.
struct CheckRun {
  int code;
  std::string out;
};

// Runs the checker inside the test process and catches the report in a string, so that the tests
// can search it.
CheckRun Check(const std::string& dir, bool json = false, std::vector<std::string> saves = {}) {
  std::ostringstream out;
  int code = RunContentCheck(CheckOptions{dir, json, saves}, out);
  return {code, out.str()};
}

// These are Shift-JIS bytes, because they go into files that declare that encoding. The reports
// come out in UTF-8, so the expected texts below spell the same names with different bytes.
const std::string kWood = "\x96\xd8";           // 木
const std::string kStone = "\x90\xce\x8d\xde";  // 石材
const std::string kHut = "\x8f\xac\x89\xae";    // 小屋
const std::string kField = "\x94\xa8";          // 畑

// The order fixes the indices the JSON test expects: wood is resource 0 and stone is resource 1.
const std::string kResources =
    "<?xml version=\"1.0\" encoding=\"SHIFT_JIS\"?><resources>"
    "<resource><name>" + kWood + "</name><img>wood.png</img><price>10</price></resource>"
    "<resource><name>" + kStone + "</name><img>stone.png</img><price>15</price></resource>"
    "</resources>";
// The hut is type 0 and the field type 1, so the field's evolve names a building already defined.
// Swapping the two would make the base content fail with the problem about a building defined
// later.
const std::string kBuildings =
    "<?xml version=\"1.0\" encoding=\"SHIFT_JIS\"?><buildings>"
    "<building><name>" + kHut + "</name><img>hut.png</img><thumb>hut_s.png</thumb><x>1</x><y>1</y>"
    "<buildable>1</buildable><residence>1</residence><stage>0</stage><buildmoney>300</buildmoney>"
    "<incomemoney>6</incomemoney><resource><name>" + kWood + "</name><require>5</require></resource>"
    "<incomeresource><name>" + kStone + "</name><income>-0.25</income></incomeresource>"
    "<require><i>" + kStone + "</i></require></building>"
    "<building><name>" + kField + "</name><img>hut.png</img><thumb>hut_s.png</thumb><x>2</x><y>2</y>"
    "<buildable>1</buildable><residence>0</residence><stage>0</stage><buildmoney>400</buildmoney>"
    "<incomemoney>-5</incomemoney><evolve>" + kHut + "</evolve></building>"
    "</buildings>";
const std::string kConfig =
    "Chip_Height=16\nChip_Width=64\nChip_Length=32\nChip_Variety=2\nHeight_Mountain=8\nInfo_Variety=3\n";

// A small content folder that passes the check; `edit` may break one file.
std::string MakeContent(const std::string& config = kConfig, const std::string& resources = kResources,
                        const std::string& buildings = kBuildings) {
  std::string dir = ScratchDir() + "/content";
  std::filesystem::create_directories(dir + "/img");
  WriteFile(dir + "/config.txt", config);
  WriteFile(dir + "/resource.xml", resources);
  WriteFile(dir + "/building.xml", buildings);
  // The size follows from kConfig: 2 varieties of 64 make 128 across, and a length of 32 plus a
  // height of 16 make 48 down.
  WriteSolidPng(dir + "/img/Chip.png", 128, 48, 0x40a040ff);
  for (const char* name : {"side.png", "resourceback.png", "infochip.png", "money.png", "rotate.png",
                           "numchip.png", "permevolve.png", "erase.png", "wood.png", "stone.png",
                           "hut_s.png"})
    WriteSolidPng(dir + "/img/" + name, 48, 48, 0x808080ff);
  // A building strip holds four frames side by side, here 64 pixels each.
  WriteSolidPng(dir + "/img/hut.png", 256, 64, 0xa06040ff);
  // No catalogue names this picture by default, so it does not disturb the good content. The strip
  // width case points the hut at it: 130 leaves a remainder of 2 when divided by four.
  WriteSolidPng(dir + "/img/odd.png", 130, 64, 0xa06040ff);
  return dir;
}

// Changes the first match only: replacing "<img>hut.png" alters the hut and leaves the field's
// picture alone. A text that is not found fails the test, since a case would otherwise run on
// content that was never broken.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The reports below are read in English, the words they were written with.
class ContentCheck : public testing::Test {
 private:
  // As a member it is set before the test body starts and lasts until the body has ended, so every
  // report in the test is made under it.
  ScopedLanguage english_{"en"};
};

TEST_F(ContentCheck, ShippedContentHasNoProblems) {
  CheckRun run = Check(SourcePath("content"));
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_NE(run.out.find("No problems found."), std::string::npos);
  EXPECT_NE(run.out.find("\xe6\x9c\xa8"), std::string::npos);  // 木, printed in UTF-8
}

TEST_F(ContentCheck, SmallContentPassesAndEachMistakeIsNamed) {
  // The unbroken content has to pass first; otherwise a code of 1 below would prove nothing about
  // the mistake a case makes.
  CheckRun good = Check(MakeContent());
  ASSERT_EQ(good.code, 0) << good.out;

  struct Case {
    const char* label;
    std::string config, resources, buildings;
    std::string expected;  // part of the problem line
  };
  // Each case spoils one of the three files and keeps the defaults for the other two. The evolve
  // case needs two edits: the hut gains an evolve to the field, and the field loses its own, so
  // that only the forward reference remains.
  const std::vector<Case> cases = {
      {"config value out of range", Replace(kConfig, "Chip_Width=64", "Chip_Width=0"), kResources,
       kBuildings, "config.txt: Chip_Width must be from 1 to 4096 (it is 0)"},
      {"malformed catalogue", kConfig, kResources, Replace(kBuildings, "</buildings>", ""),
       "building.xml: cannot be read: line 1"},
      {"image that does not load", kConfig, Replace(kResources, "stone.png", "stone.jpg"), kBuildings,
       "resource 1 \"\xe7\x9f\xb3\xe6\x9d\x90\": image img/stone.jpg does not load"},
      {"strip width not a multiple of four", kConfig, kResources,
       Replace(kBuildings, "<img>hut.png", "<img>odd.png"),
       "image strip img/odd.png is 130 pixels wide, not a multiple of four"},
      {"resource name that matches nothing", kConfig, kResources,
       Replace(kBuildings, "<i>" + kStone, "<i>gold"), "resource name \"gold\" matches no resource"},
      {"evolve naming a later building", kConfig, kResources,
       Replace(Replace(kBuildings, "<incomemoney>6</incomemoney>", "<incomemoney>6</incomemoney><evolve>" +
                       kField + "</evolve>"), "<evolve>" + kHut + "</evolve>", ""),
       "names a building defined later"},
      {"duplicate names", kConfig, Replace(kResources, "<name>" + kStone, "<name>" + kWood), kBuildings,
       "the name \"\xe6\x9c\xa8\" is used by resources 0, 1"},
      {"key without content", kConfig, Replace(kResources, "<price>15</price>", "<price/>"), kBuildings,
       "<price> has no content"},
      // Names read from a file are already in the form a save writes back; an empty one is not.
      {"name that a save cannot carry", kConfig,
       Replace(kResources, "<name>" + kStone + "</name>", "<name> </name>"), kBuildings,
       "resource 1 has no name, so a save that holds it cannot be written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    CheckRun run = Check(MakeContent(c.config, c.resources, c.buildings));
    EXPECT_EQ(run.code, 1);
    // A part of the report is enough, because one mistake can bring others with it: renaming stone
    // to wood makes a duplicate name and also leaves the hut's mentions of stone without a match.
    EXPECT_NE(run.out.find(c.expected), std::string::npos) << run.out;
  }
}

// A comment among the definitions is none (it once became a nameless good, and every save then
// failed): the check says where it is, and finds nothing wrong.
TEST_F(ContentCheck, ACommentAmongTheDefinitionsIsNotedNotAFault) {
  CheckRun run = Check(MakeContent(kConfig, Replace(kResources, "<resources>", "<resources>\n<!-- old -->")));
  EXPECT_EQ(run.code, 0) << run.out;
  // The count stays at the two real goods; a comment taken for a definition would make it 3.
  EXPECT_NE(run.out.find("Resources (2)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Notes (1):\n  - resource.xml line 2: a comment is not a definition; it is "
                         "passed over\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("No problems found."), std::string::npos) << run.out;
}

// The small content's field (2 x 2) evolves into a hut (1 x 1): worth a warning, not a problem.
TEST_F(ContentCheck, AnEvolutionIntoAnotherFootprintIsAWarningNotAProblem) {
  const std::string warning =
      "building.xml: \"\xe7\x95\x91\" (2 x 2) evolves into \"\xe5\xb0\x8f\xe5\xb1\x8b\" of "
      "another size (1 x 1); it evolves only when the cells it would grow onto are free";
  CheckRun text = Check(MakeContent());
  EXPECT_EQ(text.code, 0) << text.out;
  EXPECT_NE(text.out.find("Warnings (1):\n  - " + warning + "\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("No problems found."), std::string::npos) << text.out;
  CheckRun json = Check(MakeContent(), true);
  EXPECT_EQ(json.code, 0) << json.out;
  std::string quoted;
  // The building names in the warning stand in quotes, which JSON writes with a backslash before
  // them. The text holds no other character that needs escaping.
  for (char c : warning) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
  // The brackets directly around the text show that it is the only warning in the list.
  EXPECT_NE(json.out.find("\"warnings\": [\"" + quoted + "\"]"), std::string::npos) << json.out;

  // The same footprint: nothing to say.
  CheckRun same = Check(MakeContent(kConfig, kResources, Replace(kBuildings, "<x>2</x><y>2</y>", "<x>1</x><y>1</y>")));
  // With the field cut down to 1 x 1 the sizes agree, and the heading has to vanish along with its
  // only entry.
  EXPECT_EQ(same.out.find("Warnings"), std::string::npos) << same.out;
}

// A picture whose header is sound but whose pixels are cut off does not load in the game either.
TEST_F(ContentCheck, APictureCutShortDoesNotLoad) {
  std::string dir = MakeContent();
  std::string whole = ReadFile(dir + "/img/hut_s.png");
  WriteFile(dir + "/img/hut_s.png", whole.substr(0, whole.size() / 2));
  CheckRun run = Check(dir);
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.out.find("image img/hut_s.png does not load"), std::string::npos) << run.out;
}

TEST_F(ContentCheck, MissingFilesAreProblemsAndAMissingFolderCannotRun) {
  std::string dir = MakeContent();
  std::filesystem::remove(dir + "/config.txt");
  std::filesystem::remove(dir + "/img/erase.png");
  // Both absences must show up in this one report, so the checker may not stop at the first
  // missing file.
  CheckRun run = Check(dir);
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.out.find("the folder " + dir + " has no config.txt"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("img/erase.png does not load"), std::string::npos) << run.out;
  // A folder that does not exist gives 2 rather than 1, which lets a caller tell a failed check
  // from one that never ran.
  EXPECT_EQ(Check(dir + "/nowhere").code, 2);
}

TEST_F(ContentCheck, JsonDocumentHoldsCataloguesSavesAndProblems) {
  std::string dir = MakeContent();
  // The save names its types in Shift-JIS, and the report gives them as indices: the field becomes
  // type 1. Only stone has an amount here, so wood is expected as 0 and the amounts read [0,
  // 12.5].
  WriteFile(dir + "/good.sav", "<?xml version=\"1.0\" encoding=\"SHIFT_JIS\"?><root><money>15000</money>"
            "<stage>1</stage><buildings><building><type>" + kField + "</type><x>3</x><y>4</y>"
            "<direction>1</direction></building></buildings><resources><resource><type>" + kStone +
            "</type><amount>12.500000</amount></resource></resources></root>");
  // The quotes in the file name and the word in place of a number test the escaping twice, once in
  // the path and once in the error text.
  WriteFile(dir + "/bad \"q\".sav", "<root><money>lots</money></root>");
  CheckRun run = Check(dir, true, {dir + "/good.sav", dir + "/bad \"q\".sav"});
  EXPECT_EQ(run.code, 1);  // the bad save is a problem
  // References between definitions appear as indices: the hut's cost [0, 5] is five wood, its
  // income [1, -0.25] is a quarter of a stone used up, and an evolve of -1 means it has no
  // successor while 0 is the hut.
  const std::vector<std::string> expected = {
      "\"resources\": [{\"index\": 0, \"name\": \"\xe6\x9c\xa8\", \"price\": 10, \"image\": true}, "
      "{\"index\": 1, \"name\": \"\xe7\x9f\xb3\xe6\x9d\x90\", \"price\": 15, \"image\": true}]",
      "{\"index\": 0, \"name\": \"\xe5\xb0\x8f\xe5\xb1\x8b\", \"x\": 1, \"y\": 1, \"buildable\": true, "
      "\"residence\": true, \"stage\": 0, \"buildMoney\": 300, \"incomeMoney\": 6, "
      "\"resources\": [[0, 5]], \"incomeResources\": [[1, -0.25]], \"requiredResources\": [1], "
      "\"evolve\": -1}",
      "\"evolve\": 0}]",
      "\"ok\": true, \"error\": \"\", \"money\": 15000, \"stage\": 1, \"buildings\": "
      "[{\"type\": 1, \"x\": 3, \"y\": 4, \"direction\": 1}], \"amounts\": [0, 12.5]}",
      "bad \\\"q\\\".sav\", \"ok\": false, \"error\": \"<money> \\\"lots\\\" is not a whole number",
      "\"problems\": [\"",
  };
  for (const auto& text : expected) EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
  // One document: it opens and closes once, brackets balance outside strings.
  ASSERT_FALSE(run.out.empty());
  EXPECT_EQ(run.out.front(), '{');
  // A small scanner stands in for a JSON parser. It counts braces and brackets together, and only
  // outside strings, since a name or message may hold either.
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : run.out) {
    // A backslash shields just the next character, so an escaped quote does not end the string and
    // a doubled backslash does not shield the quote after it. JSON allows no raw control
    // characters in a string; the cast keeps UTF-8 bytes above 0x7F from counting as negative
    // where char is signed.
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      else EXPECT_GE(static_cast<unsigned char>(c), 0x20);
      continue;
    }
    if (c == '"') inString = true;
    if (c == '{' || c == '[') ++depth;
    if (c == '}' || c == ']') --depth;
    // Checked at each character, because a closing bracket ahead of its opening one could still
    // leave a total of zero.
    EXPECT_GE(depth, 0);
  }
  EXPECT_EQ(depth, 0);
}

// libxml2's reasons come in the player's words, each a line of the list; its own English text is
// kept in the JSON report only.
TEST(ContentCheckMessages, ParserReasonsAreTranslatedAndTheirOwnTextKeptInJson) {
  ScopedLanguage japanese("ja");
  // The last field is compared with the JSON report as it is written, so a line break in the
  // parser's text appears there as a backslash and an n.
  struct ReasonCase {
    std::string buildings;
    std::string said;  // in the problem line
    std::string raw;   // the start of libxml2's text
  };
  // The edits touch only the first match, which is the hut's name in the second and third cases.
  // In the last, the file claims UTF-8 but keeps its Shift-JIS bytes, and 0x8F 0xAC, the start of
  // the hut's name, are the first that do not fit.
  const ReasonCase cases[] = {
      {Replace(kBuildings, "</buildings>", ""),
       "building.xml: \xE8\xAA\xAD\xE3\x82\x81\xE3\x81\xBE\xE3\x81\x9B\xE3\x82\x93: 1 \xE8\xA1\x8C ",  // 読めません: 1 行
       "Premature end of data in tag buildings"},
      {Replace(kBuildings, "</name>", "</nam>"), "</nam>", "Opening and ending tag mismatch: name"},
      {Replace(kBuildings, "</name>", "&foo;</name>"), "&foo;", "Entity 'foo' not defined"},
      {Replace(kBuildings, "SHIFT_JIS", "UTF-8"), "(0x8F 0xAC", "Input is not proper UTF-8, indicate encoding !\\nBytes: 0x8F 0xAC"},
  };
  for (const ReasonCase& c : cases) {
    SCOPED_TRACE(c.raw);
    const std::string dir = MakeContent(kConfig, kResources, c.buildings);
    CheckRun text = Check(dir);
    EXPECT_EQ(text.code, 1);
    EXPECT_NE(text.out.find(c.said), std::string::npos) << text.out;
    // No English of libxml2's, and no line of the report left without its indent.
    for (const char* english : {"Premature", "mismatch", "Entity", "Bytes", "encoding !"})
      EXPECT_EQ(text.out.find(english), std::string::npos) << text.out;
    // Cuts the report down to the problem list. Without that heading substr throws and the test
    // fails. The heading line is read off first, and each line after it must be indented, so a
    // reason that carried its own line break into the list would be caught.
    const std::string problems = text.out.substr(text.out.find("\xE5\x95\x8F\xE9\xA1\x8C ("));  // 問題 (
    std::istringstream lines(problems);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) EXPECT_EQ(line.rfind("  ", 0), 0u) << line;
    // The same folder is checked again for the other format. Only building.xml is broken, so its
    // message must open the list, and the pattern leaves the string open because the case holds
    // only the start of the text.
    CheckRun json = Check(dir, true);
    EXPECT_NE(json.out.find("\"parserMessages\": [{\"file\": \"building.xml\", \"libxml2\": \"" + c.raw),
              std::string::npos)
        << json.out;
  }
}

// Where the cells of a table line start, in terminal columns: after each run of spaces.
std::vector<int> CellStarts(const std::string& line) {
  // For "  # ab" the result is 2 and 4. The scan starts at the second byte, so a cell at column 0
  // is not listed. Going byte by byte is sound in UTF-8, where no part of a longer character
  // equals a space; the prefix is then measured in columns, not bytes.
  std::vector<int> starts;
  for (std::size_t i = 1; i < line.size(); ++i)
    if (line[i - 1] == ' ' && line[i] != ' ') starts.push_back(TerminalColumns(line.substr(0, i)));
  return starts;
}

// Japanese headings and names take two columns a character; every row keeps to the headings'
// columns all the same.
TEST(ContentCheckTable, ColumnsLineUpUnderJapaneseHeadings) {
  ScopedLanguage japanese("ja");
  CheckRun run = Check(SourcePath("content"));
  ASSERT_EQ(run.code, 0) << run.out;
  std::istringstream lines(run.out);
  std::string line;
  int tables = 0;
  while (std::getline(lines, line)) {
    // The number sign after two spaces marks a heading in either table, whatever the language of
    // the other headings.
    if (line.rfind("  # ", 0) != 0) continue;  // a table's heading
    ++tables;
    EXPECT_NE(line.find("\xe5\x90\x8d\xe5\x89\x8d"), std::string::npos) << line;  // 名前
    const std::vector<int> headings = CellStarts(line);
    int rows = 0;
    // Reads on from the same stream up to the empty line that ends the table, so the outer loop
    // goes on behind it.
    while (std::getline(lines, line) && !line.empty()) {
      ++rows;
      const std::vector<int> cells = CellStarts(line);
      // Each heading needs a cell below it, but not the other way round: a space inside a cell
      // makes an extra start, which does no harm.
      for (int column : headings)
        EXPECT_NE(std::find(cells.begin(), cells.end(), column), cells.end())
            << "no cell starts at column " << column << " in\n" << line;
    }
    // A table without rows would pass the column check with nothing compared.
    EXPECT_GT(rows, 1);
  }
  EXPECT_EQ(tables, 2) << run.out;  // resources and buildings
}

}  // namespace
