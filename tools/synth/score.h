#pragma once
// A text score for the synthesiser.
//
//   # comment
//   rate 44100                 samples per second
//   channels 1                 1 (mono) or 2 (stereo)
//   tempo 120                  beats per minute; note lengths are in beats
//   length 16                  optional: the rendered length in beats
//   gain 0.8                   optional: output gain
//   voice <name> wave=sine attack=0.01 decay=0.1 sustain=0.7 release=0.2
//         gain=1 pan=0 gate=0.9 glide=0 vibrato=0 vibrato_rate=5 noise=0
//   play <voice> C4:1 E4+G4:0.5 r:2 ...
//
// `play` lines append notes to the voice's own timeline; voices sound
// together from the start. A note is a name (C..B, optional # or b, octave
// 0..8), several joined by '+' for a chord, or r for a rest, followed by
// ':' and its length in beats (1 when left out). Without `length` the sound
// ends when the last note has faded.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

struct ScoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Voice {
  Wave wave = Wave::Sine;
  double attack = 0.01;   // seconds
  double decay = 0.1;     // seconds
  double sustain = 0.7;   // level 0..1
  double release = 0.1;   // seconds
  double gain = 1.0;
  double pan = 0.0;       // -1 left .. 1 right
  double gate = 0.9;      // share of the note length that the key is held
  double glide = 0.0;     // semitones the pitch moves over the held note
  double vibrato = 0.0;   // depth in semitones
  double vibratoRate = 5.0;
  double noise = 0.0;     // share of noise mixed into the tone
};

struct Note {
  double start = 0;       // beats
  double length = 1;      // beats
  std::vector<double> frequencies;  // Hz; one per chord tone
};

struct Score {
  int rate = 44100;
  int channels = 1;
  double tempo = 120;
  double lengthBeats = -1;  // -1: until the last note has faded
  double gain = 0.8;
  std::map<std::string, Voice> voices;
  std::map<std::string, std::vector<Note>> notes;  // per voice
};

Score readScore(const std::string& text, const std::string& source);

// Frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb3".
double noteFrequency(const std::string& name);

}  // namespace tools
