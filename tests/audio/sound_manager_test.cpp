#include "engine/audio/sound_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "audio/decode_probe.h"
#include "audio/loopback.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/audio/audio_lock.h"

namespace ZAN::test {
namespace {

using SoundManagerTest = ZC_LOOPBACK_TEST;

TEST_F(SoundManagerTest, AtMostSixteenSourcesAndAFinishedSoundFreesItsOwn) {
  std::vector<ZC_SOUND*> sounds;
  for (int i = 0; i < 17; ++i) sounds.push_back(fCreate(fTone(1, 0.2), i % 2 == 0));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(sounds[i]->fPlay(), 0);
  EXPECT_EQ(zcSOUND_SOURCE_COUNT, 16);
  ZC_SOUND* late = sounds[16];
  EXPECT_EQ(late->fPlay(), 0);
  EXPECT_FALSE(late->fIsUnderWay());
  EXPECT_FALSE(late->fHoldsSource());
  EXPECT_EQ(zcSOUND_SOURCE_COUNT, 16);
  fRun(0.3);
  EXPECT_EQ(zcSOUND_SOURCE_COUNT, 0);
  EXPECT_EQ(late->fPlay(), 0);  // the seventeenth plays once the others are done
  EXPECT_NEAR(fListen(fRun(0.3)).fLength(), 0.2, 0.003);
}

// Started in the same pass, sixteen streams want their refills in the same
// passes; spread over a few passes, none of them runs dry.
TEST_F(SoundManagerTest, SixteenStreamsStartedTogetherPlayWithoutGaps) {
  std::vector<ZC_SOUND*> sounds;
  for (int i = 0; i < 16; ++i) sounds.push_back(fCreate(fTone(2, 1.5, 0.05), false));
  for (ZC_SOUND* sound : sounds) sound->fPlay();
  const ZS_HEARD heard = fListen(fRun(2.0));
  EXPECT_NEAR(heard.fLength(), 1.5, 0.003);
  EXPECT_NEAR(heard.rms, 16 * fSineLevel(0.05), 0.01);
  EXPECT_EQ(zcSOUND_SOURCE_COUNT, 0);
}

TEST_F(SoundManagerTest, RemovingASoundGivesBackItsSource) {
  ZC_SOUND* playing = fCreate(fTone(2, 1.0), false);
  ZC_SOUND* stopped = fCreate(fTone(2, 1.0), true);
  playing->fPlay();
  fRun(0.1);
  EXPECT_EQ(zcSOUND_SOURCE_COUNT, 1);
  EXPECT_EQ(manager->fRemoveSound(playing), RC_OK);
  EXPECT_EQ(zcSOUND_SOURCE_COUNT, 0);
  EXPECT_EQ(fListen(fRun(0.1)).start, -1);
  EXPECT_EQ(manager->fRemoveSound(stopped), RC_OK);
  EXPECT_EQ(manager->fRemoveSound(stopped), RC_FAIL);  // no longer listed
  EXPECT_EQ(manager->fGetSoundCount(), 0u);
}

TEST_F(SoundManagerTest, RefusesWhatCannotBePlayed) {
  std::vector<unsigned char> noise(4000);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<unsigned char>(i * 7919 >> 3);
  std::vector<unsigned char> cut = fMakeToneOgg(fTone(2, 1.0));
  cut.resize(40);  // not even the headers
  struct Case {
    const char* what;
    std::vector<unsigned char> file;
  };
  const Case cases[] = {
      {"empty", {}}, {"noise", noise}, {"headers cut", cut}, {"three channels", fMakeToneOgg(fTone(3, 0.2))}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool whole : {true, false}) {
      EXPECT_EQ(fCreate(c.file, whole), nullptr);
    }
  }
  // Far too long to decode whole; a stream needs only its chunk.
  std::vector<unsigned char> endless = fMakeToneOgg(fTone(2, 5.0));  // several pages
  fSetLastGranule(endless, int64_t{1} << 40);
  EXPECT_EQ(fCreate(endless, true), nullptr);
  EXPECT_EQ(manager->fGetSoundCount(), 0u);
  ZC_SOUND* stream = fCreate(endless, false);
  ASSERT_NE(stream, nullptr);
  EXPECT_GT(stream->fGetDuration(), 1e6);
  stream->fPlay();
  EXPECT_NEAR(fListen(fRun(0.5)).fLength(), 0.5, 0.003);
}

// A file cut short or damaged in the middle plays what it can, then ends and
// gives its source back instead of holding it for ever.
TEST_F(SoundManagerTest, DamagedStreamEndsAndFreesItsSource) {
  std::vector<unsigned char> truncated = fMakeToneOgg(fTone(2, 10.0));
  truncated.resize(truncated.size() / 2);
  std::vector<unsigned char> damaged = fMakeToneOgg(fTone(2, 10.0));
  for (size_t i = damaged.size() / 3; i < damaged.size() / 3 + 600; ++i) damaged[i] ^= 0x5a;
  for (auto* file : {&truncated, &damaged}) {
    for (bool whole : {true, false}) {
      ZC_SOUND* sound = fCreate(*file, whole);
      ASSERT_NE(sound, nullptr);
      sound->fPlay();
      const ZS_HEARD heard = fListen(fRun(10.5));
      EXPECT_GT(heard.fLength(), 2.0);
      EXPECT_FALSE(sound->fIsUnderWay());
      EXPECT_EQ(zcSOUND_SOURCE_COUNT, 0);
    }
  }
}

TEST_F(SoundManagerTest, DestructorFreesTheSoundsStillListed) {
  fCreate(fTone(2, 1.0), false)->fPlay();
  fCreate(fTone(1, 1.0), true)->fPlay();
  fCreate(fTone(1, 1.0), true);
  fRun(0.1);
  EXPECT_EQ(zcSOUND_SOURCE_COUNT, 2);
  manager.reset();
  EXPECT_EQ(zcSOUND_SOURCE_COUNT, 0);
  EXPECT_EQ(zcSOUND_MANAGER, nullptr);
}

// A whole sound is decoded before the audio lock is taken, which it then
// holds only for the upload: no read of the decoder runs under the lock, so
// a long file never holds up the sound thread. A streamed sound's first
// chunk is decoded on the sound thread's pass, under the lock, and shows the
// probe sees that. Nothing else holds the lock here.
TEST_F(SoundManagerTest, AWholeSoundIsDecodedOutsideTheAudioLock) {
  files.push_back(fMakeToneOgg(fTone(2, 3.0)));
  const std::vector<unsigned char>& file = files.back();
  for (bool whole : {true, false}) {
    gDecodeProbe.reads = 0;
    gDecodeProbe.readsUnderAudioLock = 0;
    gDecodeProbe.armed = true;
    ZC_SOUND* sound = manager->fCreateSound(file.data(), static_cast<int>(file.size()), 1, whole);
    ASSERT_NE(sound, nullptr);
    if (!whole) {
      ASSERT_EQ(sound->fPlay(), 0);
      manager->fUpdate();
    }
    gDecodeProbe.armed = false;
    EXPECT_GT(gDecodeProbe.reads, 0) << (whole ? "whole" : "streamed");
    if (whole) EXPECT_EQ(gDecodeProbe.readsUnderAudioLock, 0) << "of " << gDecodeProbe.reads << " reads";
    else EXPECT_GT(gDecodeProbe.readsUnderAudioLock, 0) << "the probe sees the lock";
    EXPECT_EQ(manager->fRemoveSound(sound), RC_OK);
  }
}

ALCdevice* fNoDevice() { return nullptr; }

// Sounds without a device: made and measured, but silent, and nothing fails.
void fExpectSilentSounds(ZC_SOUND_MANAGER& manager) {
  const std::vector<unsigned char> file = fMakeToneOgg(fTone(2, 0.5));
  for (bool whole : {true, false}) {
    ZC_SOUND* sound = manager.fCreateSound(file.data(), static_cast<int>(file.size()), 1, whole);
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->fGetDuration(), 0.5, 1e-6);
    EXPECT_EQ(sound->fPlay(), 0);
    sound->fPlayDelayed(0.1f);
    sound->fSetGain(0.5f);
    sound->fSeek(100);
    manager.fUpdate();
    EXPECT_FALSE(sound->fIsPlaying());
    EXPECT_FALSE(sound->fIsUnderWay());
    sound->fStop();
    EXPECT_EQ(manager.fRemoveSound(sound), RC_OK);
  }
  EXPECT_EQ(zcSOUND_SOURCE_COUNT, 0);
}

TEST(SoundManagerWithoutDevice, OpenFailsAndSoundsStaySilent) {
  ZS_AUDIO_DEVICE_OPENER none;
  none.fOpenDevice = fNoDevice;
  ZC_SOUND_MANAGER manager(none);
  EXPECT_EQ(manager.fOpen(), RC_FAIL);
  EXPECT_EQ(manager.fGetDevice(), nullptr);
  fExpectSilentSounds(manager);
}

TEST(SoundManagerWithoutDevice, UnknownDriverGivesNoDefaultDevice) {
  setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
  ZC_SOUND_MANAGER manager;
  EXPECT_EQ(manager.fOpen(), RC_FAIL);
  fExpectSilentSounds(manager);
}

// A device that opens but gives no context (a render-on-demand device asked
// for no output format) counts as no device.
TEST(SoundManagerWithoutDevice, ContextThatCannotBeMadeCountsAsNoDevice) {
  ZS_AUDIO_DEVICE_OPENER opener = fLoopbackOpener();
  opener.contextAttributes.clear();
  ZC_SOUND_MANAGER manager(opener);
  EXPECT_EQ(manager.fOpen(), RC_FAIL);
  EXPECT_EQ(manager.fGetDevice(), nullptr);
  EXPECT_EQ(alcGetCurrentContext(), nullptr);
  fExpectSilentSounds(manager);
}

}  // namespace
}  // namespace ZAN::test
