/*
 * Turns score text into voices and timed notes, one line at a time. Each voice has its own cursor
 * in beats, which "play" lines move forward, so the order of lines matters within a voice but not
 * between voices. Times stay in beats and only pitches become physical units here, which lets a
 * "tempo" line stand anywhere. The helpers throw plain messages, and readScore() adds source and
 * line in one place.
 */
#include "tools/synth/score.h"

#include <cmath>
#include <sstream>

namespace tools {

namespace {

// std::stod stops quietly at the first character it cannot use, so the used length is compared
// with the whole text: "12x" uses 2 of 3 characters and is refused. It also accepts "inf" and
// "nan", which the finite check turns away.
double parseNumber(const std::string& text, const std::string& what) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || !std::isfinite(value)) throw ScoreError(what + ": \"" + text + "\" is not a number");
  return value;
}

Wave parseWave(const std::string& name) {
  static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},   {"square", Wave::Square},
                                                    {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
                                                    {"noise", Wave::Noise}};
  const auto found = waves.find(name);
  if (found == waves.end()) throw ScoreError("unknown wave \"" + name + "\"");
  return found->second;
}

void setVoiceParameter(Voice& voice, const std::string& key, const std::string& value) {
  if (key == "wave") {
    voice.wave = parseWave(value);
    return;
  }
  // The pointers lead into the voice passed in, so this table has to be built on each call and
  // cannot be static like the one in parseWave().
  const std::map<std::string, double*> numbers = {
      {"attack", &voice.attack}, {"decay", &voice.decay},     {"sustain", &voice.sustain},
      {"release", &voice.release}, {"gain", &voice.gain},     {"pan", &voice.pan},
      {"gate", &voice.gate},     {"glide", &voice.glide},     {"vibrato", &voice.vibrato},
      {"vibrato_rate", &voice.vibratoRate}, {"noise", &voice.noise}};
  const auto found = numbers.find(key);
  if (found == numbers.end()) throw ScoreError("unknown voice parameter \"" + key + "\"");
  const double number = parseNumber(value, key);
  // Pan and glide are directions as well as amounts, so only these two may be negative.
  if (number < 0 && key != "pan" && key != "glide") throw ScoreError(key + " cannot be negative");
  *found->second = number;
}

}  // namespace

// Counts equal-tempered semitones from A4 and doubles the frequency every 12. C5 gives 12 + 0 - 9
// = 3, about 523.25 Hz; Bb3 gives -12 + 10 - 9 = -11, about 233.08 Hz.
double noteFrequency(const std::string& name) {
  static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw ScoreError("\"" + name + "\" is not a note");
  int semitone = steps[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#') ++semitone, ++at;
  else if (name[at] == 'b') --semitone, ++at;
  // Exactly one octave digit must remain after the optional accidental, so "C#" and "C10" are both
  // refused.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') throw ScoreError("\"" + name + "\" is not a note");
  const int octave = name[at] - '0';
  const int fromA4 = (octave - 4) * 12 + semitone - 9;
  return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

Score readScore(const std::string& text, const std::string& source) {
  Score score;
  std::map<std::string, double> cursor;  // per voice, in beats
  std::istringstream in(text);
  std::string line;
  int number = 0;
  try {
    while (std::getline(in, line)) {
      ++number;
      const std::size_t hash = line.find('#');
      // A '#' opens a comment only at the start of the line or after a blank, so "C#4" passes
      // through whole.
      if (hash != std::string::npos && (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t')) {
        line.erase(hash);  // a comment; '#' inside a note name stays
      }
      std::istringstream words(line);
      std::string key;
      if (!(words >> key)) continue;
      std::vector<std::string> args;
      for (std::string word; words >> word;) args.push_back(word);
      auto single = [&]() -> double {
        if (args.size() != 1) throw ScoreError("\"" + key + "\" takes one value");
        return parseNumber(args[0], key);
      };
      if (key == "rate") {
        // The fraction is dropped before the range is checked.
        score.rate = static_cast<int>(single());
        if (score.rate < 8000 || score.rate > 96000) throw ScoreError("rate must lie in 8000..96000");
      } else if (key == "channels") {
        score.channels = static_cast<int>(single());
        if (score.channels != 1 && score.channels != 2) throw ScoreError("channels must be 1 or 2");
      } else if (key == "tempo") {
        score.tempo = single();
        if (score.tempo <= 0) throw ScoreError("tempo must be positive");
      } else if (key == "length") {
        score.lengthBeats = single();
        if (score.lengthBeats <= 0) throw ScoreError("length must be positive");
      } else if (key == "gain") {
        score.gain = single();
      } else if (key == "voice") {
        if (args.empty()) throw ScoreError("\"voice\" needs a name");
        Voice voice;
        for (std::size_t i = 1; i < args.size(); ++i) {
          const std::size_t equals = args[i].find('=');
          if (equals == std::string::npos) throw ScoreError("expected key=value, not \"" + args[i] + "\"");
          setVoiceParameter(voice, args[i].substr(0, equals), args[i].substr(equals + 1));
        }
        // A second definition replaces the first. Notes are filed under the voice's name, so it
        // also changes how notes from earlier "play" lines sound.
        score.voices[args[0]] = voice;
      } else if (key == "play") {
        if (args.empty() || !score.voices.count(args[0])) {
          throw ScoreError("\"play\" needs a voice defined before it");
        }
        // A new voice starts at beat 0, and the reference carries the position over to its next
        // "play" line. For "C4:1 r:2 E4" the notes start at beats 0 and 3, and the cursor ends at
        // 4.
        double& at = cursor[args[0]];
        for (std::size_t i = 1; i < args.size(); ++i) {
          const std::size_t colon = args[i].find(':');
          const std::string pitch = args[i].substr(0, colon);
          const double beats = colon == std::string::npos ? 1.0 : parseNumber(args[i].substr(colon + 1), "length");
          if (beats <= 0) throw ScoreError("note lengths must be positive");
          // A rest stores nothing but still moves the cursor below.
          if (pitch != "r") {
            Note note{at, beats, {}};
            std::istringstream tones(pitch);
            // All tones of a chord share one note, and with it one start, length and envelope.
            for (std::string tone; std::getline(tones, tone, '+');) note.frequencies.push_back(noteFrequency(tone));
            score.notes[args[0]].push_back(note);
          }
          at += beats;
        }
      } else {
        throw ScoreError("unknown line \"" + key + "\"");
      }
    }
  } catch (const ScoreError& error) {
    throw ScoreError(source + ":" + std::to_string(number) + ": " + error.what());
  }
  // Rests alone do not count, since they never create an entry in notes.
  if (score.notes.empty()) throw ScoreError(source + ": the score plays no note");
  return score;
}

}  // namespace tools
