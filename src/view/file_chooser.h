// The rules of the in-game file chooser used for saving and loading, without drawing or input
// devices: the listed folder with its sub-folders and *.sav files, the file-name field, picking,
// double-clicks, scrolling, the replace question and the outcome. file_dialog.h runs it modally
// and draws it.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

enum class ChooserMode { Save, Open };
enum class ChooserState { Running, Chosen, Cancelled, Failed };

constexpr int kChooserRows = 8;       // listed entries shown at once
constexpr int kChooserPageRows = kChooserRows - 1;  // a page keeps one row of the last in view
constexpr int kChooserWheelRows = 3;  // rows one wheel notch scrolls
constexpr int kDoubleClickFrames = 20;  // the longest wait, in frames, between a double-click's presses

// A one-line text field holding UTF-8; the cursor is a byte offset on a character boundary.
// The text between `anchor` and `cursor` is selected: typing replaces it.
struct NameField {
  std::string utf8;
  std::size_t cursor = 0;
  std::size_t anchor = 0;  // equal to cursor when nothing is selected
};
bool HasSelection(const NameField& field);
// The longest the field lets a name grow: a part between slashes as long as a file name may be
// (255 bytes, the ".sav" included), the whole as long as a path.
constexpr std::size_t kLongestNamePart = 255;
constexpr std::size_t kLongestNameField = 4095;
// Inserts typed text at the cursor, in place of the selection; control characters are dropped.
// Text that would make a part it goes into, or the whole, longer than the limits above is
// refused whole (false): the field stays as it was, with no character split and no name cut
// short (a ".sav" typed at once never goes in as ".sa").
bool InsertTyped(NameField* field, const std::string& utf8);
// BackSpace, Delete (both take the selection when there is one), Left, Right, Home, End (these
// drop the selection) and kSelectAllKey. False for any other key.
bool EditNameField(NameField* field, const std::string& key);

enum class EntryKind { Parent, Folder, File };  // "..", a sub-folder, a save

struct ChooserEntry {
  EntryKind kind = EntryKind::File;
  std::string fileName;    // the name in the folder, as the file system holds it
  std::string shownUtf8;   // for the list and the name field (bytes that are not UTF-8 become '?')
  std::string written;     // a file's last change in local time, "2026-12-13 21:05"; "" for folders
};

struct FileChooser {
  ChooserMode mode = ChooserMode::Save;
  std::string folder;                  // the listed folder
  std::vector<ChooserEntry> entries;   // "..", its folders, then its *.sav files (NaturalNameLess)
  int selected = -1;      // the highlighted entry; -1 once the name is edited
  int firstRow = 0;       // the first entry shown in the list
  NameField name;
  std::string composing;  // what the input method composes at the cursor, not yet in `name`
  bool confirmingReplace = false;  // asking whether `path` may be replaced
  std::string note;       // line shown under the field (a missing file), "" for none
  ChooserState state = ChooserState::Running;
  std::string path;       // the chosen path (or the one the replace question is about)
  int revision = 0;       // grows with every change the picture shows
  int clickedEntry = -1;  // the entry pressed last, for double-clicks
  int clickedFrame = 0;   // and the frame of that press
};

// A chooser on `lastPath` (its folder listed, its file name in the field and selected), or on
// `startFolder` with an empty field when no path was chosen before.
FileChooser OpenFileChooser(ChooserMode mode, const std::string& startFolder,
                            const std::string& lastPath);
// Lists `folder`: ".." unless it is the root, the sub-folders, then the *.sav files (any case of
// the extension). Names starting with '.' are hidden. The field is kept.
void ListFolder(FileChooser* chooser, const std::string& folder);
// The list's order: case ignored (ASCII), digit runs compared as numbers ("town 2" before
// "town 10"), ties broken by the bytes.
bool NaturalNameLess(const std::string& a, const std::string& b);

// Input while the chooser runs. Keys: Return is OK (or answers yes to the replace question),
// Escape cancels (or answers no), Up and Down highlight the neighbouring entry, PageUp and
// PageDown scroll a page, Home and End move the field's cursor, or scroll to the list's top and
// bottom while the field is empty; the field's editing keys edit the name.
void ChooserTyped(FileChooser* chooser, const std::string& utf8);
void ChooserKey(FileChooser* chooser, const std::string& key);
void ChooserComposing(FileChooser* chooser, const std::string& utf8);
// Highlights an entry (a click, or an arrow key); a file's name goes into the field, selected.
void ChooserPick(FileChooser* chooser, int entry);
// A press on a listed entry in presented frame `frame`: it picks the entry, and a second press on
// it within kDoubleClickFrames opens it (ChooserOpenEntry).
void ChooserClick(FileChooser* chooser, int entry, int frame);
// Opens a folder (or the one above), or chooses a file as OK does.
void ChooserOpenEntry(FileChooser* chooser, int entry);
void ChooserScroll(FileChooser* chooser, int rows);
// A click in the field: the cursor goes to byte `at` of the name, the selection is dropped.
void ChooserPlaceCursor(FileChooser* chooser, std::size_t at);
// OK: a highlighted folder opens; else the field's name: a folder name opens that folder, "~/"
// is the home folder, a save name without an extension gets ".sav", saving over an existing
// file asks first, opening needs an existing file. An empty name does nothing.
void ChooserAccept(FileChooser* chooser);
void ChooserCancel(FileChooser* chooser);
void ChooserAnswerReplace(FileChooser* chooser, bool replace);
