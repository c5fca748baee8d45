// The annotated layouts picture of the modder's guide.
#pragma once
#include <string>
#include <vector>

#include "art.h"

// Writes the picture drawn from the content's own `pictures` to `path`; false (with a line on
// stderr) when a picture it shows is missing or the file cannot be written.
bool WriteGuidePicture(const std::vector<Picture>& pictures, const std::string& path);
