// Hostile or mistaken content, one case a folder: what start-up says and its exit code, what
// --check reports and its exit code. Every case must end at once with the real cause named,
// never hang on a huge count or allocate a huge picture. And a save whose money or stock is
// below zero: trading with it leaves the game unchanged.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "support/succeeds.h"
#include "state/starting_state.h"
#include "content_fixture.h"
#include "data/building_loader.h"
#include "data/resource_loader.h"
#include "save/save_loader.h"
#include "economy/trade.h"
#include "state/game_state.h"
#include "state/goods_names.h"
#include "support/game_run.h"
#include "support/language.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

// The built game in `dir`, its output kept beside the folder rather than in it.
GameRun RunGameOn(const std::string& dir, const std::string& args) {
  // For a case in good/cases/7 the output goes to good/cases, so the content folder itself holds
  // nothing but what the case put there. That matters here, since several cases are about exactly
  // which names the folder contains.
  return RunGame(dir, args, "", MirutanaBinary(), dir + "/..");
}

// Reads the whole file and writes it back longer. The config.txt cases rely on a later setting
// overriding an earlier one: the good file already says Info_Variety=3, and after appending
// Info_Variety=100 the message is expected to speak of 100.
void Append(const std::string& path, const std::string& bytes) { WriteFile(path, ReadFile(path) + bytes); }

// The file with its first `from` replaced by `to`.
void ReplaceIn(const std::string& path, const std::string& from, const std::string& to) {
  // Works on bytes, not characters, so a replacement may be in another encoding than the rest of
  // the file, as the Shift-JIS cases need.
  std::string text = ReadFile(path);
  const auto at = text.find(from);
  // Stops a case from running on content that was not spoiled because the fixture's text has
  // changed. An ASSERT needs a function returning void and leaves only this function: the failure
  // is recorded, but the caller goes on with the file as it was.
  ASSERT_NE(at, std::string::npos) << from;
  WriteFile(path, text.replace(at, from.size(), to));
}

// Attributes to put in a start tag: " a0='' a1='' ...".
std::string ManyAttributes(int count) {
  // Starts empty and each attribute brings its own leading space, so the result can follow a tag
  // name directly: "<buildings" + " a0=''" + ">".
  std::string written;
  // The number makes each name different. A repeated attribute name is an XML error of its own and
  // would be a second reason to refuse the element, beside the count that the case is about.
  for (int i = 0; i < count; ++i) written += " a" + std::to_string(i) + "=''";
  return written;
}

// A file's place taken by a folder of the same name.
void MakeFolder(const std::string& path) {
  // The file has to go first, since a folder cannot be created under a name that is taken.
  // Removing a path that does not exist is no error.
  fs::remove(path);
  fs::create_directory(path);
}

// A PNG signature and header declaring width x height, then junk: what a small file can claim.
std::string PngDeclaring(std::uint32_t width, std::uint32_t height) {
  // PNG stores its numbers in four bytes, the highest first, whatever the machine's own order.
  // 20000 is 0x4E20, so it is written as 00 00 4E 20.
  auto be32 = [](std::uint32_t v) {
    // Each cast keeps the lowest eight bits of the shifted value, so no masking is needed. The
    // braces build a string of exactly four bytes, zero bytes included.
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  // 13 is the length of the IHDR data: width and height take 8 bytes, and the other 5, like the
  // checksum after them, come out of the filler. The checksum therefore does not match, which the
  // cases expecting "IHDR: CRC error" depend on. With the filler the file has 8 + 4 + 4 + 8 + 1000
  // = 1024 bytes, however large the picture it declares.
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(width) + be32(height) +
         std::string(1000, '\x5a');
}

// Opening a FIFO for reading in the usual way waits until somebody opens it for writing, and
// nobody does here. A program that does not look at the kind of file first would hang, so a case
// using this also tests that the run ends.
void MakeFifo(const std::string& path) {
  // mkfifo fails when the name exists, so a copied file must be removed first. For town.sav, which
  // the good content does not have, this does nothing.
  fs::remove(path);
  // Mode 0600 lets the owner read and write, so the game is not turned away for lack of permission
  // and has to notice the kind of file instead.
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
}

// The target is stored in the link as given. A relative one is looked up from the folder holding
// the link, not from the current folder of the test, so "real-config.txt" means the file beside
// the link.
void MakeLink(const std::string& target, const std::string& path) {
  // Creating a link over an existing name fails, so the name is freed first. If `path` is a link
  // already, the link is removed and its target stays.
  fs::remove(path);
  fs::create_symlink(target, path);
}

// Used to reach a count just past a limit: 4096 copies beside the one entry the fixture has make
// 4097, one more than the 4096 allowed. A count of 0 gives an empty string.
std::string Repeated(const std::string& text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

// Stand-ins for the platform's images: the catalogues load without a display.
int NoImage(const std::string&) { return -1; }
// Both sizes are set to 0 so that the caller does not read variables left unset. The pointers must
// not be null.
void NoSize(int, int* width, int* height) { *width = *height = 0; }
// Reports failure and still fills in the sizes, so a caller that uses them without looking at the
// result gets 0 rather than a chance value.
bool NoMeasure(const std::string&, int* width, int* height) {
  *width = *height = 0;
  return false;
}
// `handles` must have room for `total` entries. Each is set to -1, the value NoImage returns too,
// so that none is left unset even though the call as a whole reports -1.
int NoTiles(const std::string&, int total, int, int, int, int, int* handles) {
  for (int i = 0; i < total; ++i) handles[i] = -1;
  return -1;
}

// The four functions are given by position, in the order in which ImageLoader declares its
// members. Their signatures all differ, so a changed order there shows up as a compile error.
const ImageLoader kNoImages{NoImage, NoSize, NoTiles, NoMeasure};

std::string Json(const std::string& text) {
  std::string quoted = "\"";
  // The || binds tighter than the ?:, so both characters take the escaping branch. Both branches
  // build a std::string, as the two results need one common type.
  for (char c : text) quoted += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
  return quoted + "\"";
}

// The catalogues as start-up loads them are the ones --check reports: every good's name and price,
// every type's name and numbers, the same.
void ExpectCheckReadsAsTheGame(const std::string& dir, const std::string& args) {
  // Every case's content folder is `dir`, named as --data . or as the current folder.
  const auto resources = LoadResourceTypes(dir, kNoImages);
  if (!resources) return;  // start-up stops there, and --check names why
  // Building types are loaded against the goods just read, so the goods have to come first and
  // must have loaded.
  const auto buildings = LoadBuildingTypes(dir, *resources, kNoImages);
  // A second check run, since the caller's own one gives the report as text. `args` goes along so
  // that it reads the same folder, and the same save if one is named.
  const GameRun check = RunGameOn(dir, "--check --format json " + args);
  // The searched text runs on to the comma after the price, so a price of 1 is not found in a
  // price of 10. Name and price are sought as one piece, which ties the price to its good: with
  // "10.5" read as 10, the report must say 10 right after that name.
  for (const auto& r : *resources)
    EXPECT_NE(check.out.find("\"name\": " + Json(r->name) + ", \"price\": " + std::to_string(r->price) + ","),
              std::string::npos) << r->name << "\n" << check.out;
  // The goods have been compared by now, so a case that spoils only building.xml still has that
  // half tested.
  if (!buildings) return;
  // JSON writes these as bare words, whereas std::to_string would give 1 or 0.
  auto flag = [](bool yes) { return yes ? "true" : "false"; };
  // All the values are sought as one run of text, so the report must keep these keys together and
  // in this order; a key added between them fails the test. When "5,000" is read as 5, both the
  // loaded type and the report have to say 5.
  for (const auto& b : *buildings)
    EXPECT_NE(check.out.find("\"name\": " + Json(b->name) + ", \"x\": " + std::to_string(b->x) +
                             ", \"y\": " + std::to_string(b->y) + ", \"buildable\": " + flag(b->buildable) +
                             ", \"residence\": " + flag(b->residence) + ", \"stage\": " +
                             std::to_string(b->stage) + ", \"buildMoney\": " + std::to_string(b->buildMoney) +
                             ", \"incomeMoney\": " + std::to_string(b->incomeMoney) + ","),
              std::string::npos) << b->name << "\n" << check.out;
}

// One row of the table: how to spoil the content and what both runs must then say. The two texts
// are looked for as parts of the output, so a row can pin a whole line, with its "  - " and its
// line end, or just the telling piece of one. An exit code of 0 can go with a message: the game
// mentions the trouble and starts all the same.
struct BadFile {
  const char* what;
  // Gets the case's own copy, so it may delete or replace whatever it likes without touching the
  // other cases.
  std::function<void(const std::string& dir)> spoil;  // turns a copy of good content bad
  int startCode;
  // Part of a line is enough, and the rest of stderr may say more. The game names catalogues as
  // "./resource.xml" because the folder is given as "."; the check report leaves the "./" out.
  std::string startText;  // on stderr; "" when start-up has nothing to say
  int checkCode;
  std::string checkText;  // in the --check report
  // Stands last and has a default, so most rows leave it out. A row with "" gives no folder at
  // all, and the content is then found through the current folder.
  std::string args = "--data .";  // the content folder, and any save named
};

// Each case gets a fresh copy of one good content folder, spoils it, and is run twice: started
// without a display for one frame, then with --check. Afterwards the catalogues are loaded in the
// test itself and compared with the report. The good content is only read, so the cases do not
// depend on each other or on their order.
TEST(BadFiles, EachCaseIsRefusedOrSurvivedWithItsCauseNamed) {
  // The expected texts are in English, so the language is set before the first run and this object
  // has to live until the last one.
  ScopedLanguage english("en");
  const std::string good = MakeContent();
  // To add a case, add a row; the array takes its size from the rows. The place in the table only
  // decides the number of the case's folder.
  const BadFile cases[] = {
      {"a count of 2^31 - 1 tabs",
       [](const std::string& d) { Append(d + "/config.txt", "Info_Variety=2147483647\n"); }, 1,
       "config.txt: Info_Variety must be from 3 to 16384 (it is 2147483647)", 1,
       "  - config.txt: Info_Variety must be from 3 to 16384 (it is 2147483647)\n"},
      {"a hundred million tabs",
       [](const std::string& d) { Append(d + "/config.txt", "Info_Variety=100000000\n"); }, 1,
       "config.txt: Info_Variety must be from 3 to 16384 (it is 100000000)", 1,
       "  - config.txt: Info_Variety must be from 3 to 16384 (it is 100000000)\n"},
      {"one tab, so no goods or options tab",
       [](const std::string& d) { Append(d + "/config.txt", "Info_Variety=1\n"); }, 1,
       "config.txt: Info_Variety must be from 3 to 16384 (it is 1)", 1,
       "  - config.txt: Info_Variety must be from 3 to 16384 (it is 1)\n"},
      {"a count of 2^31 - 1 chips",
       [](const std::string& d) { Append(d + "/config.txt", "Chip_Variety=2147483647\n"); }, 1,
       "config.txt: Chip_Variety must be from 2 to 16384 (it is 2147483647)", 1,
       "  - config.txt: Chip_Variety must be from 2 to 16384 (it is 2147483647)\n"},
      {"a negative chip height",
       [](const std::string& d) { Append(d + "/config.txt", "Chip_Height=-32\n"); }, 1,
       "config.txt: Chip_Height must be from 0 to 4096 (it is -32)", 1,
       "  - config.txt: Chip_Height must be from 0 to 4096 (it is -32)\n"},
      {"a chip wider than the bound",
       [](const std::string& d) { Append(d + "/config.txt", "Chip_Width=5000\n"); }, 1,
       "config.txt: Chip_Width must be from 1 to 4096 (it is 5000)", 1,
       "  - config.txt: Chip_Width must be from 1 to 4096 (it is 5000)\n"},
      {"chips wider together than any picture",
       [](const std::string& d) {
         // Each value is within its own bound, 4096 for the width and 16384 for the count, so only
         // the product can be refused: 5 × 4096 = 20480, above 16384.
         Append(d + "/config.txt", "Chip_Width=4096\nChip_Variety=5\n");
       },
       1,
       "config.txt: Chip_Variety \u00d7 Chip_Width must be at most 16384, the widest a picture may "
       "be (it is 5 \u00d7 4096)",
       1,
       "  - config.txt: Chip_Variety \u00d7 Chip_Width must be at most 16384, the widest a picture "
       "may be (it is 5 \u00d7 4096)\n"},
      {"more tabs than the tab sheet has pixels",
       [](const std::string& d) { Append(d + "/config.txt", "Info_Variety=100\n"); }, 1,
       "img/infochip.png is 90 pixels wide, too narrow to cut into Info_Variety=100 tiles", 1,
       "  - img/infochip.png is 90 pixels wide, too narrow to cut into Info_Variety=100 tiles\n"},
      {"more chips than the chip sheet holds",
       [](const std::string& d) { Append(d + "/config.txt", "Chip_Variety=3\n"); }, 1,
       "img/Chip.png is 128x48, smaller than the 192x48 that config.txt asks for", 1,
       "  - img/Chip.png is 128x48, smaller than the 192x48 that config.txt asks for\n"},
      {"a line of 10 MB of = before the settings",
       [](const std::string& d) {
         WriteFile(d + "/config.txt", std::string(10 << 20, '=') + "\n" + ReadFile(d + "/config.txt"));
       },
       0, "", 1, "  - config.txt line 1 is skipped: the line is longer than 1024 bytes\n"},
      // A line the game reads past is named with its number, and so is every key never set.
      {"a key in the wrong letter case",
       [](const std::string& d) { ReplaceIn(d + "/config.txt", "Chip_Width=64", "chip_width=64"); }, 1,
       "config.txt line 1 is skipped: the key chip_width differs in letter case; write Chip_Width", 1,
       "  - config.txt line 1 is skipped: the key chip_width differs in letter case; write Chip_Width\n"},
      {"a UTF-8 byte order mark before config.txt's first line",
       [](const std::string& d) { WriteFile(d + "/config.txt", "\xEF\xBB\xBF" + ReadFile(d + "/config.txt")); }, 1,
       "config.txt line 1 is skipped: it starts with a UTF-8 byte order mark; save the file without one", 1,
       "  - config.txt line 1 is skipped: it starts with a UTF-8 byte order mark; save the file without one\n"
       "  - config.txt does not set Chip_Width (read as 0)\n"},
      {"a colon between key and value",
       [](const std::string& d) { ReplaceIn(d + "/config.txt", "Chip_Length=32", "Chip_Length: 32"); }, 1,
       "config.txt line 2 is skipped: the key and the value are separated by \":\"", 1,
       "  - config.txt line 2 is skipped: the key and the value are separated by \":\"; separate them with an ASCII =\n"},
      // Chip_Height may be 0: the game starts, and only --check says the line was read past.
      {"a full-width = in Shift-JIS",
       [](const std::string& d) { ReplaceIn(d + "/config.txt", "Chip_Height=16", "Chip_Height\x81\x81" "16"); }, 0,
       "", 1,
       "  - config.txt line 3 is skipped: the key and the value are separated by \"\xEF\xBC\x9D\"; separate them with an ASCII =\n"},
      {"full-width digits in Shift-JIS",
       [](const std::string& d) { ReplaceIn(d + "/config.txt", "Info_Variety=3", "Info_Variety=\x82\x52"); }, 1,
       "config.txt line 5 is skipped: Info_Variety: the value \xEF\xBC\x93 is written in full-width digits; write ASCII digits", 1,
       "  - config.txt line 5 is skipped: Info_Variety: the value \xEF\xBC\x93 is written in full-width digits; write ASCII digits\n"},
      {"an empty config.txt", [](const std::string& d) { WriteFile(d + "/config.txt", ""); }, 1,
       "config.txt does not set Chip_Height, Chip_Width, Chip_Length, Chip_Variety, Info_Variety (read as 0)", 1,
       "  - config.txt does not set Chip_Height, Chip_Width, Chip_Length, Chip_Variety, Info_Variety (read as 0)\n"},
      // A catalogue saved as UTF-8 under a Shift-JIS declaration is refused with that cause, not
      // read as other characters.
      {"a UTF-8 catalogue declared Shift_JIS",
       [](const std::string& d) { ReplaceIn(d + "/resource.xml", "UTF-8", "Shift_JIS"); }, 1,
       "./resource.xml: it is declared Shift_JIS, but it seems to be saved as UTF-8 (\"\xE6\x9C\xA8\" on line 2)", 1,
       "  - resource.xml: cannot be read: it is declared Shift_JIS, but it seems to be saved as UTF-8 "
       "(\"\xE6\x9C\xA8\" on line 2); save it as Shift_JIS again, or declare encoding=\"UTF-8\"\n"},
      // Names a save would change are refused before any save can fail.
      {"a good named with a wave dash",
       [](const std::string& d) { ReplaceIn(d + "/resource.xml", "<name>", "<name>\xE3\x80\x9C"); }, 1,
       "./resource.xml: line 2: the name \"\xE3\x80\x9C\xE6\x9C\xA8\" does not come back the same from a save: "
       "\xE3\x80\x9C (U+301C) becomes \xEF\xBD\x9E (U+FF5E) through Shift_JIS (CP932)", 1,
       "  - resource.xml line 2: the name \"\xE3\x80\x9C\xE6\x9C\xA8\" does not come back the same from a save: "
       "\xE3\x80\x9C (U+301C) becomes \xEF\xBD\x9E (U+FF5E) through Shift_JIS (CP932)\n"},
      {"a building type named with a yen sign",
       [](const std::string& d) {
         // The declaration has to change as well: the next replacement puts in UTF-8 bytes, and
         // under Shift_JIS those two bytes would not be read as a yen sign.
         ReplaceIn(d + "/building.xml", "Shift_JIS", "UTF-8");
         ReplaceIn(d + "/building.xml", "<name>house", "<name>house\xC2\xA5");
       },
       1, "./building.xml: line 2: the name \"house\xC2\xA5\" does not come back the same from a save: \xC2\xA5 (U+00A5) becomes \\ (U+005C)", 1,
       "  - building.xml line 2: the name \"house\xC2\xA5\" does not come back the same from a save: \xC2\xA5 (U+00A5) becomes \\ (U+005C)"},
      {"a name Shift-JIS cannot hold at all",
       [](const std::string& d) { ReplaceIn(d + "/resource.xml", "<name>", "<name>\xF0\x9F\x98\x80"); }, 1,
       "./resource.xml: line 2: \xF0\x9F\x98\x80 (U+1F600) cannot be written in Shift_JIS (CP932)", 1,
       "  - resource.xml: cannot be read: line 2: \xF0\x9F\x98\x80 (U+1F600) cannot be written in Shift_JIS (CP932)\n"},
      // A comment among the definitions is none: the game runs, --check says where it is.
      {"a comment between definitions",
       [](const std::string& d) { ReplaceIn(d + "/building.xml", "<buildings>", "<buildings><!-- old -->"); }, 0,
       "", 0, "  - building.xml line 2: a comment is not a definition; it is passed over\n"},
      // Values the game reads otherwise than written: it runs, --check names each with the value used.
      {"a price with a fraction",
       [](const std::string& d) { ReplaceIn(d + "/resource.xml", "<price>10", "<price>10.5"); }, 0, "", 1,
       "  - resource.xml line 2: <price> \"10.5\" is read as 10\n"},
      {"a price in full-width digits",
       [](const std::string& d) { ReplaceIn(d + "/resource.xml", "<price>10", "<price>\xEF\xBC\x91\xEF\xBC\x90"); },
       0, "", 1,
       "  - resource.xml line 2: <price> \"\xEF\xBC\x91\xEF\xBC\x90\" is read as 0: full-width digits are not read; write ASCII digits\n"},
      {"a negative price",
       [](const std::string& d) { ReplaceIn(d + "/resource.xml", "<price>10", "<price>-10"); }, 0, "", 1,
       "  - resource.xml line 2: <price> is negative (-10): selling costs money and buying earns it\n"},
      {"a price key in capitals",
       [](const std::string& d) { ReplaceIn(d + "/resource.xml", "<price>10</price>", "<Price>10</Price>"); }, 0,
       "", 1, "  - resource.xml line 2: <Price> is not read: keys are case-sensitive; write <price>\n"},
      {"a good without its price, which it takes from the good before",
       [](const std::string& d) {
         // The new good comes last, so the one before it has the price 10 to hand on. It uses a
         // picture that exists, which leaves the price as the only thing missing. The comparison
         // with the JSON report then looks for stone at 10 as well.
         ReplaceIn(d + "/resource.xml", "</resources>",
                   "<resource><name>stone</name><img>wood.png</img></resource></resources>");
       },
       0, "", 1,
       "  - resource.xml line 2: <price> is missing; the game uses 10, as the definition before it\n"},
      {"an income money with thousands separators",
       [](const std::string& d) { ReplaceIn(d + "/building.xml", "<incomemoney>1", "<incomemoney>5,000"); }, 0,
       "", 1, "  - building.xml line 2: <incomemoney> \"5,000\" is read as 5\n"},
      // libxml2's reasons in the player's words, with line and column.
      {"a catalogue cut short",
       [](const std::string& d) { ReplaceIn(d + "/building.xml", "</buildings>", ""); }, 1,
       "the file ends before <buildings> (line 2) is closed", 1,
       "  - building.xml: cannot be read: line 3, column 1: the file ends before <buildings> (line 2) is closed\n"},
      {"mismatched tags",
       [](const std::string& d) { ReplaceIn(d + "/building.xml", "</name>", "</nam>"); }, 1,
       "the end tag </nam> does not match the start tag <name> on line 2", 1,
       ": the end tag </nam> does not match the start tag <name> on line 2\n"},
      {"an undefined entity",
       [](const std::string& d) { ReplaceIn(d + "/building.xml", "<name>house", "<name>house&nbsp;"); }, 1,
       "the entity &nbsp; is not defined (write & itself as &amp;)", 1,
       ": the entity &nbsp; is not defined (write & itself as &amp;)\n"},
      {"Shift-JIS bytes under a UTF-8 declaration",
       [](const std::string& d) { ReplaceIn(d + "/resource.xml", "\xE6\x9C\xA8", "\x96\xD8"); }, 1,
       "there are bytes the declared encoding cannot read (0x96 0xD8", 1,
       "  - resource.xml: cannot be read: line 2, column "},
      // Refused before decoding; the game goes on without the picture.
      {"a small PNG declaring 20000 x 20000",
       [](const std::string& d) { WriteFile(d + "/img/side.png", PngDeclaring(20000, 20000)); }, 0,
       "./img/side.png is 20000 x 20000 pixels; pictures are loaded only up to 16384 pixels on a "
       "side",
       1,
       "  - img/side.png is 20000 x 20000 pixels; pictures are loaded only up to 16384 pixels on a "
       "side\n"},
      // The chips and the tabs are needed: without them the map is black and the goods and
      // options tabs (saving and loading) cannot be reached.
      {"no tab sheet", [](const std::string& d) { fs::remove(d + "/img/infochip.png"); }, 1,
       "img/infochip.png does not load: there is no such file", 1,
       "  - img/infochip.png does not load: there is no such file\n"},
      {"a JPEG under the tab sheet's name",
       [](const std::string& d) {
         // The length 11 is given because the text contains zero bytes: without it the string
         // would end at the first one, after four bytes. These are the opening bytes of a JPEG
         // file, and the 500 that follow are filler.
         WriteFile(d + "/img/infochip.png", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11) + std::string(500, '\x11'));
       },
       1, "img/infochip.png does not load: it is not a PNG picture", 1,
       "  - img/infochip.png does not load: it is not a PNG picture\n"},
      {"a tab sheet that does not decode",
       [](const std::string& d) { WriteFile(d + "/img/infochip.png", PngDeclaring(90, 20)); }, 1,
       "img/infochip.png does not load: it is a damaged PNG picture (libpng: IHDR: CRC error)", 1,
       "  - img/infochip.png does not load: it is a damaged PNG picture (libpng: IHDR: CRC error)\n"},
      {"a chip sheet that does not decode",
       [](const std::string& d) { WriteFile(d + "/img/Chip.png", PngDeclaring(128, 48)); }, 1,
       "img/Chip.png does not load: it is a damaged PNG picture (libpng: IHDR: CRC error)", 1,
       "  - img/Chip.png does not load: it is a damaged PNG picture (libpng: IHDR: CRC error)\n"},
      // A catalogue's picture names stay inside img/: the file outside is never opened.
      {"a picture name leading up out of img",
       [](const std::string& d) { ReplaceIn(d + "/resource.xml", "<img>wood.png", "<img>../config.txt"); },
       1, "./resource.xml: the picture name \"../config.txt\" points outside the img folder", 1,
       ": the picture name \"../config.txt\" points outside the img folder\n"},
      {"a picture name leading up from a sub-folder",
       [](const std::string& d) { ReplaceIn(d + "/building.xml", "<img>house.png", "<img>sub/../../x.png"); },
       1, "./building.xml: the picture name \"sub/../../x.png\" points outside the img folder", 1,
       ": the picture name \"sub/../../x.png\" points outside the img folder\n"},
      {"an absolute picture name",
       [](const std::string& d) { ReplaceIn(d + "/building.xml", "<thumb>house_s.png", "<thumb>/etc/passwd"); },
       1, "./building.xml: the picture name \"/etc/passwd\" points outside the img folder", 1,
       ": the picture name \"/etc/passwd\" points outside the img folder\n"},
      // libxml2 would take a minute over an element with 100 000 attributes.
      {"a catalogue element with 100 000 attributes",
       [](const std::string& d) { ReplaceIn(d + "/building.xml", "<buildings>", "<buildings" + ManyAttributes(100000) + ">"); },
       1, "./building.xml: an element has more than 64 attributes", 1,
       "  - building.xml: cannot be read: an element has more than 64 attributes\n"},
      {"a save element with 100 000 attributes",
       [](const std::string& d) { WriteFile(d + "/town.sav", "<root" + ManyAttributes(100000) + "><money>1</money></root>"); },
       0, "town.sav: an element has more than 64 attributes", 1,
       "an element has more than 64 attributes\n", "--data . town.sav"},
      // Special files in a file's place: never waited on or read on and on.
      {"a FIFO named config.txt", [](const std::string& d) { MakeFifo(d + "/config.txt"); }, 1,
       "config.txt is not a regular file", 1, "config.txt is not a regular file\n"},
      {"config.txt a link to /dev/zero",
       [](const std::string& d) { MakeLink("/dev/zero", d + "/config.txt"); }, 1,
       "config.txt is not a regular file", 1, "config.txt is not a regular file\n"},
      {"a FIFO named resource.xml", [](const std::string& d) { MakeFifo(d + "/resource.xml"); }, 1,
       "./resource.xml: it is not a regular file", 1,
       "  - resource.xml: cannot be read: it is not a regular file\n"},
      {"building.xml a link to /dev/urandom",
       [](const std::string& d) { MakeLink("/dev/urandom", d + "/building.xml"); }, 1,
       "./building.xml: it is not a regular file", 1,
       "  - building.xml: cannot be read: it is not a regular file\n"},
      {"a FIFO named as the tab sheet", [](const std::string& d) { MakeFifo(d + "/img/infochip.png"); },
       1, "img/infochip.png does not load: it is not a regular file", 1,
       "  - img/infochip.png does not load: it is not a regular file\n"},
      {"a FIFO named as a building's strip", [](const std::string& d) { MakeFifo(d + "/img/house.png"); },
       0, "img/house.png does not load: it is not a regular file", 1,
       "  - img/house.png does not load: it is not a regular file\n"},
      {"a FIFO given as a save", [](const std::string& d) { MakeFifo(d + "/town.sav"); }, 0,
       "town.sav: it is not a regular file", 1,
       "  - town.sav: cannot be loaded: it is not a regular file\n", "--data . town.sav"},
      // A link to a regular file is read as the file.
      {"config.txt a link to a regular file",
       [](const std::string& d) {
         // The rename must come before the link. MakeLink removes whatever has the name
         // config.txt, which would otherwise be the only copy of the settings.
         fs::rename(d + "/config.txt", d + "/real-config.txt");
         MakeLink("real-config.txt", d + "/config.txt");
       },
       0, "", 0, "\nNo problems found.\n"},
      {"a catalogue past the size cap",
       [](const std::string& d) { Append(d + "/resource.xml", "<!--" + std::string(16 << 20, '-') + "-->"); },
       1, "./resource.xml: the file is too large (the limit is 16 MB)", 1,
       "  - resource.xml: cannot be read: the file is too large (the limit is 16 MB)\n"},
      {"a save past the size cap",
       [](const std::string& d) { WriteFile(d + "/town.sav", "<root>" + std::string(16 << 20, ' ') + "</root>"); },
       0, "town.sav: the file is too large (the limit is 16 MB)", 1,
       "town.sav: cannot be loaded: the file is too large (the limit is 16 MB)\n", "--data . town.sav"},
      {"4 097 goods",
       [](const std::string& d) { ReplaceIn(d + "/resource.xml", "<resources>", "<resources>" + Repeated("<resource><name>g</name></resource>", 4096)); },
       1, "./resource.xml: <resources> has 4097 entries, more than the 4096 allowed", 1,
       "  - resource.xml: <resources> has 4097 entries, more than the 4096 allowed\n"},
      {"4 097 building types",
       [](const std::string& d) { ReplaceIn(d + "/building.xml", "<buildings>", "<buildings>" + Repeated("<building><name>b</name></building>", 4096)); },
       1, "./building.xml: <buildings> has 4097 entries, more than the 4096 allowed", 1,
       "  - building.xml: <buildings> has 4097 entries, more than the 4096 allowed\n"},
      {"a save of 100 001 buildings",
       [](const std::string& d) { WriteFile(d + "/town.sav", "<root><buildings>" + Repeated("<building/>", 100001) + "</buildings></root>"); },
       0, "town.sav: <buildings> has 100001 entries, more than the 100000 allowed", 1,
       "town.sav: cannot be loaded: <buildings> has 100001 entries, more than the 100000 allowed\n",
       "--data . town.sav"},
      {"a folder named config.txt", [](const std::string& d) { MakeFolder(d + "/config.txt"); }, 1,
       "config.txt is a folder", 1, "  - config.txt is a folder\n"},
      {"a folder named resource.xml", [](const std::string& d) { MakeFolder(d + "/resource.xml"); },
       1, "./resource.xml: it is a folder, not a file", 1,
       "  - resource.xml: cannot be read: it is a folder, not a file\n"},
      {"a folder named building.xml", [](const std::string& d) { MakeFolder(d + "/building.xml"); },
       1, "./building.xml: it is a folder, not a file", 1,
       "  - building.xml: cannot be read: it is a folder, not a file\n"},
      // A save that cannot be loaded at start-up is reported and a new game starts.
      {"a folder given as a save", [](const std::string& d) { fs::create_directory(d + "/town.sav"); },
       0, "town.sav: it is a folder, not a file", 1,
       "  - town.sav: cannot be loaded: it is a folder, not a file\n", "--data . town.sav"},
      {"the catalogues beside a Config.txt, with --data",
       [](const std::string& d) { fs::rename(d + "/config.txt", d + "/Config.txt"); }, 1,
       "the folder . has no config.txt (it has Config.txt, but names are case-sensitive)", 1,
       "  - the folder . has no config.txt (it has Config.txt, but names are case-sensitive)\n"},
      // The current folder holds content being made: it is read, not the shipped content.
      {"the catalogues beside a Config.txt, in the current folder",
       [](const std::string& d) { fs::rename(d + "/config.txt", d + "/Config.txt"); }, 1,
       "the folder . has no config.txt (it has Config.txt, but names are case-sensitive)", 1,
       "  - the folder . has no config.txt (it has Config.txt, but names are case-sensitive)\n",
       ""},
      {"only a building.xml in the current folder",
       [](const std::string& d) {
         // What is left is building.xml alone. Together with the empty args this tests that one
         // catalogue is enough for the current folder to be taken as the content folder.
         for (const char* name : {"config.txt", "resource.xml"}) fs::remove(d + "/" + name);
         // fs::remove takes only an empty folder, so the folder with its pictures needs
         // remove_all.
         fs::remove_all(d + "/img");
       },
       1, "the folder . has no config.txt", 1, "  - the folder . has no config.txt\n", ""},
  };
  // Numbers the case folders, as the descriptions contain spaces and slashes and would make poor
  // folder names.
  int index = 0;
  for (const BadFile& c : cases) {
    // Adds the description to each failure in this round, also to those raised inside the helpers,
    // where the row could not be told otherwise.
    SCOPED_TRACE(c.what);
    const std::string dir = good + "/cases/" + std::to_string(index++);
    // Also makes the cases folder above it in the first round.
    fs::create_directories(dir);
    // The case folders lie inside the good folder, so the four parts are copied by name. Copying
    // the whole folder would take the earlier cases along and try to copy the new folder into
    // itself. The recursive option matters for img alone.
    for (const char* part : {"config.txt", "resource.xml", "building.xml", "img"})
      fs::copy(good + "/" + part, dir + "/" + part, fs::copy_options::recursive);
    // If a replacement finds nothing, only the spoiling ends. The runs below still take place, on
    // content that may be good, so the first failure reported for a case is the one to read.
    c.spoil(dir);

    // --frames 1 makes a game that does start end by itself, so the cases expecting code 0 finish
    // as the refused ones do. The space in front keeps the options apart from the folder or save
    // in args.
    const GameRun start = RunGameOn(dir, c.args + " --headless --frames 1");
    EXPECT_EQ(start.exitCode, c.startCode) << start.err;
    // With no expected text stderr is not searched; it is only shown if the exit code is wrong.
    if (!c.startText.empty()) {
      EXPECT_NE(start.err.find(c.startText), std::string::npos) << start.err;
    }

    // Run on the same spoiled folder after the start, so both verdicts are about the same content.
    const GameRun check = RunGameOn(dir, "--check " + c.args);
    EXPECT_EQ(check.exitCode, c.checkCode) << check.err;
    EXPECT_NE(check.out.find(c.checkText), std::string::npos) << check.out;
    // Reads the catalogues in the test's own process, special files included: a loader that waited
    // on a FIFO would stop the test right here.
    ExpectCheckReadsAsTheGame(dir, c.args);
  }
}

// Buying with less money than one unit costs, or selling from a stock below one unit, is refused
// outright; the game stays as the save left it.
TEST(BadFiles, TradingFromASaveBelowZeroLeavesTheGameUnchanged) {
  // Content of its own, from which only the goods are taken; the saves are written beside them.
  const std::string dir = MakeContent();
  std::string error;
  // GoodsOf turns the loaded types into the game's goods. A load that fails leaves its reason in
  // `error`, and the next line stops the test on it.
  g_goods = GoodsOf(ValueOr(LoadResourceTypes(dir, kNoImages), &error));
  ASSERT_EQ(error, "");
  // The trades below name the good by index 0, so there must be exactly this one.
  ASSERT_EQ(g_goods.size(), 1u);
  // The fixture's price is 10, at which 19 money would cover one unit. At 20 it is one short,
  // which makes it the closest case on the buying side.
  g_goods[0].type->price = 20;
  // The list is global, so types loaded by another test would still be in it. The saves here
  // contain no buildings and need none.
  g_buildingTypes.clear();
  // Comes after the goods and types are in place and before the first save is loaded over it.
  SetStartingState();
  // The stock is kept as text because it goes into the save exactly as written; "-3.5" is thus not
  // reformatted on the way.
  struct TradeCase {
    const char* what;
    int money;
    const char* stock;
    bool buy;
    int quantity;
  };
  // In each row just one thing stands in the way: the buyers have 7 in stock but too little money,
  // the sellers 500 money but a stock below zero. A quantity cut down to what -100 money covers
  // would be -100 / 20 = -5, a purchase that pays out, so 10, 5 and 1 try amounts above, at and
  // below that size.
  const TradeCase cases[] = {
      {"buy 10 with -100 money", -100, "7", true, 10},
      {"buy 5 with -100 money", -100, "7", true, 5},
      {"buy 1 with -100 money", -100, "7", true, 1},
      {"buy 10 with 19 money", 19, "7", true, 10},
      {"sell 10 of a stock of -3.5", 500, "-3.5", false, 10},
      {"sell 1 of a stock of -3.5", 500, "-3.5", false, 1},
  };
  for (const TradeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The same save is written anew for each row and holds only money, stage and the one good, so
    // each trade starts from the row's own numbers.
    WriteFile(dir + "/poor.sav", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root><money>" +
                                     std::to_string(c.money) + "</money><stage>0</stage>"
                                     "<resources><resource><type>" + kGoodWood + "</type><amount>" +
                                     c.stock + "</amount></resource></resources></root>\n");
    ASSERT_TRUE(Succeeds(LoadSaveFile(dir + "/poor.sav"), &error)) << error;
    // Taken from the loaded game rather than from the row's text, so that the comparison after the
    // trade is between two values of the same kind and can be exact.
    const double stock = g_goods[0].stock;
    if (c.buy)
      BuyResource(g_town, 0, c.quantity);
    else
      SellResource(g_town, 0, c.quantity);
    // Compared with the row's own figure, so this also shows that the negative amount was loaded
    // as written and not raised to zero.
    EXPECT_EQ(g_money, c.money);
    // Exact equality of doubles is right here: a refused trade does no arithmetic on the stock, so
    // not even a rounding difference may appear.
    EXPECT_EQ(g_goods[0].stock, stock);
  }
  // The goods are global; emptying them keeps wood at the changed price of 20 out of the tests
  // that run later in this program.
  g_goods.clear();
}

}  // namespace
