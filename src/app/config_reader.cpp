#include "app/config_reader.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/cp932.h"
#include "state/game_state.h"

namespace {

constexpr const char* kKeys[] = {"Chip_Height", "Chip_Width",      "Chip_Length",
                                 "Chip_Variety", "Height_Mountain", "Info_Variety"};
constexpr int kKeyCount = 6;

// Removes spaces, tabs and full-width spaces (U+3000) anywhere in the text.
std::string WithoutBlanks(const std::string& utf8) {
  static constexpr std::string_view kFullWidthSpace = "\u3000";
  std::string kept;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8.compare(i, kFullWidthSpace.size(), kFullWidthSpace) == 0) {
      i += kFullWidthSpace.size() - 1;
    } else if (utf8[i] != ' ' && utf8[i] != '\t') {
      kept += utf8[i];
    }
  }
  return kept;
}

// Reads an int as a formatted stream does: optional sign, then digits up to the first other
// character. False when no number begins the text or it does not fit an int.
bool ReadLeadingInt(const std::string& text, int* value) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return false;
  }
  auto [end, error] = std::from_chars(first, last, *value);
  (void)end;
  return error == std::errc();
}

}  // namespace

std::vector<int> ReadConfig(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::vector<int> values(kKeyCount, 0);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The file is Shift-JIS; a byte that does not decode cannot be part of a key or a number.
    line = Cp932ToUtf8Lossy(line);
    if (!line.empty() && line[0] == '#') continue;
    // Split like reading fields with '=' as delimiter: "a=b=" gives two tokens, "a=" one.
    std::vector<std::string> tokens;
    std::istringstream fields(line);
    std::string token;
    while (std::getline(fields, token, '=')) tokens.push_back(token);
    if (tokens.size() != 2) continue;
    std::string key = WithoutBlanks(tokens[0]);
    std::string valueText = WithoutBlanks(tokens[1]);
    for (int i = 0; i < kKeyCount; ++i) {
      if (key != kKeys[i]) continue;
      int value = 0;
      // A value that is not a number keeps what the key held before.
      if (ReadLeadingInt(valueText, &value)) values[i] = value;
    }
  }
  return values;
}

std::string ConfigProblem(const std::vector<int>& values) {
  if (values.size() != kKeyCount) return _("config.txt を読めません");
  auto tooSmall = [&](int index, int minimum) {
    return Format(_("config.txt: %s は %d 以上にしてください (いまは %d)"), kKeys[index], minimum,
                  values[index]);
  };
  if (values[kChipWidth] <= 0) return tooSmall(kChipWidth, 1);
  if (values[kChipLength] <= 0) return tooSmall(kChipLength, 1);
  if (values[kChipVariety] < 2) return tooSmall(kChipVariety, 2);
  if (values[kInfoVariety] < 1) return tooSmall(kInfoVariety, 1);
  return "";
}
