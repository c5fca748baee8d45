// How the catalogue loaders turn an image name of a catalogue into pictures: the name is a
// file in dataDir/img, and never leads out of it.
#pragma once
#include <string>

#include "data/image_loader.h"

// False for a name that would lead out of dataDir/img: an absolute path, or one with a ".."
// part. Such a picture is never opened.
bool PictureNameStaysInside(const std::string& name);
// Why such a name is refused, naming it.
std::string OutsidePictureNameText(const std::string& name);

// The native path of an image named in a catalogue.
std::string CatalogueImagePath(const std::string& dataDir, const std::string& name);
// A single picture: its handle, or -1 (also for a name that leads outside).
int LoadCatalogueImage(const ImageLoader& images, const std::string& dataDir,
                       const std::string& name);
// A strip of four direction pictures side by side, each a quarter of the strip's width
// (truncated) and the strip's full height. Every handle is -1 when the strip does not load or
// its name leads outside.
void LoadDirectionStrip(const ImageLoader& images, const std::string& dataDir,
                        const std::string& name, int handles[4]);
