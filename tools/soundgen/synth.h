// The few pieces every effect is built from: tones (sine, square, triangle or noise) with a
// pitch sweep and an envelope, mixed into a buffer of samples between -1 and 1.
#pragma once
#include <cstdint>
#include <vector>

constexpr int kSampleRate = 22050;

enum class Wave { Sine, Square, Triangle, Noise };

struct Tone {
  double start = 0;        // seconds into the effect
  double length = 0.1;     // seconds, the fade-out included
  Wave wave = Wave::Sine;
  double from = 440;       // Hz at the start; noise: the low-pass cut-off
  double to = 440;         // Hz at the end (an exponential sweep)
  double gain = 1;
  double attack = 0.005;   // seconds of linear rise
  double decay = 1e9;      // seconds for the level to fall to 1/e after the attack
  std::uint32_t seed = 1;  // noise only: each tone's own fixed sequence
};

using Samples = std::vector<double>;

// Adds `tone` into `out`, growing it when the tone reaches past its end.
void AddTone(Samples& out, const Tone& tone);
// Scales so that the loudest sample is `peak` (silence stays silence).
void Normalise(Samples& out, double peak);
// Seconds to a sample count at kSampleRate.
int SampleCount(double seconds);
