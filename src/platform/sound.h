// Sound effects and the optional background loop, through SDL2_mixer. The start-up scene opens
// sound once the platform is up: OpenSound(DataPath("sound")); EndPlatform closes it. Headless
// runs stay silent. Without an audio device, or without the files, every call still works and
// plays nothing: the reason goes to stderr once, at OpenSound.
#pragma once
#include <string>

// Which effect to play, and the event that plays it. The files in the sound folder carry the
// names in brackets; soundgen (tools/soundgen) makes them.
enum class Sound {
  Place,      // [place.wav] a building is placed on the map
  Refuse,     // [refuse.wav] a press that cannot be carried out: no room, money or goods
  Demolish,   // [demolish.wav] a building is demolished
  Evolve,     // [evolve.wav] a tick evolved a building into its successor
  Decay,      // [decay.wav] a tick lost a building for want of a good
  StageRise,  // [stage.wav] the town reached a higher stage
  Trade,      // [trade.wav] goods were bought or sold
  Tick,       // [tick.wav] the economy ran a tick
  Button,     // [button.wav] a button, tab or catalogue picture was pressed
};
constexpr int kSoundCount = static_cast<int>(Sound::Button) + 1;

// Opens the audio device and loads every effect and the loop ([loop.wav]) from `soundDir`.
// Call after InitPlatform; calling it again reopens. True when a device is open, even if some
// files could not be read (those play nothing); false headless or without a device.
bool OpenSound(const std::string& soundDir);
// Starts `sound` on a free channel; nothing when every channel is busy, or with no device or
// file. Allocates nothing: it is called from the frame.
void PlaySound(Sound sound);
// Volume and mute apply at once to what is playing, the loop included, and are kept for a later
// OpenSound; they can be set before it (from the settings). Muted, effects play at volume 0.
void SetSoundVolume(int percent);                    // 0 to 100; 100 at start
int SoundVolume();
void SetSoundMuted(bool muted);                      // the M key toggles it during play
bool SoundMuted();
// The quiet background loop: off at start; it keeps playing, without a seam, while on.
void SetMusicOn(bool on);
bool MusicOn();
// Stops everything and closes the device; EndPlatform calls it. Volume, mute and music stay.
void CloseSound();
