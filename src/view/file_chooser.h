// The rules of the in-game file chooser used for saving and loading, without drawing or input
// devices: the listed folder with its *.sav files, the file-name field, picking, scrolling, the
// replace question and the outcome. file_dialog.h runs it modally and draws it.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

enum class ChooserMode { Save, Open };
enum class ChooserState { Running, Chosen, Cancelled, Failed };

constexpr int kChooserRows = 8;  // listed files shown at once

// A one-line text field holding UTF-8; the cursor is a byte offset on a character boundary.
struct NameField {
  std::string utf8;
  std::size_t cursor = 0;
};
// Inserts typed text at the cursor; control characters are dropped.
void InsertTyped(NameField* field, const std::string& utf8);
// BackSpace, Delete, Left, Right, Home, End. False for any other key.
bool EditNameField(NameField* field, const std::string& key);

struct ChooserEntry {
  std::string fileName;    // the name in the folder, as the file system holds it
  std::string shownUtf8;   // for the list and the name field (bytes that are not UTF-8 become '?')
};

struct FileChooser {
  ChooserMode mode = ChooserMode::Save;
  std::string folder;                  // the listed folder
  std::vector<ChooserEntry> entries;   // its *.sav files, by name
  int selected = -1;      // the entry whose name is in the field, -1 once the name is edited
  int firstRow = 0;       // the first entry shown in the list
  NameField name;
  bool confirmingReplace = false;  // asking whether `path` may be replaced
  std::string note;       // line shown under the field (a missing file), "" for none
  ChooserState state = ChooserState::Running;
  std::string path;       // the chosen path (or the one the replace question is about)
  int revision = 0;       // grows with every change the picture shows
};

// A chooser on `lastPath` (its folder listed, its file name in the field), or on `startFolder`
// with an empty field when no path was chosen before.
FileChooser OpenFileChooser(ChooserMode mode, const std::string& startFolder,
                            const std::string& lastPath);
// Lists `folder` (the *.sav files, any case of the extension, sorted by name).
void ListFolder(FileChooser* chooser, const std::string& folder);

// Input while the chooser runs. Keys: Return accepts (or answers yes to the replace question),
// Escape cancels (or answers no), Up and Down pick the neighbouring file, and the field's
// editing keys edit the name.
void ChooserTyped(FileChooser* chooser, const std::string& utf8);
void ChooserKey(FileChooser* chooser, const std::string& key);
void ChooserPick(FileChooser* chooser, int entry);  // a click on a listed file
void ChooserScroll(FileChooser* chooser, int rows);
// OK: a folder name opens that folder; a save name without an extension gets ".sav"; saving over
// an existing file asks first; opening needs an existing file. An empty name does nothing.
void ChooserAccept(FileChooser* chooser);
void ChooserCancel(FileChooser* chooser);
void ChooserAnswerReplace(FileChooser* chooser, bool replace);
