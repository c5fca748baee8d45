/*
 * Turns the program's arguments into one CommandLine or a one-line problem, and builds the --help
 * text. ParseCommandLine scans the arguments from left to right, stores them as it goes, and
 * judges combinations of options only after the scan, since --check may come after the options it
 * excludes. OpensWithStartMenu then reads the finished struct. UsageText lays out its two tables
 * with TerminalColumns, so translated text lines up by display width instead of byte count.
 * Nothing here opens a file or keeps state between calls.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "i18n/format.h"
#include "i18n/number_read.h"
#include "i18n/translate.h"
#include "i18n/utf8.h"

namespace fs = std::filesystem;

namespace {

// Number is uint64_t for --seed and int for the other options. Lower limits are left to the
// callers, which test them after a successful read.
template <typename Number>
bool ReadNumber(const std::string& text, Number* value) {
  return ReadWholeDecimal(text, value, false);
}

std::string WholeNumberNeeded(const char* option, int minimum, const std::string& given) {
  return Format(_("%s には %d 以上の整数を指定してください ('%s' ではなく)"), option, minimum,
                given.c_str());
}

}  // namespace

// Stops at the first problem found, so a half-filled line never reaches the caller. Options that
// read straight into the line's fields, such as --frames, rely on this.
Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  std::string missingValue;  // the problem of an option given last without its value
  // Kept in the order given, so the problem names the first: "--seed 1 --check --scale 2"
  // complains of --seed.
  std::vector<std::string> playOnly;  // options given that --check does not take
  bool formatGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as the value and moves i past it, so the loop does not read it again
    // as an option. The value is not inspected: "--data --check" sets the folder to "--check". On
    // failure missingValue holds the text to return. arg stays bound to the option itself after i
    // moves, so pushing it to playOnly afterwards still records the option.
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size()) {
        missingValue = Format(_("%s には値が必要です"), arg.c_str());
        return false;
      }
      *out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      // A fresh object drops whatever was set before. Later arguments are not looked at, but a
      // problem in an earlier one has already been returned.
      CommandLine help;
      help.mode = CommandLine::Mode::Help;
      return help;
    } else if (arg == "--version") {
      CommandLine version;
      version.mode = CommandLine::Mode::Version;
      return version;
    } else if (arg == "--check") {
      line.mode = CommandLine::Mode::Check;
    } else if (arg == "--data") {
      if (!value(&line.dataDir)) return Problem{missingValue};
      // An empty dataDir means the option was not given, so an explicit empty value has to be
      // refused here.
      if (line.dataDir.empty())
        return Problem{Format(_("%s にはフォルダが必要です"), "--data")};
    } else if (arg == "--save-dir") {
      if (!value(&line.saveDir)) return Problem{missingValue};
      if (line.saveDir.empty())
        return Problem{Format(_("%s にはフォルダが必要です"), "--save-dir")};
      playOnly.push_back(arg);
    } else if (arg == "--seed") {
      // Read into a local first, because line.seed is an optional: "--seed 0" sets it to 0, which
      // differs from no seed at all.
      std::uint64_t seed = 0;
      if (!value(&text)) return Problem{missingValue};
      if (!ReadNumber(text, &seed)) return Problem{WholeNumberNeeded("--seed", 0, text)};
      line.seed = seed;
      playOnly.push_back(arg);
    } else if (arg == "--headless") {
      line.headless = true;
      playOnly.push_back(arg);
    } else if (arg == "--frames") {
      if (!value(&text)) return Problem{missingValue};
      // Zero is refused because frames == 0 stands for no limit, and the headless test below takes
      // it as "not given".
      if (!ReadNumber(text, &line.frames) || line.frames < 1)
        return Problem{WholeNumberNeeded("--frames", 1, text)};
      playOnly.push_back(arg);
    } else if (arg == "--script") {
      if (!value(&line.scriptPath)) return Problem{missingValue};
      playOnly.push_back(arg);
    } else if (arg == "--screenshot") {
      if (!value(&line.screenshotPath)) return Problem{missingValue};
      playOnly.push_back(arg);
    } else if (arg == "--scale") {
      if (!value(&text)) return Problem{missingValue};
      if (!ReadNumber(text, &line.scale) || line.scale < 1)
        return Problem{WholeNumberNeeded("--scale", 1, text)};
      playOnly.push_back(arg);
    } else if (arg == "--autosave" || arg == "--no-autosave") {
      const bool on = arg == "--autosave";
      // Repeating the same switch is accepted; only the opposite one clashes, in either order.
      // With "--autosave --no-autosave" the field holds true when on is false.
      if (line.autosave && *line.autosave != on)
        return Problem{Format(_("%s は %s と一緒に使えません"), "--autosave", "--no-autosave")};
      line.autosave = on;
      playOnly.push_back(arg);
    } else if (arg == "--speed") {
      if (!value(&text)) return Problem{missingValue};
      if (!ReadNumber(text, &line.speed) || (line.speed != 1 && line.speed != 2 && line.speed != 4))
        return Problem{Format(_("%s に指定できるのは 1、2、4 です ('%s' ではなく)"), "--speed",
                                  text.c_str())};
      playOnly.push_back(arg);
    } else if (arg == "--start-menu") {
      line.startMenu = true;
      playOnly.push_back(arg);
    } else if (arg == "--record") {
      if (!value(&line.recordPath)) return Problem{missingValue};
      if (line.recordPath.empty()) return Problem{Format(_("%s にはファイル名が必要です"), "--record")};
      playOnly.push_back(arg);
    } else if (arg == "--format") {
      if (!value(&text)) return Problem{missingValue};
      if (text != "json")
        return Problem{Format(_("%s に指定できるのは '%s' だけです ('%s' ではなく)"), "--format",
                                  "json", text.c_str())};
      line.json = true;
      formatGiven = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      // Values must be separate arguments: "--data=DIR" matches no name above and ends up here. A
      // lone "-" is too short for this test and counts as a save file.
      return Problem{Format(_("%s は知らないオプションです (%s を参照してください)"),
                                arg.c_str(), "--help")};
    } else {
      line.saves.push_back(arg);
    }
  }
  // Help and Version have already returned, so the else branch is Play alone. --data is in neither
  // list because both modes accept it.
  if (line.mode == CommandLine::Mode::Check) {
    if (!playOnly.empty())
      return Problem{Format(_("%s は %s と一緒に使えません"), playOnly.front().c_str(),
                                "--check")};
  } else {
    if (formatGiven)
      return Problem{Format(_("%s は %s と一緒にしか使えません"), "--format", "--check")};
    if (line.saves.size() > 1)
      return Problem{_("起動時に読み込めるセーブファイルは一つだけです")};
    // Headless runs have no window to close: something must end them.
    if (line.headless && line.frames == 0 && line.scriptPath.empty())
      return Problem{Format(_("%s には %s か %s が必要です"), "--headless", "--frames N",
                                "--script FILE")};
  }
  return line;
}

bool OpensWithStartMenu(const CommandLine& line) {
  // The explicit request comes first, so it wins even over --headless, a script or a save.
  if (line.startMenu) return true;
  return !line.headless && line.scriptPath.empty() && line.saves.empty();
}

std::string UsageText() {
  // Only the prose is translated; the synopsis and the option column line up after the
  // translated label whatever its width.
  const std::string label = _("使い方:");
  // One column more than the label, for the space after it. The Japanese label takes 7 columns
  // (three wide characters and a colon), so the indent is 8 and "mirutana" starts in the same
  // column on its lines.
  const std::string indent(TerminalColumns(label) + 1, ' ');
  std::string text =
      label + " mirutana [--data DIR] [--save-dir DIR] [--seed N] [--headless] [--frames N]\n" +
      indent + "         [--script FILE] [--screenshot FILE] [--scale N] [--record FILE]\n" +
      indent + "         [--autosave | --no-autosave] [--speed N] [--start-menu] [SAVE.sav]\n" +
      indent + "mirutana --check [--data DIR] [--format json] [SAVE.sav ...]\n" +
      indent + "mirutana --help | --version\n\n";
  const std::pair<const char*, std::string> options[] = {
      {"--data DIR", Format(_("%s にある %s、%s、%s、%s を読む"), "DIR", "config.txt",
                            "resource.xml", "building.xml", "img/")},
      {"--save-dir DIR", _("セーブファイルを置くフォルダ")},
      {"--seed N", _("ゲームの乱数の種 (既定: 時計から)")},
      {"--headless", _("ウィンドウを開かずメモリーに描く。時計はできるだけ速く進む")},
      {"--frames N", Format(_("%s フレームで終了する"), "N")},
      {"--script FILE", Format(_("入力スクリプト。1 行に 1 イベント (%s、\n%s、%s)"),
                               "F mouse X Y BUTTONS", "F text TEXT", "F key NAME")},
      {"--screenshot FILE", _("終了時に最後のフレームを PNG で書き出す")},
      {"--scale N", _("ウィンドウの絵を N 倍で表示する (既定: 画面に収まる最大の整数倍)")},
      {"--record FILE", Format(_("入力を %s の形で記録する (シードはその先頭に)"), "--script")},
      {"--autosave", Format(_("10 ティックごとと終了時に %s を書く (既定: ウィンドウでは書く)"),
                            "autosave.sav")},
      {"--no-autosave", _("自動セーブをしない")},
      {"--speed N", _("経済の速さ 1、2、4 で始める (既定: 設定の速さ)")},
      {"--start-menu", _("スタートメニューから始める (既定: セーブもスクリプトも\n指定のないウィンドウでは始める)")},
      {"--check", _("コンテンツ (とセーブ) を検査して問題を報告する")},
      {"--format json", Format(_("%s の報告を JSON で出す"), "--check")},
  };
  int nameColumns = 0;
  for (const auto& [name, meaning] : options)
    nameColumns = std::max(nameColumns, TerminalColumns(name));
  // Two spaces before the name and two after the widest one. The widest is "--screenshot FILE"
  // with 17 columns, so meanings start after 21; "--seed N" takes 8 and is padded with 11.
  const std::string meaningIndent(2 + nameColumns + 2, ' ');
  for (const auto& [name, meaning] : options) {
    text += "  " + std::string(name) + std::string(nameColumns + 2 - TerminalColumns(name), ' ');
    // A meaning of several lines keeps to its column.
    for (char c : meaning) text += c == '\n' ? "\n" + meaningIndent : std::string(1, c);
    text += '\n';
  }
  // The keys, beside the mouse; the names of the keys stay as they are printed on them.
  const std::pair<std::string, std::string> keys[] = {
      {_("矢印キー"), _("地図をスクロールする")},
      {"Home", _("町が見えるように地図を動かす")},
      {"Space", _("経済を一時停止する / 再開する")},
      {"1, 2, 3", _("経済の速さ ×1、×2、×4")},
      {"F11, Alt+Return", _("全画面表示に切り替える / 戻す")},
      {"Return, Escape", _("ダイアログの OK / キャンセル")},
  };
  // Some key names are translated, so the width is measured at run time. 矢印キー is 12 bytes but 8
  // columns; padding by bytes would shift its meaning to the left.
  int keyColumns = 0;
  for (const auto& [key, meaning] : keys) keyColumns = std::max(keyColumns, TerminalColumns(key));
  text += "\n" + std::string(_("キー:")) + "\n";
  for (const auto& [key, meaning] : keys)
    text += "  " + key + std::string(keyColumns + 2 - TerminalColumns(key), ' ') + meaning + "\n";
  return text;
}

int TerminalColumns(const std::string& utf8) {
  int width = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    // A byte that starts no character takes one column, as a terminal shows its stand-in.
    const Utf8Char decoded = DecodeUtf8(utf8, i);
    const char32_t c = decoded.code;
    // The step is at least one byte, so the loop ends even on text that is not valid UTF-8.
    const std::size_t length = decoded.length == 0 ? 1 : decoded.length;
    // The full-width forms stop at U+FF60 because half-width katakana, one column each, start
    // right after. "名前 A" gives 2 + 2 + 1 + 1 = 6.
    bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
    width += wide ? 2 : 1;
    i += length;
  }
  return width;
}
