#include "app/config_reader.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <sstream>

#include "i18n/format.h"
#include "i18n/number_read.h"
#include "i18n/translate.h"
#include "i18n/utf8.h"
#include "platform/cp932.h"
#include "platform/file_read.h"
#include "platform/png_header.h"
#include "state/game_state.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kKeys[] = {"Chip_Height", "Chip_Width",      "Chip_Length",
                                 "Chip_Variety", "Height_Mountain", "Info_Variety"};
constexpr int kKeyCount = 6;

struct Bound {
  int minimum, maximum;
};
// In the order of kKeys. The counts stop at the widest sheet a picture may have, one pixel a
// tile; Info_Variety needs the three tabs (buildings, goods, options), the terrain two chips.
constexpr Bound kBounds[kKeyCount] = {
    {0, kMaxChipSide},         // Chip_Height: the chip's side below its top face
    {1, kMaxChipSide},         // Chip_Width: the map divides by it
    {1, kMaxChipSide},         // Chip_Length
    {2, kMaxPictureSide},      // Chip_Variety
    {INT_MIN, INT_MAX},        // Height_Mountain: read, but nothing uses it
    {3, kMaxPictureSide},      // Info_Variety
};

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
  bool outOfRange = false;
  return ReadDecimal(text, value, &outOfRange) > 0 && !outOfRange;
}

// The next line without its line end, or false at the end of the file. A line longer than
// kMaxConfigLineBytes is read past without being kept, and *whole is then false.
bool NextLine(std::streambuf& in, std::string* line, bool* whole) {
  line->clear();
  *whole = true;
  int c = in.sbumpc();
  if (c == std::char_traits<char>::eof()) return false;
  for (; c != std::char_traits<char>::eof() && c != '\n'; c = in.sbumpc()) {
    if (line->size() < kMaxConfigLineBytes)
      line->push_back(static_cast<char>(c));
    else
      *whole = false;
  }
  return true;
}

// Splits like reading fields with '=' as delimiter: "a=b=" gives two tokens, "a=" one. The
// key and the value when there are exactly two.
bool SplitKeyValue(const std::string& line, std::string* key, std::string* value) {
  const std::size_t first = line.find('=');
  if (first == std::string::npos) return false;
  const std::size_t second = line.find('=', first + 1);
  // A third token needs text after a second '='; one '=' closing the line adds none.
  if (second != std::string::npos && second + 1 != line.size()) return false;
  *key = line.substr(0, first);
  *value = line.substr(first + 1, second == std::string::npos ? std::string::npos
                                                              : second - first - 1);
  return true;
}

// The folder of a path, "." when none is written.
std::string FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path().string() : std::string(".");
}

// A name in `folder` equal to `name` but for letter case, or "".
std::string OtherCaseName(const std::string& folder, const std::string& name) {
  auto lower = [](std::string text) {
    for (char& c : text)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
  };
  std::error_code failed;
  for (fs::directory_iterator entry(folder, failed), end; !failed && entry != end;
       entry.increment(failed)) {
    const std::string found = entry->path().filename().string();
    if (found != name && lower(found) == lower(name)) return found;
  }
  return "";
}

std::string WhyUnreadable(const std::string& path) {
  const fs::path file(path);
  const std::string name = file.filename().string();
  std::error_code failed;
  const fs::file_status status = fs::status(file, failed);
  if (fs::is_directory(status)) return Format(_("%s はフォルダです"), name.c_str());
  if (fs::exists(status)) return Format(_("%s を開けません"), path.c_str());
  const std::string folder = FolderOf(file);
  const std::string other = OtherCaseName(folder, name);
  if (!other.empty())
    return Format(_("フォルダ %s に %s がありません (%s はありますが、名前の大文字と小文字は区別されます)"),
                  folder.c_str(), name.c_str(), other.c_str());
  return Format(_("フォルダ %s に %s がありません"), folder.c_str(), name.c_str());
}

// The line as its author likely wrote it, for naming what is wrong with it: a file saved as
// UTF-8 shows its full-width characters as written, anything else as the game decodes it.
std::string ShownLine(const std::string& raw, const std::string& decoded) {
  return IsValidUtf8(raw) ? raw : decoded;
}

bool StartsWithFullWidthDigit(const std::string& utf8) {
  // U+FF10 to U+FF19: EF BC 90 to EF BC 99.
  return utf8.size() >= 3 && utf8.compare(0, 2, "\xEF\xBC") == 0 &&
         static_cast<unsigned char>(utf8[2]) >= 0x90 && static_cast<unsigned char>(utf8[2]) <= 0x99;
}

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Why a line that is no comment sets nothing; `shown` is the line as written.
std::string WhySkipped(int lineNumber, const std::string& raw, const std::string& shown) {
  if (lineNumber == 1 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0)
    return _("UTF-8 の BOM で始まっています。BOM なしで保存してください");
  std::string key, value;
  if (!SplitKeyValue(shown, &key, &value)) {
    if (shown.find('=') != std::string::npos)
      return _("= が二つ以上あります。キー=値 の形で書いてください");
    for (const char* separator : {"\xEF\xBC\x9D", ":", "\xEF\xBC\x9A"})  // ＝ : ：
      if (shown.find(separator) != std::string::npos)
        return Format(_("キーと値が「%s」で区切られています。半角の = で区切ってください"), separator);
    return _("= がありません。キー=値 の形で書いてください");
  }
  key = WithoutBlanks(key);
  value = WithoutBlanks(value);
  for (const char* known : kKeys) {
    if (key == known) {
      if (value.empty()) return Format(_("%s に値がありません"), known);
      if (StartsWithFullWidthDigit(value))
        return Format(_("%s の値 %s は全角の数字です。半角の数字で書いてください"), known, value.c_str());
      int read = 0;
      bool outOfRange = false;
      if (ReadDecimal(value, &read, &outOfRange) > 0)
        return Format(_("%s の値 %s は大きすぎます"), known, value.c_str());
      return Format(_("%s の値 %s は数ではありません"), known, value.c_str());
    }
    if (LowerAscii(key) == LowerAscii(known))
      return Format(_("キー %s は大文字と小文字が違います。%s と書いてください"), key.c_str(), known);
  }
  return Format(_("%s は知らないキーです"), key.c_str());
}

// The six values from the lines of an open file or a text, with the lines read past.
ConfigReading ReadConfigLines(std::streambuf& in) {
  ConfigReading reading;
  reading.values.assign(kKeyCount, 0);
  bool set[kKeyCount] = {};
  std::string line;
  bool whole = true;
  for (int lineNumber = 1; NextLine(in, &line, &whole); ++lineNumber) {
    if (!whole) {
      reading.skipped.push_back(
          {lineNumber, Format(_("%zu バイトより長い行です"), kMaxConfigLineBytes)});
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string raw = line;
    // The file is Shift-JIS; a byte that does not decode cannot be part of a key or a number.
    line = Cp932ToUtf8Lossy(line);
    if (!line.empty() && line[0] == '#') continue;
    if (WithoutBlanks(line).empty()) continue;
    bool setsOne = false;
    std::string keyText, valueText;
    if (SplitKeyValue(line, &keyText, &valueText)) {
      const std::string key = WithoutBlanks(keyText);
      valueText = WithoutBlanks(valueText);
      for (int i = 0; i < kKeyCount; ++i) {
        if (key != kKeys[i]) continue;
        int value = 0;
        // A value that is not a number keeps what the key held before.
        if (ReadLeadingInt(valueText, &value)) {
          reading.values[i] = value;
          set[i] = setsOne = true;
        }
      }
    }
    if (!setsOne)
      reading.skipped.push_back({lineNumber, WhySkipped(lineNumber, raw, ShownLine(raw, line))});
  }
  for (int i = 0; i < kKeyCount; ++i)
    if (!set[i] && i != kHeightMountain) reading.missing.push_back(kKeys[i]);
  return reading;
}

}  // namespace

Result<ConfigReading> ReadConfigReport(const std::string& path) {
  // Opened without blocking, and only as a regular file: a FIFO would wait for a writer and
  // /dev/zero would never end. A folder would read as a file setting nothing.
  const FileBytes read = ReadRegularFile(path, kMaxConfigBytes);
  switch (read.fault) {
    case FileFault::kNone:
      return ReadConfigTextReport(read.bytes);
    case FileFault::kNotRegular:
    case FileFault::kTooLarge:
      return Problem{FileFaultText(path, read.fault, kMaxConfigBytes)};
    default:
      return Problem{WhyUnreadable(path)};
  }
}

ConfigReading ReadConfigTextReport(const std::string& bytes) {
  std::stringbuf in(bytes, std::ios::in | std::ios::binary);
  return ReadConfigLines(in);
}

Result<std::vector<int>> ReadConfig(const std::string& path) {
  Result<ConfigReading> reading = ReadConfigReport(path);
  if (!reading) return Problem{reading.problem()};
  return std::move(reading->values);
}

std::vector<int> ReadConfigText(const std::string& bytes) {
  return ReadConfigTextReport(bytes).values;
}

std::vector<std::string> ConfigReadingNotes(const ConfigReading& reading) {
  std::vector<std::string> notes;
  for (const SkippedConfigLine& skipped : reading.skipped)
    notes.push_back(Format(_("config.txt の %d 行目を読み飛ばしました: %s"), skipped.line,
                           skipped.why.c_str()));
  if (!reading.missing.empty()) {
    std::string keys;
    for (const std::string& key : reading.missing) keys += (keys.empty() ? "" : ", ") + key;
    notes.push_back(Format(_("config.txt に %s がありません (0 として読みます)"), keys.c_str()));
  }
  return notes;
}

Done CheckConfigValues(const std::vector<int>& values) {
  if (values.size() != kKeyCount) return Problem{_("config.txt を読めません")};
  for (int i = 0; i < kKeyCount; ++i)
    if (values[i] < kBounds[i].minimum || values[i] > kBounds[i].maximum)
      return Problem{Format(_("config.txt: %s は %d から %d までにしてください (いまは %d)"),
                            kKeys[i], kBounds[i].minimum, kBounds[i].maximum, values[i])};
  // The chips lie side by side on one sheet, which is no wider than a picture may be.
  const long long chipsWidth = 1LL * values[kChipVariety] * values[kChipWidth];
  if (chipsWidth > kMaxPictureSide)
    return Problem{
        Format(_("config.txt: %s × %s は %d までにしてください (画像の幅の上限です。いまは %d × %d)"),
               kKeys[kChipVariety], kKeys[kChipWidth], kMaxPictureSide, values[kChipVariety],
               values[kChipWidth])};
  return {};
}

std::vector<std::string> SheetProblems(const std::vector<int>& values, const std::string& dataDir) {
  std::vector<std::string> problems;
  if (!CheckConfigValues(values)) return problems;
  const std::string chipFile = "img/Chip.png";
  if (auto size = ReadPngSize(dataDir + "/" + chipFile); size && FitsPictureBounds(*size)) {
    const long long needWidth = 1LL * values[kChipVariety] * values[kChipWidth];
    const long long needHeight = 1LL * values[kChipHeight] + values[kChipLength];
    if (size->width < needWidth || size->height < needHeight)
      problems.push_back(Format(_("%s は %dx%d で、%lldx%lld (%s の指定) より小さいです"),
                                chipFile.c_str(), static_cast<int>(size->width),
                                static_cast<int>(size->height), needWidth, needHeight,
                                "config.txt"));
  }
  const std::string tabFile = "img/infochip.png";
  if (auto size = ReadPngSize(dataDir + "/" + tabFile); size && FitsPictureBounds(*size)) {
    if (size->width < static_cast<std::uint32_t>(values[kInfoVariety]))
      problems.push_back(Format(_("%s は幅 %d ピクセルで、%s=%d 枚に切り分けられません"),
                                tabFile.c_str(), static_cast<int>(size->width),
                                kKeys[kInfoVariety], values[kInfoVariety]));
  }
  return problems;
}
