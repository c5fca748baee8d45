// How the catalogue loaders turn an image name of a catalogue into pictures: the name is a
// file in dataDir/img.
#pragma once
#include <string>

#include "data/image_loader.h"

// The native path of an image named in a catalogue.
std::string CatalogueImagePath(const std::string& dataDir, const std::string& name);
// A single picture: its handle, or -1.
int LoadCatalogueImage(const ImageLoader& images, const std::string& dataDir,
                       const std::string& name);
// A strip of four direction pictures side by side, each a quarter of the strip's width
// (truncated) and the strip's full height. Every handle is -1 when the strip does not load.
void LoadDirectionStrip(const ImageLoader& images, const std::string& dataDir,
                        const std::string& name, int handles[4]);
