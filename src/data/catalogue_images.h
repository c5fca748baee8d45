// How the catalogue loaders turn an image name of a catalogue (CP932) into pictures: the name
// is converted to a native path inside dataDir/img; a name that does not convert loads nothing.
#pragma once
#include <string>

#include "data/image_loader.h"

// The native path of an image named in a catalogue; empty when the name is not valid CP932.
std::string CatalogueImagePath(const std::string& dataDir, const std::string& cp932Name);
// A single picture: its handle, or -1.
int LoadCatalogueImage(const ImageLoader& images, const std::string& dataDir,
                       const std::string& cp932Name);
// A strip of four direction pictures side by side, each a quarter of the strip's width
// (truncated) and the strip's full height. Every handle is -1 when the strip does not load.
void LoadDirectionStrip(const ImageLoader& images, const std::string& dataDir,
                        const std::string& cp932Name, int handles[4]);
