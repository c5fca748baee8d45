/*
 * Renders tones into a shared buffer of samples. AddTone sums each tone into whatever the buffer
 * already holds, shaping every oscillator or noise value with Envelope. Sums can pass 1 on the
 * way, so Normalise belongs after the last AddTone. Phase, filter and noise state start afresh for
 * each tone.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kFadeOut = 0.01;  // seconds: every tone ends on zero, so nothing clicks

// xorshift32: the same noise on every machine and every run.
double NextNoise(std::uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // Dividing by 2^31 maps the 32-bit state to a value between -1 and 1.
  return static_cast<double>(state) / 2147483648.0 - 1.0;
}

double Oscillate(Wave wave, double phase) {  // phase in cycles, [0, 1)
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Square: return phase < 0.5 ? 1.0 : -1.0;
    case Wave::Triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Noise: break;
  }
  return 0;
}

double Envelope(const Tone& tone, double t) {
  double level = t < tone.attack ? t / tone.attack : std::exp(-(t - tone.attack) / tone.decay);
  // Rounding the sample count can leave this slightly negative, hence the max below.
  const double left = tone.length - t - 1.0 / kSampleRate;  // zero on the last sample
  if (left < kFadeOut) level *= std::max(0.0, left / kFadeOut);
  return level;
}

}  // namespace

int SampleCount(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

void AddTone(Samples& out, const Tone& tone) {
  const int first = SampleCount(tone.start);
  const int count = SampleCount(tone.length);
  if (out.size() < static_cast<size_t>(first + count)) out.resize(first + count, 0.0);
  double phase = 0;
  double lowPassed = 0;
  // Xorshift never leaves zero, so a zero seed would give constant noise.
  std::uint32_t noise = tone.seed ? tone.seed : 1;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Equal times give equal ratios: 440 to 110 passes 220 halfway. Neither end may be zero.
    const double frequency = tone.from * std::pow(tone.to / tone.from, t / tone.length);
    double value;
    if (tone.wave == Wave::Noise) {
      // One-pole low-pass: the cut-off sweep makes a rumble brighten or darken.
      const double k = 1 - std::exp(-kTwoPi * frequency / kSampleRate);
      lowPassed += k * (NextNoise(noise) - lowPassed);
      value = lowPassed;
    } else {
      value = Oscillate(tone.wave, phase);
      phase += frequency / kSampleRate;
      // Summing steps keeps the wave continuous while the frequency sweeps; wrapping keeps phase
      // in Oscillate's range.
      phase -= std::floor(phase);
    }
    out[first + i] += tone.gain * Envelope(tone, t) * value;
  }
}

void Normalise(Samples& out, double peak) {
  double loudest = 0;
  for (double s : out) loudest = std::max(loudest, std::abs(s));
  if (loudest == 0) return;
  for (double& s : out) s *= peak / loudest;
}
