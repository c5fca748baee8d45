#include "view/file_chooser.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "i18n/translate.h"
#include "view/utf8_text.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLongestFileName = 255;  // bytes in one path component (NAME_MAX)

bool IsSaveFileName(const std::string& name) {
  if (name.size() <= 4) return false;
  std::string extension = name.substr(name.size() - 4);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".sav";
}

void Changed(FileChooser* chooser) { ++chooser->revision; }

void SetName(FileChooser* chooser, const std::string& utf8) {
  chooser->name.utf8 = utf8;
  chooser->name.cursor = utf8.size();
}

// Keeps the chosen entry within the rows shown.
void ShowEntry(FileChooser* chooser, int entry) {
  if (entry < chooser->firstRow) chooser->firstRow = entry;
  if (entry >= chooser->firstRow + kChooserRows) chooser->firstRow = entry - kChooserRows + 1;
}

bool ComponentTooLong(const fs::path& path) {
  for (const fs::path& part : path)
    if (part.native().size() > kLongestFileName) return true;
  return false;
}

// The path the field names: the picked entry's real name while the field still shows it, else
// the typed text, relative to the listed folder.
fs::path NamedPath(const FileChooser& chooser) {
  if (chooser.selected >= 0 &&
      chooser.entries[chooser.selected].shownUtf8 == chooser.name.utf8)
    return fs::path(chooser.folder) / chooser.entries[chooser.selected].fileName;
  return fs::path(chooser.folder) / chooser.name.utf8;  // an absolute name replaces the folder
}

void Choose(FileChooser* chooser, const std::string& path) {
  chooser->path = path;
  chooser->state = ChooserState::Chosen;
  Changed(chooser);
}

}  // namespace

void InsertTyped(NameField* field, const std::string& utf8) {
  std::string clean;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = Utf8SequenceLength(utf8, i);
    if (length == 0) {
      ++i;
      continue;
    }
    const unsigned char lead = utf8[i];
    if (!(length == 1 && (lead < 0x20 || lead == 0x7F))) clean.append(utf8, i, length);
    i += length;
  }
  field->utf8.insert(field->cursor, clean);
  field->cursor += clean.size();
}

bool EditNameField(NameField* field, const std::string& key) {
  std::string& text = field->utf8;
  std::size_t& cursor = field->cursor;
  auto isTrail = [&](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
  auto previous = [&](std::size_t at) {
    do --at; while (at > 0 && isTrail(at));
    return at;
  };
  auto next = [&](std::size_t at) {
    do ++at; while (at < text.size() && isTrail(at));
    return at;
  };
  if (key == "BackSpace") {
    if (cursor > 0) {
      const std::size_t from = previous(cursor);
      text.erase(from, cursor - from);
      cursor = from;
    }
  } else if (key == "Delete") {
    if (cursor < text.size()) text.erase(cursor, next(cursor) - cursor);
  } else if (key == "Left") {
    if (cursor > 0) cursor = previous(cursor);
  } else if (key == "Right") {
    if (cursor < text.size()) cursor = next(cursor);
  } else if (key == "Home") {
    cursor = 0;
  } else if (key == "End") {
    cursor = text.size();
  } else {
    return false;
  }
  return true;
}

void ListFolder(FileChooser* chooser, const std::string& folder) {
  // Shown as a whole path without a trailing slash, so the player sees where saves go.
  std::error_code noPath;
  const fs::path whole = fs::absolute(folder, noPath).lexically_normal();
  chooser->folder = noPath ? folder : whole.native();
  if (chooser->folder.size() > 1 && chooser->folder.back() == '/') chooser->folder.pop_back();
  chooser->entries.clear();
  chooser->selected = -1;
  chooser->firstRow = 0;
  std::error_code error;
  for (fs::directory_iterator it(chooser->folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().native();
    std::error_code notFile;
    if (!IsSaveFileName(name) || !it->is_regular_file(notFile)) continue;
    chooser->entries.push_back({name, ValidUtf8(name)});
  }
  std::sort(chooser->entries.begin(), chooser->entries.end(),
            [](const ChooserEntry& a, const ChooserEntry& b) { return a.fileName < b.fileName; });
  Changed(chooser);
}

FileChooser OpenFileChooser(ChooserMode mode, const std::string& startFolder,
                            const std::string& lastPath) {
  FileChooser chooser;
  chooser.mode = mode;
  if (lastPath.empty()) {
    ListFolder(&chooser, startFolder);
    return chooser;
  }
  const fs::path last(lastPath);
  ListFolder(&chooser, last.has_parent_path() ? last.parent_path().native() : std::string("."));
  const std::string fileName = last.filename().native();
  SetName(&chooser, ValidUtf8(fileName));
  for (int i = 0; i < static_cast<int>(chooser.entries.size()); ++i)
    if (chooser.entries[i].fileName == fileName) {
      chooser.selected = i;
      ShowEntry(&chooser, i);
    }
  return chooser;
}

void ChooserTyped(FileChooser* chooser, const std::string& utf8) {
  if (chooser->state != ChooserState::Running || chooser->confirmingReplace || utf8.empty()) return;
  InsertTyped(&chooser->name, utf8);
  chooser->selected = -1;
  chooser->note.clear();
  Changed(chooser);
}

void ChooserKey(FileChooser* chooser, const std::string& key) {
  if (chooser->state != ChooserState::Running) return;
  if (chooser->confirmingReplace) {
    if (key == "Return") ChooserAnswerReplace(chooser, true);
    if (key == "Escape") ChooserAnswerReplace(chooser, false);
    return;
  }
  if (key == "Return") {
    ChooserAccept(chooser);
  } else if (key == "Escape") {
    ChooserCancel(chooser);
  } else if (key == "Up" || key == "Down") {
    const int count = static_cast<int>(chooser->entries.size());
    if (count == 0) return;
    int entry = chooser->selected < 0 ? (key == "Up" ? count - 1 : 0)
                                      : chooser->selected + (key == "Up" ? -1 : 1);
    ChooserPick(chooser, std::clamp(entry, 0, count - 1));
  } else {
    const std::string before = chooser->name.utf8;
    const std::size_t cursor = chooser->name.cursor;
    if (!EditNameField(&chooser->name, key)) return;
    if (chooser->name.utf8 != before) {
      chooser->selected = -1;
      chooser->note.clear();
    }
    if (chooser->name.utf8 != before || chooser->name.cursor != cursor) Changed(chooser);
  }
}

void ChooserPick(FileChooser* chooser, int entry) {
  if (chooser->state != ChooserState::Running || chooser->confirmingReplace) return;
  if (entry < 0 || entry >= static_cast<int>(chooser->entries.size())) return;
  chooser->selected = entry;
  SetName(chooser, chooser->entries[entry].shownUtf8);
  chooser->note.clear();
  ShowEntry(chooser, entry);
  Changed(chooser);
}

void ChooserScroll(FileChooser* chooser, int rows) {
  const int last = std::max(0, static_cast<int>(chooser->entries.size()) - kChooserRows);
  const int first = std::clamp(chooser->firstRow + rows, 0, last);
  if (first == chooser->firstRow) return;
  chooser->firstRow = first;
  Changed(chooser);
}

void ChooserAccept(FileChooser* chooser) {
  if (chooser->state != ChooserState::Running || chooser->confirmingReplace) return;
  if (chooser->name.utf8.empty()) return;
  fs::path path = NamedPath(*chooser);
  std::error_code error;
  if (fs::is_directory(path, error)) {
    ListFolder(chooser, path.lexically_normal().native());
    SetName(chooser, "");
    chooser->note.clear();
    return;
  }
  if (ComponentTooLong(path)) {
    chooser->state = ChooserState::Failed;
    Changed(chooser);
    return;
  }
  // Both dialogs add the default extension to a name typed without one.
  if (path.has_filename() && !path.has_extension()) path += ".sav";
  const bool folderExists = path.has_filename() && fs::is_directory(path.parent_path(), error);
  if (chooser->mode == ChooserMode::Open) {
    if (!fs::is_regular_file(path, error)) {
      chooser->note = folderExists ? _("ファイルが見つかりません") : _("フォルダが見つかりません");
      Changed(chooser);
      return;
    }
    Choose(chooser, path.native());
    return;
  }
  if (!folderExists) {
    chooser->note = _("フォルダが見つかりません");
    Changed(chooser);
    return;
  }
  if (fs::exists(path, error)) {
    chooser->path = path.native();
    chooser->confirmingReplace = true;
    Changed(chooser);
    return;
  }
  Choose(chooser, path.native());
}

void ChooserCancel(FileChooser* chooser) {
  if (chooser->state != ChooserState::Running) return;
  chooser->state = ChooserState::Cancelled;
  chooser->path.clear();
  Changed(chooser);
}

void ChooserAnswerReplace(FileChooser* chooser, bool replace) {
  if (!chooser->confirmingReplace) return;
  chooser->confirmingReplace = false;
  if (replace) {
    Choose(chooser, chooser->path);
  } else {
    chooser->path.clear();
    Changed(chooser);
  }
}
