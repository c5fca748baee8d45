/*
 * Runs a file-choosing dialog as a plain value: the functions change a FileChooser and draw
 * nothing. OpenFileChooser lists a folder, then keys, typing and clicks change the name field or
 * the highlighted entry, and ChooserAccept turns these into a chosen path, another folder, a note
 * or a question about replacing a file. While that question is open, Takes turns away typing and
 * picking, and ChooserKey passes Return and Escape to ChooserAnswerReplace. Changed raises the
 * revision when the dialog's contents have changed.
 */
#include "view/file_chooser.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "i18n/translate.h"
#include "platform/platform.h"
#include "view/utf8_text.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLongestFileName = 255;  // bytes in one path component (NAME_MAX)

bool IsSaveFileName(const std::string& name) {
  // Something must stand before the extension: ".sav" alone is refused, "a.SAV" is accepted.
  if (name.size() <= 4) return false;
  std::string extension = name.substr(name.size() - 4);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".sav";
}

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// Leaves bytes outside A to Z alone, so the bytes of multi-byte characters are compared as they
// are.
unsigned char AsciiLower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// Below, equal to or above zero as `a` sorts before, with or after `b`, ignoring case and
// leading zeros.
int NaturalCompare(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      // Both names are at a run of digits, which is compared as a number without converting it, so
      // no length can overflow. In "town2" and "town10" the runs are 1 and 2 digits long, so
      // "town2" comes first. Skipping zeros stops at the last digit, so "000" still counts as "0".
      std::size_t aEnd = i, bEnd = j;
      while (aEnd < a.size() && IsDigit(a[aEnd])) ++aEnd;
      while (bEnd < b.size() && IsDigit(b[bEnd])) ++bEnd;
      while (i + 1 < aEnd && a[i] == '0') ++i;
      while (j + 1 < bEnd && b[j] == '0') ++j;
      // Without leading zeros, the longer run is the larger number.
      if (aEnd - i != bEnd - j) return aEnd - i < bEnd - j ? -1 : 1;
      // Runs of equal length sort by bytes as they do by value, as 12 before 15. Equal numbers let
      // the text after them decide.
      if (const int digits = a.compare(i, aEnd - i, b, j, bEnd - j)) return digits;
      i = aEnd;
      j = bEnd;
      continue;
    }
    const unsigned char ca = AsciiLower(a[i]), cb = AsciiLower(b[j]);
    if (ca != cb) return ca < cb ? -1 : 1;
    ++i;
    ++j;
  }
  // At least one name has ended here: the one with text left sorts later, and 0 means both ended
  // together.
  return (i < a.size()) - (j < b.size());
}

// A file's last change as the list shows it; "" when it cannot be read.
std::string WrittenText(const fs::directory_entry& entry) {
  std::error_code error;
  const fs::file_time_type written = entry.last_write_time(error);
  if (error) return "";
  // The file clock may count from another epoch than the system clock, so the time is converted
  // before to_time_t can take it.
  const auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      std::chrono::file_clock::to_sys(written));
  const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return "";
  char text[32];
  // strftime returns 0 when the text does not fit, and the buffer must not be used then.
  return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) ? text : "";
}

void Changed(FileChooser* chooser) { ++chooser->revision; }

// The name in the field, selected as a whole: typing replaces it.
void SetName(FileChooser* chooser, const std::string& utf8) {
  chooser->name.utf8 = utf8;
  // Cursor at the end and anchor at 0 select the whole name; an empty name puts both at 0, which
  // is no selection.
  chooser->name.cursor = utf8.size();
  chooser->name.anchor = 0;
}

// Keeps the chosen entry within the rows shown.
void ShowEntry(FileChooser* chooser, int entry) {
  // Scrolls no further than needed: an entry above the window becomes its first row, one below it
  // the last.
  if (entry < chooser->firstRow) chooser->firstRow = entry;
  if (entry >= chooser->firstRow + kChooserRows) chooser->firstRow = entry - kChooserRows + 1;
}

bool ComponentTooLong(const fs::path& path) {
  // The limit holds for single components and counts bytes: 100 characters of three bytes each
  // make 300 and are too long.
  for (const fs::path& part : path)
    if (part.native().size() > kLongestFileName) return true;
  return false;
}

// Input is taken while the dialog runs and no replace question is open; otherwise the path
// awaiting an answer could stop matching the field.
bool Takes(const FileChooser& chooser) {
  return chooser.state == ChooserState::Running && !chooser.confirmingReplace;
}

bool ValidEntry(const FileChooser& chooser, int entry) {
  return entry >= 0 && entry < static_cast<int>(chooser.entries.size());
}

// The path the field names: the picked file's real name while the field still shows it, else
// the typed text, relative to the listed folder; "~" stands for the home folder.
fs::path NamedPath(const FileChooser& chooser) {
  // The field shows the ValidUtf8 form, which may differ from the bytes on disk, so an untouched
  // pick must use fileName to reach the real file.
  const std::string& typed = chooser.name.utf8;
  if (chooser.selected >= 0 && chooser.entries[chooser.selected].kind == EntryKind::File &&
      chooser.entries[chooser.selected].shownUtf8 == typed)
    return fs::path(chooser.folder) / chooser.entries[chooser.selected].fileName;
  // "~/a" becomes the home folder plus "a". For "~" alone the min gives 1, since substr(2) on a
  // one-byte string would throw. Without a usable HOME the "~" is an ordinary name.
  const char* home = std::getenv("HOME");
  if ((typed == "~" || typed.rfind("~/", 0) == 0) && home && *home)
    return fs::path(home) / typed.substr(std::min<std::size_t>(2, typed.size()));
  return fs::path(chooser.folder) / typed;  // an absolute name replaces the folder
}

void Choose(FileChooser* chooser, const std::string& path) {
  // ChooserAnswerReplace passes chooser->path itself here, so the path must not be cleared before
  // this assignment.
  chooser->path = path;
  chooser->state = ChooserState::Chosen;
  Changed(chooser);
}

void EraseSelection(NameField* field) {
  // The anchor can lie on either side of the cursor. Without a selection both are equal and
  // nothing is erased.
  const std::size_t from = std::min(field->anchor, field->cursor);
  field->utf8.erase(from, std::max(field->anchor, field->cursor) - from);
  field->cursor = field->anchor = from;
}

}  // namespace

bool HasSelection(const NameField& field) { return field.anchor != field.cursor; }

namespace {

// True when the parts of `text` that bytes [from, to) touch, and the whole, keep to the limits.
bool WithinLimits(const std::string& text, std::size_t from, std::size_t to) {
  if (text.size() > kLongestNameField) return false;
  // The first part touched starts after the last slash before `from`.
  const std::size_t slash = from == 0 ? std::string::npos : text.rfind('/', from - 1);
  // For "ab/cd/ef" with bytes 3 to 5 inserted, the check starts at "cd" and ends there, as "ef" is
  // untouched. The search ends before `from`, so when the insertion itself starts with a slash,
  // the part in front of it is checked too.
  std::size_t partStart = slash == std::string::npos ? 0 : slash + 1;
  for (;;) {
    const std::size_t partEnd = std::min(text.find('/', partStart), text.size());
    if (partEnd - partStart > kLongestNamePart) return false;
    // An inserted slash at the very end leaves partEnd below `to`, so the part it splits off is
    // checked as well.
    if (partEnd >= to || partEnd >= text.size()) return true;
    partStart = partEnd + 1;
  }
}

}  // namespace

// Inserts all of the text or none of it. False means that the result would break a length limit,
// and the field is then as it was.
bool InsertTyped(NameField* field, const std::string& utf8) {
  std::string clean;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = Utf8SequenceLength(utf8, i);
    // No valid sequence starts at this byte: it is dropped and reading resumes at the next one.
    if (length == 0) {
      ++i;
      continue;
    }
    const unsigned char lead = utf8[i];
    // Drops control characters, such as a line feed within the text.
    if (!(length == 1 && (lead < 0x20 || lead == 0x7F))) clean.append(utf8, i, length);
    i += length;
  }
  // With nothing left to insert, the selection survives instead of being erased.
  if (clean.empty()) return true;
  // The edit is tried on a copy, because the limits apply to the text after the selection has
  // gone.
  NameField typed = *field;
  EraseSelection(&typed);
  typed.utf8.insert(typed.cursor, clean);
  if (!WithinLimits(typed.utf8, typed.cursor, typed.cursor + clean.size())) return false;
  typed.cursor += clean.size();
  typed.anchor = typed.cursor;
  *field = std::move(typed);
  return true;
}

// Returns whether the key is an editing key, even if it changed nothing, such as BackSpace at the
// start. ChooserKey therefore compares the field before and after.
bool EditNameField(NameField* field, const std::string& key) {
  std::string& text = field->utf8;
  std::size_t& cursor = field->cursor;
  // UTF-8 continuation bytes have the top bits 10; skipping them keeps the cursor on character
  // borders.
  auto isTrail = [&](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
  auto previous = [&](std::size_t at) {
    // Needs at > 0. From the end of "木", three bytes long, it goes from 3 to 0.
    do --at; while (at > 0 && isTrail(at));
    return at;
  };
  auto next = [&](std::size_t at) {
    // Needs at < text.size(), which the callers check first.
    do ++at; while (at < text.size() && isTrail(at));
    return at;
  };
  const bool selection = HasSelection(*field);
  if (key == "BackSpace") {
    if (selection) {
      EraseSelection(field);
    } else if (cursor > 0) {
      const std::size_t from = previous(cursor);
      text.erase(from, cursor - from);
      cursor = from;
    }
  } else if (key == "Delete") {
    if (selection) EraseSelection(field);
    else if (cursor < text.size()) text.erase(cursor, next(cursor) - cursor);
  } else if (key == "Left") {
    // With a selection the cursor goes to its start, as in other programs.
    if (selection) cursor = std::min(cursor, field->anchor);
    else if (cursor > 0) cursor = previous(cursor);
  } else if (key == "Right") {
    if (selection) cursor = std::max(cursor, field->anchor);
    else if (cursor < text.size()) cursor = next(cursor);
  } else if (key == "Home") {
    cursor = 0;
  } else if (key == "End") {
    cursor = text.size();
  } else if (key == kSelectAllKey) {
    field->anchor = 0;
    cursor = text.size();
    // Returns early, since the common ending below would collapse the selection just made.
    return true;
  } else {
    return false;
  }
  field->anchor = cursor;
  return true;
}

bool NaturalNameLess(const std::string& a, const std::string& b) {
  const int order = NaturalCompare(a, b);
  // Names equal but for case or leading zeros, such as "a01" and "a1", fall back to byte order, so
  // different names never tie and the list order is fixed.
  return order != 0 ? order < 0 : a < b;
}

void ListFolder(FileChooser* chooser, const std::string& folder) {
  // Shown as a whole path without a trailing slash, so the player sees where saves go.
  std::error_code noPath;
  // Resolves "." and ".." in the text alone, without following links. A result such as "/home/"
  // keeps its slash, which is removed below; the root "/" stays.
  const fs::path whole = fs::absolute(folder, noPath).lexically_normal();
  chooser->folder = noPath ? folder : whole.native();
  if (chooser->folder.size() > 1 && chooser->folder.back() == '/') chooser->folder.pop_back();
  chooser->entries.clear();
  // Indices into the old list would point at unrelated entries of the new one. Clearing
  // clickedEntry also keeps a press in the old folder from pairing with one here.
  chooser->selected = -1;
  chooser->firstRow = 0;
  chooser->clickedEntry = -1;
  // The root has no relative part, so it gets no ".." entry.
  if (fs::path(chooser->folder).has_relative_path())
    chooser->entries.push_back({EntryKind::Parent, "..", "..", ""});
  std::error_code error;
  // A folder that cannot be opened, or fails midway, ends the loop without an exception; entries
  // read so far stay listed.
  for (fs::directory_iterator it(chooser->folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().native();
    if (name.empty() || name[0] == '.') continue;  // hidden, as in other programs
    // Separate from the loop's error, so one entry that cannot be examined does not end the
    // listing.
    std::error_code unreadable;
    if (it->is_directory(unreadable)) {
      chooser->entries.push_back({EntryKind::Folder, name, ValidUtf8(name), ""});
    } else if (IsSaveFileName(name) && it->is_regular_file(unreadable)) {
      chooser->entries.push_back({EntryKind::File, name, ValidUtf8(name), WrittenText(*it)});
    }
  }
  std::sort(chooser->entries.begin(), chooser->entries.end(),
            [](const ChooserEntry& a, const ChooserEntry& b) {
              // Groups by kind, in the order of EntryKind's values, before comparing names.
              if (a.kind != b.kind) return a.kind < b.kind;
              return NaturalNameLess(a.fileName, b.fileName);
            });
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
  // A bare file name has no parent path, so the current folder is listed.
  ListFolder(&chooser, last.has_parent_path() ? last.parent_path().native() : std::string("."));
  const std::string fileName = last.filename().native();
  // The name is offered even if the file has gone; the loop below highlights it just when it is
  // listed.
  SetName(&chooser, ValidUtf8(fileName));
  for (int i = 0; i < static_cast<int>(chooser.entries.size()); ++i)
    if (chooser.entries[i].kind == EntryKind::File && chooser.entries[i].fileName == fileName) {
      chooser.selected = i;
      ShowEntry(&chooser, i);
    }
  return chooser;
}

void ChooserTyped(FileChooser* chooser, const std::string& utf8) {
  if (!Takes(*chooser) || utf8.empty()) return;
  if (!InsertTyped(&chooser->name, utf8)) {
    chooser->note = _("ファイル名はこれ以上長くできません");  // and the name stays as it was
    Changed(chooser);
    return;
  }
  // The text no longer stands for the highlighted entry, and ChooserAccept would otherwise open a
  // highlighted folder instead of using the typed name.
  chooser->selected = -1;
  chooser->note.clear();
  Changed(chooser);
}

void ChooserComposing(FileChooser* chooser, const std::string& utf8) {
  if (chooser->composing == utf8) return;
  chooser->composing = utf8;
  Changed(chooser);
}

void ChooserKey(FileChooser* chooser, const std::string& key) {
  if (chooser->state != ChooserState::Running) return;
  // The open question takes over the keyboard: keys other than Return and Escape are ignored.
  if (chooser->confirmingReplace) {
    if (key == "Return") ChooserAnswerReplace(chooser, true);
    if (key == "Escape") ChooserAnswerReplace(chooser, false);
    return;
  }
  const int count = static_cast<int>(chooser->entries.size());
  if (key == "Return") {
    ChooserAccept(chooser);
  } else if (key == "Escape") {
    ChooserCancel(chooser);
  } else if (key == "Up" || key == "Down") {
    if (count == 0) return;
    // Without a highlighted entry, Up starts at the last and Down at the first. The clamp below
    // stops at the ends rather than wrapping round.
    int entry = chooser->selected < 0 ? (key == "Up" ? count - 1 : 0)
                                      : chooser->selected + (key == "Up" ? -1 : 1);
    ChooserPick(chooser, std::clamp(entry, 0, count - 1));
  } else if (key == "PageUp" || key == "PageDown") {
    ChooserScroll(chooser, key == "PageUp" ? -kChooserPageRows : kChooserPageRows);
  } else if ((key == "Home" || key == "End") && chooser->name.utf8.empty()) {
    // With nothing to move over in the field, they take the list to its ends.
    ChooserScroll(chooser, key == "Home" ? -count : count);
  } else {
    // Moving the cursor keeps the highlighted entry; a change of the text drops it, as typing
    // does.
    const NameField before = chooser->name;
    if (!EditNameField(&chooser->name, key)) return;
    if (chooser->name.utf8 != before.utf8) {
      chooser->selected = -1;
      chooser->note.clear();
    }
    if (chooser->name.utf8 != before.utf8 || chooser->name.cursor != before.cursor ||
        chooser->name.anchor != before.anchor)
      Changed(chooser);
  }
}

void ChooserPick(FileChooser* chooser, int entry) {
  if (!Takes(*chooser) || !ValidEntry(*chooser, entry)) return;
  chooser->selected = entry;
  // A folder is only highlighted: the name typed for it stays.
  if (chooser->entries[entry].kind == EntryKind::File) {
    SetName(chooser, chooser->entries[entry].shownUtf8);
    chooser->note.clear();
  }
  ShowEntry(chooser, entry);
  Changed(chooser);
}

void ChooserClick(FileChooser* chooser, int entry, int frame) {
  if (!Takes(*chooser) || !ValidEntry(*chooser, entry)) return;
  // A second press on the same entry opens it if it comes within kDoubleClickFrames; a later one,
  // or one on another entry, counts as a first press.
  if (entry == chooser->clickedEntry && frame - chooser->clickedFrame <= kDoubleClickFrames) {
    chooser->clickedEntry = -1;  // a third press starts again
    ChooserOpenEntry(chooser, entry);
    return;
  }
  ChooserPick(chooser, entry);
  chooser->clickedEntry = entry;
  chooser->clickedFrame = frame;
}

void ChooserOpenEntry(FileChooser* chooser, int entry) {
  if (!Takes(*chooser) || !ValidEntry(*chooser, entry)) return;
  // A copy, because ListFolder clears the entries and a reference to one would dangle.
  const ChooserEntry opened = chooser->entries[entry];
  if (opened.kind == EntryKind::File) {
    // Picking first puts the file in the field and highlights it, so that ChooserAccept resolves
    // this very file.
    ChooserPick(chooser, entry);
    ChooserAccept(chooser);
    return;
  }
  chooser->note.clear();
  // Kept apart from chooser->folder, which ListFolder overwrites: going up still needs the old
  // name to find the folder just left.
  const fs::path folder(chooser->folder);
  if (opened.kind == EntryKind::Folder) {
    ListFolder(chooser, (folder / opened.fileName).native());
    return;
  }
  // Up: the folder just left is highlighted, as other programs do.
  ListFolder(chooser, folder.parent_path().native());
  for (int i = 0; i < static_cast<int>(chooser->entries.size()); ++i)
    if (chooser->entries[i].kind == EntryKind::Folder &&
        chooser->entries[i].fileName == folder.filename().native()) {
      chooser->selected = i;
      ShowEntry(chooser, i);
    }
}

void ChooserScroll(FileChooser* chooser, int rows) {
  // The last possible first row; it is 0 when the whole list fits, so such a list does not scroll.
  const int last = std::max(0, static_cast<int>(chooser->entries.size()) - kChooserRows);
  const int first = std::clamp(chooser->firstRow + rows, 0, last);
  if (first == chooser->firstRow) return;
  chooser->firstRow = first;
  Changed(chooser);
}

void ChooserPlaceCursor(FileChooser* chooser, std::size_t at) {
  if (!Takes(*chooser)) return;
  NameField& field = chooser->name;
  // The end of the text is a valid place. A position inside a character moves back to its first
  // byte, as 2 in "木" becomes 0.
  at = std::min(at, field.utf8.size());
  while (at > 0 && at < field.utf8.size() &&
         (static_cast<unsigned char>(field.utf8[at]) & 0xC0) == 0x80)
    --at;
  if (field.cursor == at && field.anchor == at) return;
  field.cursor = field.anchor = at;
  Changed(chooser);
}

void ChooserAccept(FileChooser* chooser) {
  if (!Takes(*chooser)) return;
  // A highlighted folder or ".." goes before whatever the field holds. ChooserOpenEntry calls back
  // here just for files, so the two cannot call each other endlessly.
  if (chooser->selected >= 0 && chooser->entries[chooser->selected].kind != EntryKind::File) {
    ChooserOpenEntry(chooser, chooser->selected);
    return;
  }
  if (chooser->name.utf8.empty()) return;
  fs::path path = NamedPath(*chooser);
  std::error_code error;
  // A typed folder name opens that folder, and the emptied field keeps it from being taken as a
  // file name next.
  if (fs::is_directory(path, error)) {
    ListFolder(chooser, path.lexically_normal().native());
    SetName(chooser, "");
    chooser->note.clear();
    return;
  }
  // Both dialogs add the default extension to a name typed without one.
  if (path.has_filename() && !path.has_extension()) path += ".sav";
  // Checked after the extension is added, since those four bytes can take a name over the limit.
  if (ComponentTooLong(path)) {
    chooser->state = ChooserState::Failed;
    Changed(chooser);
    return;
  }
  // A path ending in a slash names no file, so it counts as a missing folder here.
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
    // The path waits here while the state stays Running; ChooserAnswerReplace then either chooses
    // it or clears it.
    chooser->path = path.native();
    chooser->confirmingReplace = true;
    Changed(chooser);
    return;
  }
  Choose(chooser, path.native());
}

void ChooserCancel(FileChooser* chooser) {
  // A finished dialog keeps its result, so a late cancel cannot undo a choice.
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
    // Refusing goes back to the running dialog with the name still in the field, ready to be
    // changed.
    chooser->path.clear();
    Changed(chooser);
  }
}
