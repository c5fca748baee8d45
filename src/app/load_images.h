// Loads the interface and terrain images from img/ in the content folder into the image
// globals. Needs an initialised platform and g_config. The two sheets the game cannot be played
// without (the terrain chips and the tabs) must load; any other picture that is missing or
// undecodable leaves a handle that draws nothing, and loading goes on.
#pragma once
#include <string>
#include <vector>

#include "i18n/result.h"

// The card every good is shown on in the goods tab: the goods' icons are drawn on it, from its
// top-left corner, and must not be larger.
constexpr char kResourceCardFile[] = "img/resourceback.png";

// The interface sheets LoadSheet cuts into equal pictures side by side, with how many; the tab
// sheet has Info_Variety of them.
struct EvenSheet {
  const char* file;
  int count;
};
inline constexpr EvenSheet kRotateSheet{"img/rotate.png", 2};
inline constexpr EvenSheet kNumberSheet{"img/numchip.png", 3};
inline constexpr EvenSheet kEvolveSheet{"img/permevolve.png", 2};
constexpr char kTabSheetFile[] = "img/infochip.png";

// The interface pictures LoadImages loads, in its order (keep the two in step).
inline constexpr const char* kInterfacePictures[] = {
    "img/Chip.png",     "img/side.png",     kResourceCardFile,  kTabSheetFile, "img/money.png",
    kRotateSheet.file, kNumberSheet.file, kEvolveSheet.file, "img/erase.png"};

// Loads them; a problem naming the first of the chip and tab sheets that did not load and why.
Done LoadImages();

// Cuts a sheet of `count` equal tiles lying side by side: the tile width is the sheet width
// divided by count (truncating), the tile height the sheet height. Exposed for tests.
void LoadSheet(const char* relativePath, int count, std::vector<int>* tiles);

// Why the picture at `path` does not load, as a clause ("there is no such file", "it is not a
// PNG picture"...), found from the file alone; start-up and --check name the file before it.
std::string PictureProblem(const std::string& path);
