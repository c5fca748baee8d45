// The shipped content folder loaded the way the game loads it, with an image loader that only
// reads each PNG's size (no display needed), so tests can look at catalogues and picture sizes.
#pragma once
#include <string>

#include "data/image_loader.h"

std::string ContentDir();  // <source>/content
// Handles name entries of a size table; the path of each is kept for messages.
ImageLoader SizeOnlyImageLoader();
void ImageSize(int handle, int* width, int* height);
std::string ImagePath(int handle);
// Loads config.txt, resource.xml and building.xml into the game-state globals and sets the
// starting state. Fails the running test (ASSERT-style) when a file cannot be read.
void LoadShippedContent();
