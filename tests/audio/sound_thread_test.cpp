#include "engine/audio/sound_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "audio/loopback.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/audio/audio_lock.h"
#include "engine/platform/posix/thread.h"
#include "support/wait.h"

namespace ZAN::test {
namespace {

using SoundThreadTest = ZC_LOOPBACK_TEST;

// The sound thread's passes come when the machine lets them: wait for what
// they do, within a bound far from any pass's time.
bool fWaitFor(const std::function<bool()>& condition) { return fWaitUntil(condition, 30000, 1); }

TEST_F(SoundThreadTest, PassesFreeAFinishedSoundAndRefillAStream) {
  ZC_SOUND* shortSound = fCreate(fTone(1, 0.05), true);
  ZC_SOUND* stream = fCreate(fTone(2, 5.0), false);
  shortSound->fPlay();
  stream->fPlay();
  ZS_THREAD* thread = fCreateThread(fSoundThreadLoop, nullptr);
  fRender(manager->fGetDevice(), kLoopbackRate / 10);
  EXPECT_TRUE(fWaitFor([&] { return !shortSound->fHoldsSource(); }));
  // Render far beyond the two buffers queued at the start: only the
  // thread's refills keep the stream going.
  for (int i = 0; i < 40; ++i) {
    EXPECT_TRUE(fWaitFor([&] { return stream->fIsPlaying(); }));
    fRender(manager->fGetDevice(), kPassFrames);
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
  EXPECT_TRUE(stream->fIsUnderWay());
  EXPECT_TRUE(thread->fTerminate());
  EXPECT_EQ(thread->fGetExitCode(), RC_FINISHED);
  EXPECT_FALSE(zcAUDIO_LOCK.fIsLocked());
}

// The main thread plays, stops, restarts and turns sounds while the passes
// run; the thread stops on request without keeping the audio lock.
TEST_F(SoundThreadTest, MainThreadCallsRaceThePassesSafely) {
  std::vector<ZC_SOUND*> sounds;
  for (int i = 0; i < 8; ++i) sounds.push_back(fCreate(fTone(1 + i % 2, 0.05 + 0.1 * i), i % 3 == 0));
  ZS_THREAD* thread = fCreateThread(fSoundThreadLoop, nullptr);
  for (int i = 0; i < 300; ++i) {
    ZC_SOUND* sound = sounds[i % sounds.size()];
    switch (i % 6) {
      case 0: sound->fPlay(); break;
      case 1: sound->fSetGain(0.1f * (i % 10)); break;
      case 2: sound->fRestart(); break;
      case 3: sound->fPlayDelayed(0.02f); break;
      case 4: sound->fIsPlaying(); break;
      case 5: sound->fStop(); break;
    }
    fRender(manager->fGetDevice(), kPassFrames / 4);
    if (i % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(manager->fRemoveSound(sounds.back()), RC_OK);
  sounds.pop_back();
  EXPECT_TRUE(thread->fTerminate());
  EXPECT_FALSE(zcAUDIO_LOCK.fIsLocked());
  EXPECT_LE(zcSOUND_SOURCE_COUNT, 7);
  for (ZC_SOUND* sound : sounds) sound->fStop();
  EXPECT_EQ(zcSOUND_SOURCE_COUNT, 0);
}

}  // namespace
}  // namespace ZAN::test
