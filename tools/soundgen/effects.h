// The game's sounds: each file name with its samples, drawn by the recipes in effects.cpp.
#pragma once
#include <string>
#include <vector>

#include "synth.h"

struct SoundFile {
  std::string name;  // file name in content/sound, e.g. "place.wav"
  Samples samples;
};

std::vector<SoundFile> MakeAllSounds();
