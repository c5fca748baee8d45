// What the catalogue loaders say while they read: every value read otherwise than written is
// named with its line and the value the game uses, and collecting the notes changes no value.
#include <gtest/gtest.h>

#include <sstream>

#include "data/building_loader.h"
#include "data/resource_loader.h"
#include "data/xml_file.h"
#include "fake_images.h"
#include "support/language.h"

namespace {

// Gives null after reporting a failed parse, so each test asserts the tree before using it.
std::shared_ptr<XMLNodes> Parse(const std::string& text) {
  auto root = ParseXMLText(text);
  EXPECT_TRUE(root) << root.problem();
  return root ? *root : nullptr;
}

// Puts the kind in front of each note's text and keeps the order in which the notes were found, so
// the comparisons below check severity, wording and order together.
std::vector<std::string> Lines(const CatalogueNotes& notes) {
  std::vector<std::string> lines;
  for (const CatalogueNote& note : notes.found)
    lines.push_back((note.kind == NoteKind::kProblem   ? "problem: "
                     : note.kind == NoteKind::kWarning ? "warning: "
                                                       : "remark: ") +
                    NoteLine(notes.file, note));
  return lines;
}

// The definition's keys stand on line 3, a comment or text put before them on line 3 too.
std::string Catalogue(const std::string& root, const std::string& definition) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">\n" + definition + "\n</" +
         root + ">\n";
}

TEST(CatalogueNotes, EachPriceReadOtherwiseThanWrittenIsNamed) {
  ScopedLanguage english("en");
  struct PriceCase {
    std::string definitions;
    int price;  // of the last good, as the game reads it
    std::vector<std::string> notes;
  };
  auto good = [](const std::string& keys) { return "<resource><name>wood</name>" + keys + "</resource>"; };
  auto readAs = [](const std::string& written, const std::string& read) {
    return "warning: resource.xml line 3: <price> \"" + written + "\" is read as " + read;
  };
  // Reading stops at the first character that cannot belong to a whole number: "5,000" gives 5 and
  // "2.5e3" gives 2, not 2500. Surrounding white space and a plus sign lose nothing and bring no
  // note. A number too large is held at 2147483647, the largest 32-bit int. A negative price is
  // read just as written, and its warning is about the effect. A misspelt or unknown key leaves
  // the price at 0.
  const PriceCase cases[] = {
      {good("<price>10</price>"), 10, {}},
      {good("<price> 10\n</price>"), 10, {}},
      {good("<price>+10</price>"), 10, {}},
      {good("<price>10.5</price>"), 10, {readAs("10.5", "10")}},
      {good("<price>5,000</price>"), 5, {readAs("5,000", "5")}},
      {good("<price>2.5e3</price>"), 2, {readAs("2.5e3", "2")}},
      {good("<price>ten</price>"), 0, {readAs("ten", "0")}},
      {good("<price>inf</price>"), 0, {readAs("inf", "0")}},
      {good("<price>99999999999</price>"), 2147483647, {readAs("99999999999", "2147483647")}},
      {good("<price>\xEF\xBC\x91\xEF\xBC\x90</price>"), 0,
       {readAs("\xEF\xBC\x91\xEF\xBC\x90", "0") + ": full-width digits are not read; write ASCII digits"}},
      {good("<price>-5</price>"), -5,
       {"warning: resource.xml line 3: <price> is negative (-5): selling costs money and buying earns it"}},
      {good("<Price>10</Price>"), 0,
       {"warning: resource.xml line 3: <Price> is not read: keys are case-sensitive; write <price>"}},
      {good("<cost>10</cost>"), 0,
       {"warning: resource.xml line 3: <cost> is not a key the game reads; it is passed over"}},
      {"<!-- old -->" + good("<price>7</price>"), 7,
       {"remark: resource.xml line 3: a comment is not a definition; it is passed over"}},
      {"<?editor keep?>" + good("<price>7</price>"), 7,
       {"remark: resource.xml line 3: the processing instruction <?editor?> is not a definition; it is passed over"}},
      {"stray" + good("<price>7</price>"), 7,
       {"warning: resource.xml line 3: the text \"stray\" between definitions is not a definition; it is passed over"}},
      {"<resource><name>a\xE3\x80\x9C" "b</name></resource>", 0,
       {"problem: resource.xml line 3: the name \"a\xE3\x80\x9C" "b\" does not come back the same from a save: "
        "\xE3\x80\x9C (U+301C) becomes \xEF\xBD\x9E (U+FF5E) through Shift_JIS (CP932)"}},
  };
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(c.definitions);
    const auto root = Parse(Catalogue("resources", c.definitions));
    ASSERT_TRUE(root);
    // The collector is new for each case, since notes are appended to it; the name given here is
    // the file name that appears in the messages.
    CatalogueNotes notes{"resource.xml", {}};
    const auto noted = ResourceTypesFromTree(*root, ".", ResetFakeImages(), nullptr, &notes);
    // The same tree is read again without a collector, and both passes must give the same price:
    // taking notes may not change what is read. The fake images are reset before each pass so that
    // both start alike.
    const auto plain = ResourceTypesFromTree(*root, ".", ResetFakeImages());
    EXPECT_EQ(Lines(notes), c.notes);
    // One good comes out of every case. The comment, processing instruction and stray text add no
    // entry, and the good whose name draws a problem note is still in the list.
    ASSERT_EQ(noted.size(), 1u);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(noted[0]->price, c.price);
    EXPECT_EQ(plain[0]->price, c.price);
  }
}

TEST(CatalogueNotes, EachBuildingValueReadOtherwiseThanWrittenIsNamed) {
  ScopedLanguage english("en");
  const std::vector<std::shared_ptr<ResourceType>> wood = {std::make_shared<ResourceType>("wood", -1, 5)};
  struct BuildingCase {
    std::string keys;
    std::string read;  // x y buildable income, as the game reads them
    std::vector<std::string> notes;
  };
  // The number before the slash is all that is read of "1/2", so the income is 1 and not 0.5. The
  // <amount> key is passed over, which leaves that income at 0. In the last case <X> is not <x>,
  // so the width stays 0 and the size check then adds its own problem after the warning.
  const BuildingCase cases[] = {
      {"<x>2</x><y>1</y><buildable>1</buildable>"
       "<incomeresource><name>wood</name><income>-0.5</income></incomeresource>",
       "2 1 1 -0.5", {}},
      {"<x>2.5</x><y>1</y>", "2 1 0 -", {"warning: building.xml line 3: <x> \"2.5\" is read as 2"}},
      {"<x>2</x><y>1</y><buildable>true</buildable>", "2 1 0 -",
       {"warning: building.xml line 3: <buildable> \"true\" is read as 0 (no); write 1 or 0"}},
      {"<x>2</x><y>1</y><incomeresource><name>wood</name><income>1/2</income></incomeresource>",
       "2 1 0 1", {"warning: building.xml line 3: <income> \"1/2\" is read as 1"}},
      {"<x>2</x><y>1</y><incomeresource><name>wood</name><amount>3</amount></incomeresource>",
       "2 1 0 0", {"warning: building.xml line 3: <amount> is not a key the game reads; it is passed over"}},
      // The width is never read, so the type cannot stand: a warning and the problem it leads to.
      {"<X>2</X><y>1</y>", "0 1 0 -",
       {"warning: building.xml line 3: <X> is not read: keys are case-sensitive; write <x>",
        "problem: building.xml line 3: building 0 \"hut\": the size 0 x 1 is outside 1 to 40"}},
  };
  for (const BuildingCase& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto root = Parse(Catalogue("buildings", "<building><name>hut</name>" + c.keys + "</building>"));
    ASSERT_TRUE(root);
    CatalogueNotes notes{"building.xml", {}};
    // The second pass has no collector and must read the same values; it adds nothing to the notes
    // compared after the loop. The cast is needed because a braced list in a range-for must have
    // elements of one type, and a bare nullptr has another.
    for (CatalogueNotes* collect : {&notes, static_cast<CatalogueNotes*>(nullptr)}) {
      const auto types = BuildingTypesFromTree(*root, ".", wood, ResetFakeImages(), nullptr, collect);
      ASSERT_EQ(types.size(), 1u);
      const BuildingType& t = *types[0];
      std::ostringstream read;
      // The stream prints the bool as 1 or 0, which is the form of the third field in the expected
      // text.
      read << t.x << ' ' << t.y << ' ' << t.buildable << ' ';
      // A dash marks a type with no income entry at all, to tell it apart from an entry whose
      // amount is 0.
      if (t.incomeResources.empty()) read << '-';
      else read << t.incomeResources[0].amount;
      EXPECT_EQ(read.str(), c.read);
    }
    EXPECT_EQ(Lines(notes), c.notes);
  }
}

// The loaders refuse a name a save would change, naming the line and the character, so that no
// save can fail for it later.
TEST(CatalogueNotes, ANameASaveWouldChangeIsRefusedAtItsLine) {
  ScopedLanguage english("en");
  for (const char* name : {"\xE2\x80\x96", "\xE2\x88\x92", "\xC2\xA2", "\xC2\xA3", "\xC2\xAC",
                           "\xC2\xA5", "\xE2\x80\xBE", "\xE2\x80\x94"}) {  // ‖ − ¢ £ ¬ ¥ ‾ —
    SCOPED_TRACE(name);
    const auto root = Parse(Catalogue("buildings", std::string("<building>\n<name>x") + name + "</name></building>"));
    ASSERT_TRUE(root);
    std::string refused;
    // The returned list is ignored here; the refusal is read from the string passed in, and it
    // starts with the line number, without a file name.
    BuildingTypesFromTree(*root, ".", {}, ResetFakeImages(), &refused);
    // Calling rfind with position 0 finds a match only at the very start, so this tests for a
    // prefix. The comparison ends at "(U+", which leaves the code point and the replacement
    // character unchecked.
    EXPECT_EQ(refused.rfind("line 4: the name \"x" + std::string(name) + "\" does not come back the same from a save: " + name + " (U+", 0), 0u) << refused;
  }
}

}  // namespace
