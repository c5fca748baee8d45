// A document declared Shift-JIS whose bytes are UTF-8 is told apart from one truly in Shift-JIS.
#include <gtest/gtest.h>

#include "data/declared_encoding.h"
#include "support/language.h"

namespace {

TEST(DeclaredEncoding, UTF8UnderAShiftJisDeclarationIsNamedWithItsFirstCharacter) {
  // The reason is compared word for word in English, so the language has to be set before the
  // first call.
  ScopedLanguage english("en");
  const std::string wood = "\xE6\x9C\xA8";  // 木 in UTF-8
  const std::string said = "it is declared Shift_JIS, but it seems to be saved as UTF-8 (\"" + wood +
                           "\" on line 3); save it as Shift_JIS again, or declare encoding=\"UTF-8\"";
  struct EncodingCase {
    const char* what;
    std::string bytes;
    std::string reason;  // "" when the document is not refused for it
  };
  const std::string body = "\n<r>\n<n>" + wood + "</n></r>";
  const EncodingCase cases[] = {
      {"declared Shift_JIS", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>" + body, said},
      {"another name, single quotes", "<?xml version='1.0' encoding='sjis'?>" + body, said},
      {"declared CP932", "<?xml version=\"1.0\" encoding=\"CP932\"?>" + body, said},
      {"after a byte order mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>" + body, said},
      {"declared UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body, ""},
      {"no declaration", "<r>\n\n<n>" + wood + "</n></r>", ""},
      {"truly Shift-JIS", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<r>\n<n>\x96\xd8</n></r>", ""},
      {"ASCII throughout", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<r>\n<n>wood</n></r>", ""},
  };
  // The last two cases give no reason on different grounds: 0x96 cannot start a UTF-8 character,
  // and pure ASCII bytes read the same in both encodings, so they point to neither.
  for (const EncodingCase& c : cases) EXPECT_EQ(Utf8UnderShiftJisText(c.bytes), c.reason) << c.what;
}

}  // namespace
