// Loads the interface and terrain images from img/ in the content folder into the image
// globals. Needs an initialised platform and g_config. A missing or undecodable file leaves
// handles that draw nothing; loading goes on without a message.
#pragma once
#include <vector>

void LoadImages();

// Cuts a sheet of `count` equal tiles lying side by side: the tile width is the sheet width
// divided by count (truncating), the tile height the sheet height. Exposed for tests.
void LoadSheet(const char* relativePath, int count, std::vector<int>* tiles);
