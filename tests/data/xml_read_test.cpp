// Reading XML files into trees: the shape of the tree, encodings, and files that must not load.
#include <gtest/gtest.h>

#include "support/succeeds.h"
#include "data/xml_file.h"
#include "data/xml_tree_reader.h"
#include "support/language.h"
#include "support/test_paths.h"

namespace {

std::shared_ptr<XMLNodes> LoadText(const std::string& bytes, std::string* error = nullptr) {
  std::string path = ScratchDir() + "/doc.xml";
  WriteFile(path, bytes);
  return ValueOr(LoadXMLFile(path), error);
}

std::vector<std::string> ChildNames(const XMLNodes& node) {
  std::vector<std::string> names;
  for (const auto& child : node.GetChildren()) names.push_back(child->GetName());
  return names;
}

TEST(XmlRead, IndentationLeavesNoWhitespaceNodes) {
  auto root = LoadText("<?xml version=\"1.0\"?>\n<!-- outside -->\n<r>\n  <b>12</b>\n  <c/>\n\t<d>  </d>\n</r>\n");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetName(), "r");
  EXPECT_EQ(root->GetText(), "");
  ASSERT_EQ(ChildNames(*root), (std::vector<std::string>{"b", "c", "d"}));
  auto b = root->GetChildren()[0];
  EXPECT_EQ(b->GetText(), "");
  ASSERT_EQ(b->GetChildren().size(), 1u);
  EXPECT_EQ(b->GetChildren()[0]->GetName(), "#text");
  EXPECT_EQ(b->GetChildren()[0]->GetText(), "12");
  EXPECT_EQ(ElementValue(*b), "12");
  // Empty and whitespace-only elements have no children; their value reads as "".
  for (int i : {1, 2}) {
    auto empty = root->GetChildren()[i];
    EXPECT_TRUE(empty->GetChildren().empty());
    EXPECT_FALSE(HasElementValue(*empty));
    EXPECT_EQ(ElementValue(*empty), "");
  }
}

TEST(XmlRead, OtherNodeKindsKeepTheirDomNamesAndPlaces) {
  auto root = LoadText("<r><a>1</a><!-- note --><![CDATA[x<y&z]]><?tool run fast?><b> keep </b>"
                       "<c>a&amp;b&lt;c&gt;d</c></r>");
  ASSERT_TRUE(root);
  ASSERT_EQ(ChildNames(*root),
            (std::vector<std::string>{"a", "#comment", "#cdata-section", "tool", "b", "c"}));
  auto kids = root->GetChildren();
  EXPECT_EQ(kids[1]->GetText(), " note ");
  EXPECT_TRUE(kids[1]->GetChildren().empty());
  EXPECT_EQ(kids[2]->GetText(), "x<y&z");
  EXPECT_EQ(kids[3]->GetText(), "run fast");
  EXPECT_EQ(ElementValue(*kids[4]), " keep ");  // text around a value is kept as written
  EXPECT_EQ(ElementValue(*kids[5]), "a&b<c>d");
}

TEST(XmlRead, InternalEntityReadsAsIfWrittenInPlace) {
  auto root = LoadText("<!DOCTYPE r [<!ENTITY e \"mid\"><!ENTITY n \"<i>1</i>\">]>"
                       "<r><a>x&e;y</a><b>&n;</b></r>");
  ASSERT_TRUE(root);
  auto a = root->GetChildren()[0];
  ASSERT_EQ(a->GetChildren().size(), 1u);
  EXPECT_EQ(ElementValue(*a), "xmidy");
  auto b = root->GetChildren()[1];
  ASSERT_EQ(ChildNames(*b), (std::vector<std::string>{"i"}));
  EXPECT_EQ(ElementValue(*b->GetChildren()[0]), "1");
}

// ① ㍾ ～ (0x8160) ⅰ (IBM extension 0xFA40) 表 (trail byte 0x5C) 木
const std::string kCp932Sample = "\x87\x40\x87\x8d\x81\x60\xfa\x40\x95\x5c\x96\xd8";
const std::string kSampleText = "①㍾～ⅰ表木";

TEST(XmlRead, EverySpellingOfShiftJisDecodesAsCp932) {
  for (const char* spelling : {"SHIFT_JIS", "Shift_JIS", "shift-jis", "SJIS", "MS_Kanji",
                               "Windows-31J", "CP932"}) {
    SCOPED_TRACE(spelling);
    auto root = LoadText(std::string("<?xml version=\"1.0\" encoding=\"") + spelling + "\"?><r>" +
                         kCp932Sample + "</r>");
    ASSERT_TRUE(root);
    EXPECT_EQ(ElementValue(*root), kSampleText);
  }
}

TEST(XmlRead, Utf8DocumentsReadLikeTheirShiftJisForm) {
  auto utf8 = LoadText("<r>木 ～</r>");
  auto shiftJis = LoadText("<?xml version=\"1.0\" encoding=\"SHIFT_JIS\"?><r>\x96\xd8 \x81\x60</r>");
  ASSERT_TRUE(utf8);
  ASSERT_TRUE(shiftJis);
  EXPECT_EQ(ElementValue(*utf8), "木 ～");
  EXPECT_EQ(ElementValue(*shiftJis), ElementValue(*utf8));
}

struct BadFile {
  const char* label;
  std::string bytes;
};

TEST(XmlRead, FilesThatDoNotLoadGiveAnEmptyPointerAndAReason) {
  ScopedLanguage english("en");  // the reasons as an English-speaking player reads them
  const std::vector<BadFile> cases = {
      {"empty", ""},
      {"unclosed tag", "<r><a>1</a>"},
      {"not xml", "price=12\n"},
      {"two roots", "<a/><b/>"},
      {"text CP932 cannot hold", "<r>\xf0\x9f\x98\x80</r>"},  // U+1F600
      {"name CP932 cannot hold", "<\xc3\xa9t\xc3\xa9>1</\xc3\xa9t\xc3\xa9>"},  // été
      {"invalid Shift-JIS bytes", "<?xml version=\"1.0\" encoding=\"SHIFT_JIS\"?><r>\x81</r>"},
      {"undeclared entity", "<r>&nothing;</r>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    EXPECT_FALSE(LoadText(c.bytes, &error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_FALSE(ValueOr(LoadXMLFile(ScratchDir() + "/missing.xml"), &error));
  EXPECT_EQ(error, "cannot open the file");
}

// libxml2 compares each attribute of an element with every one before it, so 100 000 of them took
// a minute: a document with more than 64 on one element is refused before it is parsed, wherever
// they are written; '=' that makes no attribute does not count.
TEST(XmlRead, AnElementWithMoreThan64AttributesIsRefusedBeforeParsing) {
  ScopedLanguage english("en");
  auto attributes = [](int count, const std::string& equals = "=") {
    std::string written;
    for (int i = 0; i < count; ++i) written += " a" + std::to_string(i) + equals + "'x'";
    return written;
  };
  auto utf16 = [](const std::string& ascii) {
    std::string wide = "\xFF\xFE";
    for (char c : ascii) wide += std::string{c, '\0'};
    return wide;
  };
  struct Case {
    const char* label;
    std::string bytes;
    bool loads;
  };
  const Case cases[] = {
      {"64 attributes", "<r" + attributes(64) + "/>", true},
      {"65 attributes", "<r" + attributes(65) + "/>", false},
      {"100 000 attributes", "<r><a" + attributes(100000) + "/></r>", false},
      {"'=' and '>' inside values", "<r><a" + attributes(60) + " b='=>=' c=\"='=\"/></r>", true},
      {"'=' in comments, CDATA and text",
       "<r><!--<a" + attributes(65) + "/>--><![CDATA[<a" + attributes(65) + "/>]]><b>x=y=z</b></r>", true},
      {"65 in an entity's replacement", "<!DOCTYPE r [<!ENTITY e \"<a" + attributes(65) + "/>\">]><r>&e;</r>", false},
      {"64 in an entity's replacement", "<!DOCTYPE r [<!ENTITY e \"<a" + attributes(64) + "/>\">]><r>&e;</r>", true},
      {"markup written as character references",
       "<!DOCTYPE r [<!ENTITY e \"&#60;a" + attributes(65, "&#x3D;") + "/&#62;\">]><r>&e;</r>", false},
      {"and with leading zeros",
       "<!DOCTYPE r [<!ENTITY e \"&#00000000000000000060;a" + attributes(65, "&#x000000000000003D;") +
           "/>\">]><r>&e;</r>",
       false},
      {"65 in UTF-16", utf16("<r" + attributes(65) + "/>"), false},
      {"64 in UTF-16", utf16("<r" + attributes(64) + "/>"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    EXPECT_EQ(LoadText(c.bytes, &error) != nullptr, c.loads) << error;
    if (!c.loads) {
      EXPECT_EQ(error, "an element has more than 64 attributes");
    }
  }
}

// Every reason reaches the player in their language, the external entity's too.
TEST(XmlRead, TheExternalEntityReasonIsTranslated) {
  ScopedLanguage english("en");
  std::string error;
  EXPECT_FALSE(LoadText("<!DOCTYPE r [<!ENTITY x SYSTEM \"/nowhere\">]><r>&x;</r>", &error));
  EXPECT_EQ(error, "entity &x; refers to content outside the file");
}

TEST(XmlRead, EntityBombFailsFast) {
  ScopedLanguage english("en");  // the reasons as an English-speaking player reads them
  std::string doc = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a0 \"lol\">";
  for (int i = 1; i <= 12; ++i)
    doc += "<!ENTITY a" + std::to_string(i) + " \"" +
           [&] {
             std::string refs;
             for (int k = 0; k < 10; ++k) refs += "&a" + std::to_string(i - 1) + ";";
             return refs;
           }() +
           "\">";
  doc += "]><r>&a12;</r>";
  std::string error;
  EXPECT_FALSE(LoadText(doc, &error));
  EXPECT_NE(error.find("line 1"), std::string::npos) << error;  // refused by the parser itself
}

// A reference to an external entity makes the file unreadable; an external DTD is ignored.
TEST(XmlRead, ExternalEntityNeverPullsInALocalFile) {
  std::string dir = ScratchDir();
  WriteFile(dir + "/secret.txt", "TOPSECRET");
  for (const std::string& doc :
       {std::string("<!DOCTYPE r [<!ENTITY x SYSTEM \"") + dir + "/secret.txt\">]><r><a>&x;</a></r>",
        std::string("<!DOCTYPE r [<!ENTITY x SYSTEM \"file://") + dir + "/secret.txt\">]><r>&x;</r>",
        std::string("<!DOCTYPE r SYSTEM \"") + dir + "/secret.txt\"><r>1</r>"}) {
    SCOPED_TRACE(doc);
    WriteFile(dir + "/doc.xml", doc);
    std::string error;
    auto root = ValueOr(LoadXMLFile(dir + "/doc.xml"), &error);
    if (doc.find("&x;") != std::string::npos) {
      EXPECT_FALSE(root);
      EXPECT_NE(error.find("&x;"), std::string::npos);
    }
    if (!root) continue;
    std::vector<std::shared_ptr<XMLNodes>> stack{root};
    while (!stack.empty()) {
      auto node = stack.back();
      stack.pop_back();
      EXPECT_EQ(node->GetText().find("TOPSECRET"), std::string::npos);
      for (auto& child : node->GetChildren()) stack.push_back(child);
    }
  }
}

// Texts beside each other are one node, across a comment they are two; CDATA sections beside
// each other are one section.
TEST(XmlRead, TextsAndCdataBesideEachOtherJoin) {
  auto root = LoadText("<!DOCTYPE r [<!ENTITY e \"2\">]><r>1&e;3<!--c-->4<![CDATA[5]]><![CDATA[6]]>7</r>");
  ASSERT_TRUE(root);
  ASSERT_EQ(ChildNames(*root),
            (std::vector<std::string>{"#text", "#comment", "#text", "#cdata-section", "#text"}));
  auto kids = root->GetChildren();
  EXPECT_EQ(kids[0]->GetText(), "123");
  EXPECT_EQ(kids[2]->GetText(), "4");
  EXPECT_EQ(kids[3]->GetText(), "56");
  EXPECT_EQ(kids[4]->GetText(), "7");
}

// Each node knows its line; one an entity wrote, the reference's.
TEST(XmlRead, ElementsKnowTheirLines) {
  auto root = LoadText("<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY n \"<i>1</i>\">]>\n<r>\n"
                       "  <a>1</a>\n\n  <b>\n    <c/>\n  </b>\n  <d>&n;</d>\n</r>\n");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->line, 3);
  const auto& kids = root->Children();
  ASSERT_EQ(ChildNames(*root), (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_EQ(kids[0]->line, 4);
  EXPECT_EQ(kids[1]->line, 6);
  EXPECT_EQ(kids[1]->Children()[0]->line, 7);
  EXPECT_EQ(kids[2]->line, 9);
  EXPECT_EQ(kids[2]->Children()[0]->line, 9);
  EXPECT_EQ(kids[0]->Children()[0]->line, 4);  // a text
}

// A document of more nodes than the cap is refused by the counting reading, before any tree is
// built, naming the line and the cap; one at the cap reads.
TEST(XmlRead, NodesPastTheCapAreRefusedWithTheLine) {
  ScopedLanguage english("en");
  auto flat = [](std::size_t children) {
    std::string bytes = "<r>\n";
    bytes.reserve(children * 4 + 8);
    for (std::size_t i = 0; i < children; ++i) bytes += "<a/>";
    return bytes + "</r>";
  };
  std::string error;
  auto atTheCap = LoadText(flat(kMostXMLNodes - 1), &error);  // the root is a node too
  ASSERT_TRUE(atTheCap) << error;
  EXPECT_EQ(atTheCap->Children().size(), kMostXMLNodes - 1);
  atTheCap.reset();
  EXPECT_FALSE(LoadText(flat(kMostXMLNodes), &error));
  EXPECT_EQ(error, "line 2: more than the " + std::to_string(kMostXMLNodes) +
                       " XML nodes (elements, texts, comments) allowed");
}

TEST(XmlNodesModel, GetChildrenIsASnapshot) {
  auto parent = MakeXMLElement("p");
  auto before = parent->GetChildren();
  parent->AppendChildren({MakeXMLText("1"), MakeXMLElement("q")});
  auto after = parent->GetChildren();
  EXPECT_TRUE(before.empty());
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0]->GetName(), "#text");
  EXPECT_EQ(after[0]->GetText(), "1");
  EXPECT_EQ(after[1]->GetName(), "q");
  EXPECT_EQ(after[1]->GetText(), "");
}

}  // namespace
