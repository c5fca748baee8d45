// Writing trees as Shift-JIS XML: the bytes written, round trips, and saves that must fail
// without touching an existing file.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/succeeds.h"
#include "data/xml_file.h"
#include "support/test_paths.h"

namespace {

// An empty text still adds a text child, so Leaf(name, "") is not the same tree as an element
// without children: the first cannot be saved, the second can.
std::shared_ptr<XMLNodes> Leaf(const std::string& name, const std::string& text) {
  auto element = MakeXMLElement(name);
  element->AppendChildren({MakeXMLText(text)});
  return element;
}

std::shared_ptr<XMLNodes> Parent(const std::string& name,
                                 std::vector<std::shared_ptr<XMLNodes>> children) {
  auto element = MakeXMLElement(name);
  element->AppendChildren(std::move(children));
  return element;
}

// Saved files are compared byte for byte, so this must match the writer's spelling, quotes and
// line end exactly.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"SHIFT_JIS\"?>\n";

// Counts folders as well as files, without going into them. The tests use it to notice a temporary
// file left beside the target.
int FilesIn(const std::string& dir) {
  int count = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir)) ++count;
  return count;
}

TEST(XmlWrite, WritesTheDeclarationAndTheTreeWithNothingBetweenElements) {
  std::string path = ScratchDir() + "/a.sav";
  ASSERT_TRUE(SaveXMLFile(Parent("root", {Leaf("money", "15000"), MakeXMLElement("none")}), path));
  EXPECT_EQ(ReadFile(path), kDeclaration + "<root><money>15000</money><none/></root>\n");
}

TEST(XmlWrite, FirstChildWithTextIsTheWholeContent) {
  std::string path = ScratchDir() + "/a.xml";
  // The text 7 comes first, so it becomes all of v's content and the element after it is dropped
  // without the save failing.
  auto node = Parent("v", {MakeXMLText("7"), MakeXMLElement("ignored")});
  ASSERT_TRUE(SaveXMLFile(Parent("r", {node}), path));
  EXPECT_EQ(ReadFile(path), kDeclaration + "<r><v>7</v></r>\n");
}

TEST(XmlWrite, MarkupCharactersRoundTrip) {
  std::string dir = ScratchDir();
  // Each part can be lost in its own way: a bare "]]>" is not allowed in text, a parser turns a
  // raw CR LF into LF alone, so the CR has to be written as a reference, and the trailing blanks
  // must not be trimmed.
  const std::string value = "a&b<c>d]]>e\"f'g\r\nh\ti  ";
  ASSERT_TRUE(SaveXMLFile(Parent("r", {Leaf("v", value)}), dir + "/a.xml"));
  auto back = ValueOr(LoadXMLFile(dir + "/a.xml"));
  ASSERT_TRUE(back);
  EXPECT_EQ(ElementValue(*back->GetChildren()[0]), value);
}

TEST(XmlWrite, TextIsWrittenAsCp932AndReadsBackTheSame) {
  std::string dir = ScratchDir();
  // ① ㍾ ～ ⅰ(0xFA40) 表 ソ 木, and an element named 木材
  const std::string text = "①㍾～ⅰ表ソ木";
  const std::string name = "木材";
  // The second byte of both 表 (95 5C) and ソ (83 5C) equals an ASCII backslash, so code that
  // handled the text byte by byte could damage them.
  const std::string textBytes = "\x87\x40\x87\x8d\x81\x60\xfa\x40\x95\x5c\x83\x5c\x96\xd8";
  const std::string nameBytes = "\x96\xd8\x8d\xde";
  ASSERT_TRUE(SaveXMLFile(Parent("root", {Leaf(name, text)}), dir + "/a.sav"));
  // The bytes are checked before the reading back, since a writer and a reader that shared one
  // mistake would still agree with each other.
  EXPECT_EQ(ReadFile(dir + "/a.sav"),
            kDeclaration + "<root><" + nameBytes + ">" + textBytes + "</" + nameBytes + "></root>\n");
  auto back = ValueOr(LoadXMLFile(dir + "/a.sav"));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->GetChildren().size(), 1u);
  EXPECT_EQ(back->GetChildren()[0]->GetName(), name);
  EXPECT_EQ(ElementValue(*back->GetChildren()[0]), text);
}

TEST(XmlWrite, NodeWithoutChildrenReadsBackEmpty) {
  std::string dir = ScratchDir();
  ASSERT_TRUE(SaveXMLFile(MakeXMLElement("root"), dir + "/a.xml"));
  auto back = ValueOr(LoadXMLFile(dir + "/a.xml"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetName(), "root");
  EXPECT_TRUE(back->GetChildren().empty());
}

TEST(XmlWrite, UnwritableTreesFailAndLeaveTheExistingFileWhole) {
  struct Case {
    const char* label;
    std::shared_ptr<XMLNodes> tree;
  };
  // The trees fail at different depths and stages: no root, a null child, a bad name, a text that
  // cannot be converted. In "bad name deep down" the element a is valid and comes first, so the
  // failure is met only after part of the tree has passed.
  const std::vector<Case> cases = {
      {"empty first text asks for an element named #text", Parent("r", {Leaf("type", "")})},
      {"name starting with a digit", Parent("r", {Leaf("1st", "x")})},
      {"name with a space", Parent("r", {Leaf("a b", "x")})},
      {"name with a colon", Parent("r", {Leaf("a:b", "x")})},
      {"empty name", Parent("r", {Leaf("", "x")})},
      {"name that is not UTF-8", Parent("r", {Leaf("\x81", "x")})},
      {"text that is not UTF-8", Parent("r", {Leaf("v", "ok\x81")})},
      {"name CP932 cannot hold", Parent("r", {Leaf("été", "x")})},
      {"text CP932 cannot hold", Parent("r", {Leaf("v", "村\U0001F600")})},
      {"control character in text", Parent("r", {Leaf("v", "a\x01")})},
      {"bad name deep down", Parent("r", {Leaf("a", "1"), Parent("b", {Leaf("c d", "2")})})},
      {"null child", Parent("r", {nullptr})},
      {"no tree at all", nullptr},
  };
  std::string dir = ScratchDir();
  const std::string old = kDeclaration + "<root><money>99</money></root>\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Written anew for each case, so damage done by one tree cannot show up as the failure of the
    // next.
    WriteFile(dir + "/game.sav", old);
    EXPECT_FALSE(SaveXMLFile(c.tree, dir + "/game.sav"));
    EXPECT_EQ(ReadFile(dir + "/game.sav"), old);
    EXPECT_EQ(FilesIn(dir), 1);  // no temporary file left behind
    // The same tree goes to a path where nothing exists yet: a failed save must not create the
    // file either.
    EXPECT_FALSE(SaveXMLFile(c.tree, dir + "/new.sav"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/new.sav"));
  }
}

TEST(XmlWrite, ReplacesAnExistingFileWholeAndFailsCleanlyWhereItCannotWrite) {
  std::string dir = ScratchDir();
  // The old content is far longer than the new document, so writing over it without cutting it off
  // would leave a tail of x characters.
  WriteFile(dir + "/game.sav", std::string(5000, 'x'));
  ASSERT_TRUE(SaveXMLFile(Leaf("root", "1"), dir + "/game.sav"));
  EXPECT_EQ(ReadFile(dir + "/game.sav"), kDeclaration + "<root>1</root>\n");
  EXPECT_EQ(FilesIn(dir), 1);

  // Missing folders are not created on the way; the final count of 2, game.sav and taken, would
  // show it in this folder.
  EXPECT_FALSE(SaveXMLFile(Leaf("root", "1"), dir + "/no/such/folder/game.sav"));
  std::filesystem::create_directory(dir + "/taken");
  EXPECT_FALSE(SaveXMLFile(Leaf("root", "1"), dir + "/taken"));  // a folder is in the way
  EXPECT_TRUE(std::filesystem::is_directory(dir + "/taken"));
  EXPECT_EQ(FilesIn(dir), 2);
}

TEST(XmlWrite, ATargetOfTheLongestNameAFolderHoldsIsWrittenAndReplaced) {
  std::string dir = ScratchDir();
  // 251 letters and the 4 of ".sav" make 255. The target leaves no room for a longer name, so a
  // temporary file named by adding a suffix to it could not be created.
  const std::string path = dir + "/" + std::string(251, 'n') + ".sav";  // 255 bytes, NAME_MAX
  // The first round creates the file and the second replaces it, as both paths need a temporary
  // name that fits.
  for (const char* money : {"1", "2"}) {
    ASSERT_TRUE(SaveXMLFile(Leaf("root", money), path)) << money;
    EXPECT_EQ(ReadFile(path), kDeclaration + "<root>" + money + "</root>\n");
    EXPECT_EQ(FilesIn(dir), 1);
  }
  // A name relative to the working folder writes its temporary file there too.
  const std::filesystem::path before = std::filesystem::current_path();
  // The working folder belongs to the whole process, so it is put back before anything else is
  // checked. The save in between uses EXPECT, because a failing ASSERT would leave the test
  // without restoring it.
  std::filesystem::current_path(dir);
  EXPECT_TRUE(SaveXMLFile(Leaf("root", "3"), "here.sav"));
  std::filesystem::current_path(before);
  EXPECT_EQ(ReadFile(dir + "/here.sav"), kDeclaration + "<root>3</root>\n");
  EXPECT_EQ(FilesIn(dir), 2);
}

TEST(XmlWrite, SurvivesSaveAndLoadTellsWhichTextsComeBack) {
  EXPECT_TRUE(SurvivesSaveAndLoad("木"));
  EXPECT_TRUE(SurvivesSaveAndLoad("①～ⅰ"));
  // Read from the NEC-chosen IBM code 0xED40, written back as the IBM code 0xFA5C: the same text.
  EXPECT_TRUE(SurvivesSaveAndLoad("纊"));
  // An empty text cannot be written at all, while a blank one is written but dropped by the
  // reading; neither comes back.
  EXPECT_FALSE(SurvivesSaveAndLoad(""));
  EXPECT_FALSE(SurvivesSaveAndLoad("  "));
  EXPECT_FALSE(SurvivesSaveAndLoad("\xe6\x9c"));  // half a character
  EXPECT_FALSE(SurvivesSaveAndLoad("\U0001F600"));  // no CP932 form
  // XML 1.0 has no way to hold this control character, not even as a character reference.
  EXPECT_FALSE(SurvivesSaveAndLoad("a\x02"));
}

}  // namespace

namespace {

std::shared_ptr<XMLNodes> Element(const std::string& name,
                                  std::vector<std::shared_ptr<XMLNodes>> children = {}) {
  auto element = MakeXMLElement(name);
  element->AppendChildren(std::move(children));
  return element;
}

// Compares names, texts and children in order, all the way down. A node's line is left out, so a
// tree built in memory can equal one read from bytes.
bool SameTree(const XMLNodes& a, const XMLNodes& b) {
  if (a.Name() != b.Name() || a.Text() != b.Text() || a.Children().size() != b.Children().size())
    return false;
  // The child counts are already known to be equal here, so one index is valid in both lists.
  for (std::size_t i = 0; i < a.Children().size(); ++i)
    if (!SameTree(*a.Children()[i], *b.Children()[i])) return false;
  return true;
}

// Where the bytes are said to hold the tree, the full reading gives that very tree; trees the
// reading would change are never said to be held.
TEST(XmlWrite, BytesHoldTheirTreeExactlyWhenTheReadingGivesItBack) {
  struct Case {
    const char* what;
    std::shared_ptr<XMLNodes> tree;
    bool held;
  };
  const std::vector<Case> cases = {
      {"a save's shape", Element("root", {Element("money", {MakeXMLText("15000")}),
                                          Element("buildings", {Element("building", {
                                              Element("type", {MakeXMLText("民家")}),
                                              Element("x", {MakeXMLText("-3")})})})}),
       true},
      {"markup characters", Element("r", {Element("a", {MakeXMLText("<&>\"'")})}), true},
      {"an empty element", Element("r", {Element("a")}), true},
      {"a blank text, which the reading drops", Element("r", {Element("a", {MakeXMLText("  ")})}),
       false},
      {"two texts side by side, which the reading joins",
       Element("r", {Element("a", {MakeXMLText("x"), MakeXMLText("y")})}), false},
      {"a comment", Element("r", {std::make_shared<XMLNodes>("#comment", "c")}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<std::string> bytes = XMLFileBytes(*c.tree);
    // Even the trees that do not survive must be writable, so that a false answer below comes from
    // comparing and not from a failed save.
    ASSERT_TRUE(bytes);
    EXPECT_EQ(XMLBytesHold(*bytes, *c.tree), c.held);
    std::string why;
    const auto read = ValueOr(ParseXMLText(*bytes), &why);
    ASSERT_TRUE(read) << why;
    // The same expectation is put to the full reading, which ties the answer of XMLBytesHold to
    // what a load really gives.
    EXPECT_EQ(SameTree(*read, *c.tree), c.held);
  }
  // Bytes of another tree, or no XML at all, do not hold it.
  const auto tree = cases[0].tree;
  EXPECT_FALSE(XMLBytesHold(*XMLFileBytes(*cases[1].tree), *tree));
  // Well-formed XML with the same root is not enough: the money is 15001 instead of 15000 and the
  // buildings are absent.
  EXPECT_FALSE(XMLBytesHold("<root><money>15001</money></root>", *tree));
  EXPECT_FALSE(XMLBytesHold("not xml", *tree));
}

}  // namespace
