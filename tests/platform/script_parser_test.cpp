// The input script reader: good lines, malformed lines with their numbers, and frame order.
#include "platform/script_parser.h"
#include "support/language.h"

#include <gtest/gtest.h>

namespace {

using Kind = ScriptEvent::Kind;

TEST(ScriptParser, ReadsEveryKindOfEvent) {
  ScriptParseResult r = ParseScript(
      "# a comment line\n"
      "\n"
      "3 mouse 100 200 1\n"
      "4 mouse -5 0 7   # trailing comment\n"
      "5 text hello world  \n"
      "6 text \xE6\x9C\xA8\r\n"  // 木 with a Windows line ending
      "   7\tkey Return\n"
      "8 key End");
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.events.size(), 6u);
  EXPECT_EQ(r.events[0].kind, Kind::Mouse);
  EXPECT_EQ(r.events[0].frame, 3);
  EXPECT_EQ(r.events[0].x, 100);
  EXPECT_EQ(r.events[0].y, 200);
  EXPECT_EQ(r.events[0].buttons, 1);
  EXPECT_EQ(r.events[0].line, 3);
  EXPECT_EQ(r.events[1].x, -5);
  EXPECT_EQ(r.events[1].buttons, 7);
  EXPECT_EQ(r.events[2].kind, Kind::Text);
  EXPECT_EQ(r.events[2].text, "hello world  ");  // rest of the line after one space
  EXPECT_EQ(r.events[3].text, "\xE6\x9C\xA8");
  EXPECT_EQ(r.events[4].kind, Kind::Key);
  EXPECT_EQ(r.events[4].text, "Return");
  EXPECT_EQ(r.events[5].text, "End");
  EXPECT_EQ(r.events[5].line, 8);
}

TEST(ScriptParser, AcceptsEveryKeyName) {
  for (const char* name : {"Return", "Escape", "BackSpace", "Delete", "Tab", "Left", "Right",
                           "Up", "Down", "Home", "End"}) {
    ScriptParseResult r = ParseScript(std::string("1 key ") + name + "\n");
    ASSERT_TRUE(r.ok) << name << ": " << r.error;
    EXPECT_EQ(r.events[0].text, name);
  }
}

TEST(ScriptParser, EmptyAndCommentOnlyScriptsHaveNoEvents) {
  for (const char* text : {"", "\n\n", "# nothing\n  # still nothing\n", "  \t \r\n"}) {
    ScriptParseResult r = ParseScript(text);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.events.empty());
  }
}

TEST(ScriptParser, MalformedLinesNameTheirLine) {
  ScopedLanguage english("en");  // the reasons as an English-speaking player reads them
  struct Case {
    const char* badLine;
  };
  const Case cases[] = {
      {"0 mouse 1 1 0"},            // frame must be positive
      {"-3 mouse 1 1 0"},
      {"x mouse 1 1 0"},
      {"1.5 mouse 1 1 0"},
      {"99999999999 mouse 1 1 0"},  // does not fit an int
      {"2"},                        // no event
      {"2 click 1 1 1"},            // unknown event
      {"2 mouse 1 1"},              // missing buttons
      {"2 mouse 1 1 8"},            // buttons out of range
      {"2 mouse 1 1 -1"},
      {"2 mouse a 1 1"},
      {"2 mouse 1 1 1 9"},          // extra field
      {"2 text"},                   // no text
      {"2 text "},                  // empty text
      {"2 text \xFF\xFE"},          // not UTF-8
      {"2 text \xC0\xAF"},          // overlong form
      {"2 key"},
      {"2 key Enter"},              // unknown key name
      {"2 key return"},             // names are case-sensitive
      {"2 key Up Down"},
  };
  for (const Case& c : cases) {
    // The bad line is line 3, after a good line and a comment.
    ScriptParseResult r = ParseScript(std::string("1 mouse 0 0 0\n# note\n") + c.badLine + "\n4 key Tab\n");
    EXPECT_FALSE(r.ok) << c.badLine;
    EXPECT_EQ(r.errorLine, 3) << c.badLine;
    EXPECT_EQ(r.error.rfind("line 3: ", 0), 0u) << c.badLine << " -> " << r.error;
    EXPECT_TRUE(r.events.empty());
  }
}

TEST(ScriptParser, SortsByFrameKeepingFileOrder) {
  ScriptParseResult r = ParseScript(
      "5 text a\n"
      "2 mouse 1 1 1\n"
      "5 text b\n"
      "2 mouse 1 1 0\n"
      "1 key Tab\n"
      "5 text c\n");
  ASSERT_TRUE(r.ok) << r.error;
  std::vector<int> lines;
  for (const ScriptEvent& e : r.events) lines.push_back(e.line);
  EXPECT_EQ(lines, (std::vector<int>{5, 2, 4, 1, 3, 6}));
}

// The header --record writes reads back as its version and seed, and is only comments: the
// events are the same with or without it, and a script without one has neither.
TEST(ScriptParser, ARecordedHeaderGivesItsVersionAndSeed) {
  const std::string events = "1 mouse 5 5 0\n2 key Return\n";
  const std::string header =
      RecordedScriptHeader("1.2.3", 18446744073709551615u, "mirutana --seed 1 --script 'a b.txt'");
  EXPECT_EQ(header,
            "# mirutana 1.2.3 input, written by --record\n# seed 18446744073709551615\n"
            "# replay: mirutana --seed 1 --script 'a b.txt'\n");
  ScriptParseResult recorded = ParseScript(header + events);
  ASSERT_TRUE(recorded.ok) << recorded.error;
  EXPECT_EQ(recorded.recordedBy, "1.2.3");
  EXPECT_EQ(recorded.recordedSeed, 18446744073709551615u);
  ScriptParseResult plain = ParseScript(events);
  ASSERT_TRUE(plain.ok);
  EXPECT_EQ(plain.recordedBy, "");
  EXPECT_FALSE(plain.recordedSeed.has_value());
  ASSERT_EQ(plain.events.size(), recorded.events.size());
  for (std::size_t i = 0; i < plain.events.size(); ++i)
    EXPECT_EQ(plain.events[i].text, recorded.events[i].text);
  // Below the first event, or malformed, such lines are plain comments.
  struct NotAHeader {
    const char* label;
    std::string script;
  };
  const NotAHeader others[] = {
      {"after an event", events + header},
      {"a seed that is no number", "# seed 12x\n" + events},
      {"a seed out of range", "# seed 18446744073709551616\n" + events},
      {"no version", "# mirutana  input, written by --record\n" + events},
  };
  for (const NotAHeader& c : others) {
    SCOPED_TRACE(c.label);
    ScriptParseResult r = ParseScript(c.script);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.recordedBy, "");
    EXPECT_FALSE(r.recordedSeed.has_value());
  }
}

}  // namespace
