#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "audio/ogg_fixture.h"
#include "engine/audio/sound_manager.h"

namespace ZAN::test {

inline constexpr int kLoopbackRate = 44100;
// One pass of the sound thread stands for this much rendered audio.
inline constexpr int kPassFrames = kLoopbackRate / 100;
inline constexpr float kPassSeconds = 0.01f;

// OpenAL's loopback device: nothing is played, the mix of stereo float
// samples is rendered on demand, as fast as the machine goes.
ZS_AUDIO_DEVICE_OPENER fLoopbackOpener();

// Renders frames of interleaved stereo output.
std::vector<float> fRender(ALCdevice* device, int frames);

// What a listener hears in one channel of rendered output.
struct ZS_HEARD {
  double start = -1;  // seconds to the first audible sample, -1 for silence
  double end = -1;    // seconds to just after the last audible sample
  double rms = 0;     // level between start and end
  double fLength() const { return end - start; }
};
ZS_HEARD fListen(const std::vector<float>& interleaved, int channel = 0);

// A manager on the loopback device, driven pass by pass by the test itself.
class ZC_LOOPBACK_TEST : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A sound over a generated tone, kept alive by the fixture.
  ZC_SOUND* fCreate(const ZS_TONE& tone, bool whole);
  ZC_SOUND* fCreate(std::vector<unsigned char> file, bool whole);
  // Runs the sound thread's passes for the given time, rendering 10 ms
  // after each; returns the interleaved stereo output.
  std::vector<float> fRun(double seconds);

  std::unique_ptr<ZC_SOUND_MANAGER> manager;
  std::deque<std::vector<unsigned char>> files;
};

}  // namespace ZAN::test
