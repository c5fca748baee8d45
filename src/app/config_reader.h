// Reads config.txt: the chip geometry and the tile counts of two image sheets, as six ints in
// the order of ConfigIndex (game_state.h), and says which values the game cannot run with.
// Needs no display; the caller shows any message.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "i18n/result.h"

// The widest and tallest chip, in pixels: the 40 x 40 map is then at most 163840 pixels across,
// so the positions and scroll limits computed from it stay below 2^18, far from overflowing an
// int even once picture sizes are added.
constexpr int kMaxChipSide = 4096;

// Far longer than any key=value the game knows (Height_Mountain=-2147483648 is 27 bytes), with
// room for blanks and a comment after the number.
constexpr std::size_t kMaxConfigLineBytes = 1024;

// The largest config.txt read. A real one is a few hundred bytes; this much still lets a file
// carry long junk lines, which are read past, and is read in well under a second.
constexpr std::size_t kMaxConfigBytes = 16u << 20;

// The six values, 0 for a key the file does not set; a problem when the file cannot be read,
// saying why in a sentence naming it: a folder in its place, no such file (and a file of that
// name in other letter case, when there is one), no permission, something that is not a
// regular file (a FIFO, a device; a link to a regular file is read), or more than
// kMaxConfigBytes.
// Lines are key=value; a line starting with '#' is a comment; blanks (space, tab, the
// full-width space) are removed anywhere; anything else is read past (ReadConfigReport says
// why). A line longer than kMaxConfigLineBytes is skipped.
Result<std::vector<int>> ReadConfig(const std::string& path);
// The same for the bytes of a config.txt already in memory; always six values.
std::vector<int> ReadConfigText(const std::string& bytes);

// A line of config.txt that sets nothing although it is no comment or blank line, and why.
struct SkippedConfigLine {
  int line = 0;     // from 1
  std::string why;  // a sentence in the player's language
};

// What the game reads from config.txt and what it reads past.
struct ConfigReading {
  std::vector<int> values;                 // as ReadConfig gives them
  std::vector<SkippedConfigLine> skipped;  // in file order
  std::vector<std::string> missing;        // keys no line sets, but Height_Mountain, which nothing reads
};
// ReadConfig, telling also which lines it reads past and which keys are never set. The values
// are the same as ReadConfig's.
Result<ConfigReading> ReadConfigReport(const std::string& path);
ConfigReading ReadConfigTextReport(const std::string& bytes);
// One sentence a skipped line and one for the missing keys, each naming config.txt.
std::vector<std::string> ConfigReadingNotes(const ConfigReading& reading);

// Whether the game can run with these values: a problem naming the first unusable key and the
// values it allows. Checked before anything is allocated or cut from a sheet.
Done CheckConfigValues(const std::vector<int>& values);

// The sheets in `dataDir`/img/ that cannot be cut as usable values ask: Chip.png smaller than
// Chip_Variety chips, infochip.png narrower than one pixel per tab. Measured from the PNG
// headers; a picture that cannot be read is left to the loaders.
std::vector<std::string> SheetProblems(const std::vector<int>& values, const std::string& dataDir);
