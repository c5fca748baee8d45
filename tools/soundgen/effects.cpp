// The recipes. Effects are short and peak at the same level, so that none drowns the others;
// the tick and the buttons are quieter because they come often, the loop quieter still.
#include "effects.h"

#include <cmath>

namespace {

constexpr double kEffectPeak = 0.6;

Samples Mix(const std::vector<Tone>& tones, double peak) {
  Samples out;
  for (const Tone& tone : tones) AddTone(out, tone);
  Normalise(out, peak);
  return out;
}

// A wooden knock: a low thump under a short bright pluck.
Samples Place() {
  return Mix({{.length = 0.16, .from = 180, .to = 90, .gain = 1, .attack = 0.002, .decay = 0.04},
              {.length = 0.12, .wave = Wave::Triangle, .from = 660, .to = 620, .gain = 0.5,
               .attack = 0.002, .decay = 0.03},
              {.length = 0.03, .wave = Wave::Noise, .from = 3000, .to = 1500, .gain = 0.6,
               .attack = 0.001, .decay = 0.008, .seed = 11}},
             kEffectPeak);
}

// Two low buzzes, the second lower: no.
Samples Refuse() {
  return Mix({{.length = 0.1, .wave = Wave::Square, .from = 196, .to = 190, .gain = 0.5,
               .attack = 0.004, .decay = 0.2},
              {.start = 0.12, .length = 0.14, .wave = Wave::Square, .from = 147, .to = 140,
               .gain = 0.5, .attack = 0.004, .decay = 0.2}},
             kEffectPeak);
}

// Rubble: a falling rumble of noise and a few knocks.
Samples Demolish() {
  std::vector<Tone> tones = {{.length = 0.45, .wave = Wave::Noise, .from = 1800, .to = 200,
                              .gain = 1, .attack = 0.004, .decay = 0.15, .seed = 23},
                             {.length = 0.25, .from = 110, .to = 55, .gain = 0.6, .attack = 0.002,
                              .decay = 0.08}};
  for (int i = 0; i < 3; ++i)
    tones.push_back({.start = 0.08 + 0.09 * i, .length = 0.06, .wave = Wave::Noise,
                     .from = 2500.0 - 500 * i, .to = 600, .gain = 0.5, .attack = 0.001,
                     .decay = 0.015, .seed = 31u + i});
  return Mix(tones, kEffectPeak);
}

// A rising major arpeggio, soft bells.
Samples Evolve() {
  std::vector<Tone> tones;
  const double notes[] = {523.25, 659.25, 783.99};
  for (int i = 0; i < 3; ++i)
    tones.push_back({.start = 0.09 * i, .length = 0.45 - 0.09 * i, .from = notes[i],
                     .to = notes[i], .gain = 0.6, .attack = 0.004, .decay = 0.12});
  return Mix(tones, kEffectPeak);
}

// A tone that sinks and fades, with a slower one under it.
Samples Decay() {
  return Mix({{.length = 0.5, .wave = Wave::Triangle, .from = 440, .to = 196, .gain = 0.7,
               .attack = 0.01, .decay = 0.25},
              {.start = 0.05, .length = 0.45, .from = 220, .to = 110, .gain = 0.5,
               .attack = 0.02, .decay = 0.25}},
             kEffectPeak);
}

// A small fanfare: four rising notes, the last held, square under sine.
Samples StageRise() {
  std::vector<Tone> tones;
  const double notes[] = {392.0, 523.25, 659.25, 783.99};
  for (int i = 0; i < 4; ++i) {
    const double start = 0.08 * i;
    const double length = i == 3 ? 0.6 - start : 0.1;
    tones.push_back({.start = start, .length = length, .from = notes[i], .to = notes[i],
                     .gain = 0.6, .attack = 0.005, .decay = i == 3 ? 0.2 : 0.08});
    tones.push_back({.start = start, .length = length, .wave = Wave::Square, .from = notes[i],
                     .to = notes[i], .gain = 0.12, .attack = 0.005, .decay = i == 3 ? 0.15 : 0.06});
  }
  return Mix(tones, kEffectPeak);
}

// Two coins.
Samples Trade() {
  return Mix({{.length = 0.12, .from = 1318.5, .to = 1318.5, .gain = 0.6, .attack = 0.002,
               .decay = 0.05},
              {.start = 0.07, .length = 0.23, .from = 1760, .to = 1760, .gain = 0.6,
               .attack = 0.002, .decay = 0.07},
              {.start = 0.07, .length = 0.2, .from = 3520, .to = 3520, .gain = 0.15,
               .attack = 0.002, .decay = 0.04}},
             kEffectPeak);
}

// A soft clock tick: it sounds every economy tick, so it stays out of the way.
Samples Tick() {
  return Mix({{.length = 0.05, .from = 1200, .to = 900, .gain = 1, .attack = 0.001,
               .decay = 0.01},
              {.length = 0.02, .wave = Wave::Noise, .from = 4000, .to = 4000, .gain = 0.3,
               .attack = 0.001, .decay = 0.004, .seed = 41}},
             0.25);
}

// A short blip for buttons.
Samples Button() {
  return Mix({{.length = 0.06, .wave = Wave::Triangle, .from = 880, .to = 990, .gain = 1,
               .attack = 0.002, .decay = 0.025}},
             0.35);
}

// A quiet pad of four seconds that repeats without a seam: every partial and every swell
// completes whole cycles in the loop's length.
Samples Loop() {
  constexpr double kSeconds = 4;
  constexpr double kTwoPi = 6.283185307179586;
  struct Partial {
    double frequency, gain, swell;  // swell: Hz of its slow rise and fall
  };
  const Partial partials[] = {
      {110.0, 0.5, 0.25}, {164.75, 0.3, 0.5}, {220.0, 0.25, 0.25}, {277.25, 0.15, 0.75},
      {329.5, 0.12, 0.5}};
  Samples out(SampleCount(kSeconds), 0.0);
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    for (const Partial& p : partials)
      out[i] += p.gain * (0.6 + 0.4 * std::cos(kTwoPi * p.swell * t)) *
                std::sin(kTwoPi * p.frequency * t);
  }
  Normalise(out, 0.2);
  return out;
}

}  // namespace

std::vector<SoundFile> MakeAllSounds() {
  return {{"place.wav", Place()},   {"refuse.wav", Refuse()},     {"demolish.wav", Demolish()},
          {"evolve.wav", Evolve()}, {"decay.wav", Decay()},       {"stage.wav", StageRise()},
          {"trade.wav", Trade()},   {"tick.wav", Tick()},         {"button.wav", Button()},
          {"loop.wav", Loop()}};
}
