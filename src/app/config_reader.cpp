#include "app/config_reader.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "state/game_state.h"

namespace {

constexpr const char* kKeys[] = {"Chip_Height", "Chip_Width",      "Chip_Length",
                                 "Chip_Variety", "Height_Mountain", "Info_Variety"};
constexpr int kKeyCount = 6;

bool IsCp932LeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Removes spaces, tabs and full-width spaces. Walks whole CP932 characters so that the trail
// byte of one character and the next byte are never taken for a full-width space.
std::string WithoutBlanks(const std::string& token) {
  std::string kept;
  for (size_t i = 0; i < token.size(); ++i) {
    unsigned char c = token[i];
    if (IsCp932LeadByte(c) && i + 1 < token.size()) {
      if (!(c == 0x81 && static_cast<unsigned char>(token[i + 1]) == 0x40)) {
        kept += token[i];
        kept += token[i + 1];
      }
      ++i;
    } else if (c != ' ' && c != '\t') {
      kept += token[i];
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
  if (values.size() != kKeyCount) return "config.txt could not be read";
  auto tooSmall = [&](int index, int minimum) {
    return "config.txt: " + std::string(kKeys[index]) + " must be at least " +
           std::to_string(minimum) + " (it is " + std::to_string(values[index]) + ")";
  };
  if (values[kChipWidth] <= 0) return tooSmall(kChipWidth, 1);
  if (values[kChipLength] <= 0) return tooSmall(kChipLength, 1);
  if (values[kChipVariety] < 2) return tooSmall(kChipVariety, 2);
  if (values[kInfoVariety] < 1) return tooSmall(kInfoVariety, 1);
  return "";
}
