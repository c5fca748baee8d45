// Reads config.txt: the chip geometry and the tile counts of two image sheets, as six ints in
// the order of ConfigIndex (game_state.h). Needs no display; the caller shows any message.
#pragma once
#include <string>
#include <vector>

// The six values, 0 for a key the file does not set; empty when the file cannot be opened.
// Lines are key=value; a line starting with '#' is a comment; blanks (space, tab, the
// full-width space) are removed anywhere; anything else is ignored silently.
std::vector<int> ReadConfig(const std::string& path);

// "" when the game can run with these values, else a message naming the first unusable key
// (the map divides by the chip size and needs two chips and one tab chip).
std::string ConfigProblem(const std::vector<int>& values);
