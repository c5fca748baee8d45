// The CP932 boundary when this system cannot convert: a clear message, not a silent abort.
#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "support/language.h"

namespace {

TEST(Cp932DeathTest, AMissingConverterEndsTheRunNamingWhatIsMissing) {
  ScopedLanguage english("en");
  EXPECT_EXIT(RequireConverter("CP932", "NO-SUCH-ENCODING"), testing::ExitedWithCode(1),
              "mirutana: cannot convert text from NO-SUCH-ENCODING to CP932 .*gconv");
}

TEST(Cp932, TheGamesConvertersAreThere) {
  RequireConverter("UTF-8", "CP932");
  RequireConverter("CP932", "UTF-8");
  EXPECT_EQ(Utf8ToCp932("木"), std::optional<std::string>("\x96\xd8"));
}

}  // namespace
