/*
 * Tests the path from score text to sound: readScore parses notes onto voice timelines, render
 * mixes them into interleaved floats, and encodeVorbis packs those into a stream that the test
 * decoder unpacks again. Parsing is checked on exact frequencies, start times and error messages.
 * Rendering is checked on lengths worked out by hand and on loudness, since exact samples do not
 * survive lossy coding.
 */
#include "tools/synth/synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/tools/support/vorbis_decode.h"
#include "tools/synth/vorbis_writer.h"

namespace tools {
namespace {

// Root mean square on the 16-bit scale, used as a measure of loudness. Empty input gives 0, so a
// decode without samples fails the loudness check instead of dividing by zero.
double rms(const std::vector<short>& samples) {
  double sum = 0;
  for (short s : samples) sum += double(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST(Score, NamesNotesAndRejectsFaults) {
  EXPECT_DOUBLE_EQ(noteFrequency("A4"), 440.0);
  // Equal temperament counted from A4 = 440: C4 lies nine semitones below, 440 * 2^(-9/12) =
  // 261.626, and C#5 four above, 554.365.
  EXPECT_NEAR(noteFrequency("C4"), 261.626, 0.001);
  EXPECT_NEAR(noteFrequency("C#5"), 554.365, 0.001);
  EXPECT_NEAR(noteFrequency("Bb3"), 233.082, 0.001);
  EXPECT_DOUBLE_EQ(noteFrequency("A5"), 880.0);

  const char* faulty[] = {
      "voice a\nplay b C4\n",         // no such voice
      "voice a\nplay a H4\n",         // no such note
      "voice a\nplay a C9\n",
      "voice a\nplay a C4:0\n",       // a note without length
      "voice a wave=organ\nplay a C4\n",
      "voice a colour=3\nplay a C4\n",
      "voice a attack=-1\nplay a C4\n",
      "channels 3\nvoice a\nplay a C4\n",
      "volume 3\n",
      "voice a\n",                    // nothing to play
  };
  // C9 is a well-formed name, so its refusal shows that the reader also limits the range of notes.
  for (const char* text : faulty) EXPECT_THROW(readScore(text, "s"), ScoreError) << text;
  try {
    readScore("tempo 100\n\nvoice a\nplay a Q4\n", "sound.score");
    ADD_FAILURE();
  } catch (const ScoreError& error) {
    // The blank second line still counts, which puts the faulty play line at 4.
    EXPECT_STREQ(error.what(), "sound.score:4: \"Q4\" is not a note");
  }
}

TEST(Score, PlacesNotesOnEachVoicesOwnTimeline) {
  // One beat is one second here: C4 fills 0 to 2, the rest 2 to 3, the chord 3 to 3.5, and the C#4
  // of the later line starts at 3.5.
  const Score score = readScore(
      "tempo 60 # one beat a second\n"
      "voice a\nvoice b\n"
      "play a C4:2 r:1 E4+G4:0.5\n"
      "play b A4\n"
      "play a C#4\n",
      "s");
  const std::vector<Note>& a = score.notes.at("a");
  ASSERT_EQ(a.size(), 3u);
  EXPECT_DOUBLE_EQ(a[1].start, 3.0) << "after the note and the rest";
  EXPECT_EQ(a[1].frequencies.size(), 2u) << "a chord";
  EXPECT_DOUBLE_EQ(a[2].start, 3.5) << "a later play line goes on where the voice stopped";
  EXPECT_DOUBLE_EQ(score.notes.at("b")[0].start, 0.0) << "voices start together";
}

TEST(Synthesizer, RendersTheExpectedLengthAndItDecodesBack) {
  struct Case {
    const char* text;
    int channels;
    long long frames;
  };
  const Case cases[] = {
      // A fixed length: 4 beats at 120 bpm = 2 s.
      {"rate 22050\nchannels 2\ntempo 120\nlength 4\nvoice v wave=saw\nplay v C4:1 E4:1\n", 2, 44100},
      // Until the last note fades: 1 beat held 0.5 of 1 s, then 0.25 s release.
      {"rate 8000\ntempo 60\nvoice v wave=square gate=0.5 release=0.25\nplay v A4\n", 1, 6000},
  };
  for (const Case& c : cases) {
    const Score score = readScore(c.text, "s");
    const std::vector<float> samples = render(score);
    // Samples are counted over all channels: the first case has 2 s * 22050 = 44100 frames, so
    // 88200 floats; the second has 0.75 s * 8000 = 6000 in one channel.
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(c.frames * c.channels));
    const test::DecodedSound decoded = test::decodeVorbis(encodeVorbis(samples, score.channels, score.rate, 0.4f));
    EXPECT_EQ(decoded.channels, c.channels);
    EXPECT_EQ(decoded.rate, score.rate);
    EXPECT_EQ(decoded.frames, c.frames) << c.text;
    EXPECT_EQ(static_cast<long long>(decoded.samples.size()), c.frames * c.channels);
    EXPECT_GT(rms(decoded.samples), 1000) << "audible";
  }
}

TEST(Synthesizer, PansMixesWithoutClippingAndRepeatsItself) {
  const Score score = readScore(
      "rate 22050\nchannels 2\ntempo 60\nlength 1\n"
      "voice loud wave=square sustain=1 gain=1 pan=-1\n"
      "play loud C4+E4+G4+C5:1\n",
      "s");
  const std::vector<float> samples = render(score);
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  // Four square notes sound at once at full gain. The upper bound catches a mix that is not scaled
  // down, the lower one a mix scaled to almost nothing.
  EXPECT_LE(peak, 0.951f) << "the mix is scaled below clipping";
  EXPECT_GT(peak, 0.5f);
  double left = 0, right = 0;
  // Stereo samples are interleaved, left at even indexes and right at odd ones.
  for (std::size_t i = 0; i < samples.size(); i += 2) left += std::abs(samples[i]), right += std::abs(samples[i + 1]);
  EXPECT_LT(right, left * 1e-3) << "hard left leaves the right channel silent";
  EXPECT_EQ(samples.back(), 0.0f) << "a cut at a fixed length fades out";
  // Rendering and encoding a second time must give identical bytes, so neither step may depend on
  // the clock or on unseeded random numbers, the Ogg stream's serial number included.
  EXPECT_EQ(encodeVorbis(samples, 2, 22050, 0.4f), encodeVorbis(render(score), 2, 22050, 0.4f));
}

}  // namespace
}  // namespace tools
