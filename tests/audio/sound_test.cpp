#include "engine/audio/sound.h"

#include <AL/al.h>
#include <gtest/gtest.h>


#include "audio/loopback.h"
#include "engine/platform/timer.h"

namespace ZAN::test {
namespace {

using SoundTest = ZC_LOOPBACK_TEST;

constexpr double kSlack = 0.003;  // a few frames of resampling at either end
const double kToneLevel = fSineLevel();

// Whole and streamed, mono and stereo, shorter than one chunk and several
// chunks long: each is heard from its start to its very end at its level,
// and gives its source back once it has ended.
TEST_F(SoundTest, PlaysToItsFullLengthAndLevel) {
  struct Case {
    int channels;
    bool whole;
    double seconds;
  };
  const Case cases[] = {{1, true, 0.1}, {1, true, 1.2},  {2, true, 0.1},  {2, true, 1.2},
                        {1, false, 0.1}, {1, false, 1.2}, {2, false, 0.1}, {2, false, 1.2}};
  double stereoLevel = 0, monoLevel = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.channels << " channels, whole " << c.whole << ", " << c.seconds << " s");
    ZC_SOUND* sound = fCreate(fTone(c.channels, c.seconds), c.whole);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->fGetFormat(), c.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16);
    EXPECT_EQ(sound->fPlay(), 0);
    EXPECT_TRUE(sound->fIsPlaying());
    const ZS_HEARD heard = fListen(fRun(c.seconds + 0.3));
    EXPECT_NEAR(heard.start, 0, kSlack);
    EXPECT_NEAR(heard.end, c.seconds, kSlack);
    EXPECT_FALSE(sound->fIsUnderWay());
    EXPECT_FALSE(sound->fHoldsSource());
    EXPECT_EQ(zcSOUND_SOURCE_COUNT, 0);
    (c.channels == 1 ? monoLevel : stereoLevel) = heard.rms;
  }
  EXPECT_NEAR(stereoLevel, kToneLevel, 0.01);
  // A centred mono sound is spread over both channels, but not buried.
  EXPECT_GT(monoLevel, 0.5 * stereoLevel);
}

TEST_F(SoundTest, WholeSoundHoldsEveryDecodedSample) {
  ZC_SOUND* mono = fCreate(fTone(1, 0.5), true);
  ZC_SOUND* stereo = fCreate(fTone(2, 0.5), true);
  ZC_SOUND* streamed = fCreate(fTone(2, 0.5), false);
  EXPECT_EQ(mono->fGetChunkSize(), 22050 * 2);
  EXPECT_EQ(stereo->fGetChunkSize(), 22050 * 4);
  EXPECT_EQ(streamed->fGetChunkSize(), zcSTREAM_CHUNK_SIZE);
  EXPECT_NEAR(stereo->fGetDuration(), 0.5, 1e-6);
  EXPECT_EQ(stereo->fGetRate(), 44100);
}

TEST_F(SoundTest, LoopingSoundStartsAgainUntilTheLoopIsCleared) {
  for (bool whole : {true, false}) {
    SCOPED_TRACE(whole ? "whole" : "streamed");
    ZC_SOUND* sound = fCreate(fTone(2, 0.15), whole);
    sound->fSetLoop(true);
    sound->fPlay();
    const ZS_HEARD looping = fListen(fRun(1.0));
    EXPECT_NEAR(looping.start, 0, kSlack);
    EXPECT_NEAR(looping.end, 1.0, kSlack);
    // A stream wraps without a gap: the level over the whole second is the
    // tone's own level.
    if (!whole) {
      EXPECT_NEAR(looping.rms, kToneLevel, 0.01);
    }
    sound->fSetLoop(false);
    const ZS_HEARD ending = fListen(fRun(0.6));
    EXPECT_LT(ending.end, 0.31);
    EXPECT_FALSE(sound->fHoldsSource());
  }
}

TEST_F(SoundTest, StopSilencesAndAPlayStartsFromTheBeginning) {
  for (bool whole : {true, false}) {
    SCOPED_TRACE(whole ? "whole" : "streamed");
    ZC_SOUND* sound = fCreate(fTone(2, 1.0), whole);
    sound->fPlay();
    fRun(0.5);
    EXPECT_EQ(sound->fPlay(), 1);  // already under way: nothing changes
    sound->fStop();
    EXPECT_EQ(zcSOUND_SOURCE_COUNT, 0);
    EXPECT_EQ(fListen(fRun(0.2)).start, -1);
    EXPECT_EQ(sound->fPlay(), 0);
    const ZS_HEARD again = fListen(fRun(1.3));
    EXPECT_NEAR(again.fLength(), 1.0, kSlack);
  }
}

TEST_F(SoundTest, RestartPlaysAPlayingSoundFromItsStart) {
  ZC_SOUND* sound = fCreate(fTone(2, 0.8), false);
  sound->fPlay();
  std::vector<float> out = fRun(0.4);
  sound->fRestart();
  const std::vector<float> rest = fRun(1.0);
  out.insert(out.end(), rest.begin(), rest.end());
  EXPECT_NEAR(fListen(out).end, 0.4 + 0.8, kSlack);
}

TEST_F(SoundTest, GainScalesTheLevelAndIsKeptForLaterPlays) {
  ZC_SOUND* sound = fCreate(fTone(2, 0.3), true);
  sound->fSetGain(0.5f);
  sound->fPlay();
  EXPECT_NEAR(fListen(fRun(0.4)).rms, kToneLevel / 2, 0.01);
  sound->fPlay();
  fRun(0.1);
  sound->fSetGain(-3.0f);  // clamped: silence, not an error
  EXPECT_EQ(sound->fGetGain(), 0.0f);
  fRun(0.02);  // OpenAL eases into a new gain
  EXPECT_EQ(fListen(fRun(0.1)).start, -1);
  EXPECT_TRUE(sound->fIsUnderWay());
}

// An error left in OpenAL by someone else must not stop a playing sound.
TEST_F(SoundTest, StaleErrorDoesNotStopAnotherSound) {
  ZC_SOUND* music = fCreate(fTone(2, 1.0), false);
  music->fPlay();
  fRun(0.1);
  alSourcef(0xdead, AL_GAIN, 1.0f);  // no such source
  const ZS_HEARD heard = fListen(fRun(1.0));
  EXPECT_NEAR(heard.end, 0.9, kSlack);
}

TEST_F(SoundTest, DelayedPlayStartsWhenTheFrameTimesReachTheDelay) {
  ZC_SOUND* sound = fCreate(fTone(2, 0.2), true);
  sound->fPlayDelayed(0.5f);
  EXPECT_FALSE(sound->fIsUnderWay());
  const ZS_HEARD heard = fListen(fRun(1.0));
  EXPECT_NEAR(heard.start, 0.5, 0.01 + kSlack);
  EXPECT_NEAR(heard.fLength(), 0.2, kSlack);

  ZC_SOUND* now = fCreate(fTone(2, 0.2), true);
  now->fPlayDelayed(0);
  EXPECT_TRUE(now->fIsUnderWay());
}

TEST_F(SoundTest, DelayedPlayOfAPlayingSoundDoesNotRestartIt) {
  ZC_SOUND* sound = fCreate(fTone(2, 1.0), true);
  sound->fPlay();
  sound->fPlayDelayed(0.3f);
  EXPECT_NEAR(fListen(fRun(1.5)).end, 1.0, kSlack);
}

TEST_F(SoundTest, SeekMovesThePlayToASample) {
  for (bool whole : {true, false}) {
    SCOPED_TRACE(whole ? "whole" : "streamed");
    ZC_SOUND* sound = fCreate(fTone(2, 1.0), whole);
    sound->fPlay();
    fRun(0.2);
    sound->fSeek(44100 / 2);  // half way: 0.5 s left
    EXPECT_NEAR(fListen(fRun(1.0)).end, 0.5, kSlack);
  }
}

}  // namespace
}  // namespace ZAN::test
