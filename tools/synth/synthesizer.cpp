/*
 * Mixes every note into one buffer of doubles, then scales the result to floats. The frame count
 * is settled first and bounds every write, so notes that run past a fixed length are cut. All
 * notes share one noise state with a fixed start value; the maps are walked in name order, so
 * equal scores draw the same noise. Levels are limited only at the end, when the peak of the full
 * mix is known.
 */
#include "tools/synth/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tools {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.95;
constexpr double kEndFadeSeconds = 0.01;

double secondsPerBeat(const Score& score) { return 60.0 / score.tempo; }

// One beat at tempo 120 with gate 0.9 is held for 0.45 seconds; the release comes on top of this.
double heldSeconds(const Score& score, const Voice& voice, const Note& note) {
  return note.length * voice.gate * secondsPerBeat(score);
}

// Envelope level at time t of a note held for `held` seconds.
double envelope(const Voice& v, double t, double held) {
  // Both comparisons are strict, so an attack or decay of 0 skips its branch and never divides by
  // zero.
  auto keyDown = [&](double time) {
    if (time < v.attack) return time / v.attack;
    const double intoDecay = time - v.attack;
    if (intoDecay < v.decay) return 1.0 - (1.0 - v.sustain) * (intoDecay / v.decay);
    return v.sustain;
  };
  if (t < held) return keyDown(t);
  if (v.release <= 0) return 0.0;
  const double fade = 1.0 - (t - held) / v.release;
  // The release fades from the level reached when the key goes up, not from sustain. With an
  // attack of 0.01 s and a hold of 0.005 s it starts at 0.5, which avoids a jump.
  return fade <= 0 ? 0.0 : keyDown(held) * fade;
}

double oscillator(Wave wave, double phase, std::uint32_t& noiseState) {
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * cycle);
    case Wave::Square: return cycle < 0.5 ? 0.8 : -0.8;
    case Wave::Triangle: return cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle;
    case Wave::Saw: return 0.8 * (2 * cycle - 1);
    case Wave::Noise: break;
  }
  // Unsigned arithmetic wraps by definition, so the sequence is the same on every platform. The
  // top 24 bits divided by 2^23 lie in 0..2, and subtracting 1 centres them on zero.
  noiseState = noiseState * 1664525u + 1013904223u;
  return static_cast<double>(noiseState >> 8) / static_cast<double>(1u << 23) - 1.0;
}

void renderNote(const Score& score, const Voice& voice, const Note& note, std::uint32_t& noiseState,
                std::vector<double>& mix, std::size_t frames) {
  const double held = heldSeconds(score, voice, note);
  const double duration = held + voice.release;
  const std::size_t first = static_cast<std::size_t>(std::llround(note.start * secondsPerBeat(score) * score.rate));
  const std::size_t count = static_cast<std::size_t>(std::ceil(duration * score.rate));
  // The squares of the two gains add up to 1, so a voice keeps its power as it moves across: pan 0
  // gives about 0.707 on both sides.
  const double left = score.channels == 2 ? std::sqrt(0.5 * (1.0 - voice.pan)) : 1.0;
  const double right = std::sqrt(0.5 * (1.0 + voice.pan));
  std::vector<double> phases(note.frequencies.size(), 0.0);
  // Dividing by the square root keeps chords from growing in step with their tone count: four
  // tones get 0.5 each.
  const double toneShare = note.frequencies.empty() ? 0.0 : 1.0 / std::sqrt(static_cast<double>(note.frequencies.size()));
  for (std::size_t i = 0; i < count && first + i < frames; ++i) {
    const double t = static_cast<double>(i) / score.rate;
    const double level = envelope(voice, t, held) * voice.gain;
    // Silence before the key goes up must not end the note, as an attack starts at level 0; after
    // that the level cannot rise again.
    if (level == 0.0 && t >= held) break;
    // Pitch moves by `glide` semitones over the held part and wobbles with the vibrato.
    const double bend = voice.glide * std::min(t / std::max(held, 1e-6), 1.0) +
                        voice.vibrato * std::sin(2 * kPi * voice.vibratoRate * t);
    const double ratio = std::pow(2.0, bend / 12.0);
    double sample = 0;
    for (std::size_t k = 0; k < phases.size(); ++k) {
      sample += oscillator(voice.wave, phases[k], noiseState) * toneShare;
      // Phase is accumulated rather than computed as frequency times t, so a changing pitch bends
      // the wave without a jump. A bend of 12 semitones gives a ratio of 2.
      phases[k] += note.frequencies[k] * ratio / score.rate;
    }
    if (voice.noise > 0) sample = sample * (1.0 - voice.noise) + oscillator(Wave::Noise, 0, noiseState) * voice.noise;
    const std::size_t frame = first + i;
    if (score.channels == 2) {
      mix[frame * 2] += sample * level * left;
      mix[frame * 2 + 1] += sample * level * right;
    } else {
      mix[frame] += sample * level;
    }
  }
}

}  // namespace

// A fixed length wins over the notes: 16 beats at tempo 120 and 44100 Hz are 352800 frames.
// Otherwise the latest end of any note counts, release included, and is rounded up so that the
// tail fits.
std::size_t renderedFrames(const Score& score) {
  if (score.lengthBeats > 0) {
    return static_cast<std::size_t>(std::llround(score.lengthBeats * secondsPerBeat(score) * score.rate));
  }
  double end = 0;
  for (const auto& [name, notes] : score.notes) {
    const Voice& voice = score.voices.at(name);
    for (const Note& note : notes) {
      end = std::max(end, note.start * secondsPerBeat(score) + heldSeconds(score, voice, note) + voice.release);
    }
  }
  return static_cast<std::size_t>(std::ceil(end * score.rate));
}

std::vector<float> render(const Score& score) {
  const std::size_t frames = renderedFrames(score);
  std::vector<double> mix(frames * static_cast<std::size_t>(score.channels), 0.0);
  std::uint32_t noiseState = 0x2545f491u;
  for (const auto& [name, notes] : score.notes) {
    const Voice& voice = score.voices.at(name);
    for (const Note& note : notes) renderNote(score, voice, note, noiseState, mix, frames);
  }
  if (score.lengthBeats > 0) {
    // A fixed length may cut notes short; a short fade keeps the cut from clicking.
    const std::size_t fade = std::min(frames, static_cast<std::size_t>(kEndFadeSeconds * score.rate));
    // Counts back from the end, so the very last frame is multiplied by 0 and earlier ones by
    // more. At 44100 Hz the fade covers 441 frames, or all of a shorter sound.
    for (std::size_t i = 0; i < fade; ++i) {
      const double level = static_cast<double>(i) / static_cast<double>(fade);
      for (int c = 0; c < score.channels; ++c) mix[(frames - 1 - i) * score.channels + c] *= level;
    }
  }
  double peak = 0;
  for (double sample : mix) peak = std::max(peak, std::abs(sample * score.gain));
  // Only ever lowers the level, so quiet scores stay quiet. With gain 0.8 and a mix peak of 2.0,
  // the peak is 1.6 and the scale 0.8 * 0.95 / 1.6 = 0.475, which brings 2.0 down to 0.95.
  const double scale = peak > kPeak ? score.gain * kPeak / peak : score.gain;
  std::vector<float> out(mix.size());
  std::transform(mix.begin(), mix.end(), out.begin(), [&](double s) { return static_cast<float>(s * scale); });
  return out;
}

}  // namespace tools
