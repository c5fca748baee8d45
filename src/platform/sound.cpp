// Sound through SDL2_mixer: one chunk per effect, played on any free channel, and the loop on a
// channel of its own so that effects never take it. Volume and mute go through the mixer's
// master volume, so they reach what is already playing.
#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform_internal.h"
#include "platform/sound_test_hooks.h"

namespace {

constexpr std::array<const char*, kSoundCount> kFileNames = {
    "place.wav", "refuse.wav", "demolish.wav", "evolve.wav", "decay.wav",
    "stage.wav", "trade.wav",  "tick.wav",     "button.wav"};
constexpr char kLoopFileName[] = "loop.wav";
constexpr int kLoopChannel = 0;       // reserved: effects play on the others
constexpr int kEffectChannels = 16;   // a burst of presses and a tick's news fit together
constexpr int kDeviceRate = 44100;
constexpr int kDeviceBuffer = 1024;   // samples per mixing pass: about 23 ms at 44100 Hz

struct SoundState {
  bool open = false;
  bool deviceWhenHeadless = false;
  int volumePercent = 100;
  bool muted = false;
  bool musicOn = false;
  std::array<Mix_Chunk*, kSoundCount> effects{};
  Mix_Chunk* loop = nullptr;
};
SoundState g_sound;

void ApplyVolume() {
  if (!g_sound.open) return;
  Mix_MasterVolume(g_sound.muted ? 0 : g_sound.volumePercent * MIX_MAX_VOLUME / 100);
}

void ApplyMusic() {
  if (!g_sound.open) return;
  const bool playing = Mix_Playing(kLoopChannel) != 0;
  if (g_sound.musicOn && !playing && g_sound.loop) Mix_PlayChannel(kLoopChannel, g_sound.loop, -1);
  if (!g_sound.musicOn && playing) Mix_HaltChannel(kLoopChannel);
}

// Loads the effects and the loop; files that cannot be read are named together in one line.
void LoadFiles(const std::string& soundDir) {
  int missing = 0;
  std::string why;  // about the first file that failed
  auto load = [&](const char* name) {
    const std::string path = soundDir + "/" + name;
    // Opened here rather than by Mix_LoadWAV, whose error for a missing file names no cause,
    // and only as a regular file: a FIFO would hold up the start.
    FileFault fault = FileFault::kNone;
    SDL_RWops* file = OpenRegularFileForSdl(path, &fault);
    Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
    if (!chunk && missing++ == 0)
      why = file ? path + ": " + SDL_GetError() : FileFaultText(path, fault, 0);
    return chunk;
  };
  for (int i = 0; i < kSoundCount; ++i) g_sound.effects[i] = load(kFileNames[i]);
  g_sound.loop = load(kLoopFileName);
  if (missing > 0)
    ReportProblem(Format(_("音のファイルが %d 個読めません。その音は鳴りません: %s"), missing,
                         why.c_str()));
}

// Passes of the mixer, counted while a test waits for them.
SDL_mutex* g_passLock = nullptr;
SDL_cond* g_passDone = nullptr;
int g_passes = 0;

void SDLCALL CountPass(void*, Uint8*, int) {
  SDL_LockMutex(g_passLock);
  ++g_passes;
  SDL_CondSignal(g_passDone);
  SDL_UnlockMutex(g_passLock);
}

int EffectsPlaying() { return Mix_Playing(-1) - (Mix_Playing(kLoopChannel) ? 1 : 0); }

// Waits one mixing pass at a time until `done` (when given) holds or `maxPasses` have gone by;
// true when `done` held.
bool WaitForPasses(int maxPasses, bool (*done)()) {
  if (!g_sound.open) return false;
  g_passLock = SDL_CreateMutex();
  g_passDone = SDL_CreateCond();
  Mix_SetPostMix(CountPass, nullptr);
  bool reached = false;
  for (int pass = 0;; ++pass) {
    // `done` takes the mixer's lock: never while holding the pass lock (CountPass runs under it).
    if (done && done()) {
      reached = true;
      break;
    }
    if (pass == maxPasses) break;
    SDL_LockMutex(g_passLock);
    const int seen = g_passes;
    while (g_passes == seen) SDL_CondWait(g_passDone, g_passLock);
    SDL_UnlockMutex(g_passLock);
  }
  Mix_SetPostMix(nullptr, nullptr);
  SDL_DestroyCond(g_passDone);
  SDL_DestroyMutex(g_passLock);
  g_passLock = nullptr;
  g_passDone = nullptr;
  return reached;
}

}  // namespace

bool OpenSound(const std::string& soundDir) {
  CloseSound();
  if (!g_platform.initialised) return false;
  if (g_platform.options.headless && !g_sound.deviceWhenHeadless) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    ReportProblem(Format(_("音を出せません。音なしで続けます: %s"), SDL_GetError()));
    return false;
  }
  if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, kDeviceBuffer) != 0) {
    ReportProblem(Format(_("音を出せません。音なしで続けます: %s"), Mix_GetError()));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  g_sound.open = true;
  Mix_AllocateChannels(1 + kEffectChannels);
  Mix_ReserveChannels(1);
  LoadFiles(soundDir);
  ApplyVolume();
  ApplyMusic();
  return true;
}

void PlaySound(Sound sound) {
  if (!g_sound.open) return;
  if (Mix_Chunk* chunk = g_sound.effects[static_cast<int>(sound)]) Mix_PlayChannel(-1, chunk, 0);
}

void SetSoundVolume(int percent) {
  g_sound.volumePercent = std::clamp(percent, 0, 100);
  ApplyVolume();
}

int SoundVolume() { return g_sound.volumePercent; }

void SetSoundMuted(bool muted) {
  g_sound.muted = muted;
  ApplyVolume();
}

bool SoundMuted() { return g_sound.muted; }

void SetMusicOn(bool on) {
  g_sound.musicOn = on;
  ApplyMusic();
}

bool MusicOn() { return g_sound.musicOn; }

void CloseSound() {
  if (!g_sound.open) return;
  Mix_HaltChannel(-1);
  for (Mix_Chunk*& chunk : g_sound.effects) {
    Mix_FreeChunk(chunk);
    chunk = nullptr;
  }
  Mix_FreeChunk(g_sound.loop);
  g_sound.loop = nullptr;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_sound.open = false;
}

void OpenSoundDeviceWhenHeadless(bool on) { g_sound.deviceWhenHeadless = on; }

bool WaitUntilEffectsEnd(int maxPasses) {
  return WaitForPasses(maxPasses, [] { return EffectsPlaying() == 0; });
}

bool WaitMixPasses(int passes) {
  WaitForPasses(passes, nullptr);
  return g_sound.open;
}
