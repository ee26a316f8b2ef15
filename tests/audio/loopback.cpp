/*
 * Lets audio tests hear the engine without a sound card. The sound manager opens an OpenAL Soft
 * loopback device, fRun alternates manager updates with rendering into memory, and fListen reduces
 * the samples to start, end and loudness.
 */
#include "audio/loopback.h"

#include <AL/alext.h>

#include <cmath>

#include "engine/SERVICE/result_codes.h"
#include "engine/platform/timer.h"

namespace ZAN::test {

namespace {

ALCdevice* fOpenLoopbackDevice() {
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  // Null when the library lacks the loopback extension.
  return open ? open(nullptr) : nullptr;
}

constexpr float kAudible = 0.01f;

}  // namespace

ZS_AUDIO_DEVICE_OPENER fLoopbackOpener() {
  ZS_AUDIO_DEVICE_OPENER opener;
  opener.fOpenDevice = fOpenLoopbackDevice;
  // Key and value pairs ended by 0. Stereo floats match the two floats per frame in fRender, and
  // the limiter is off so that it cannot alter measured levels.
  opener.contextAttributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                              ALC_FREQUENCY, kLoopbackRate, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
  return opener;
}

std::vector<float> fRender(ALCdevice* device, int frames) {
  static auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  render(device, out.data(), frames);
  return out;
}

ZS_HEARD fListen(const std::vector<float>& interleaved, int channel) {
  ZS_HEARD heard;
  const size_t frames = interleaved.size() / 2;
  size_t first = frames, last = 0;
  for (size_t i = 0; i < frames; ++i) {
    if (std::fabs(interleaved[i * 2 + channel]) < kAudible) continue;
    if (first == frames) first = i;
    last = i;
  }
  // Nothing audible: return the default result, which also avoids an empty range below.
  if (first == frames) return heard;
  double sum = 0;
  for (size_t i = first; i <= last; ++i) sum += double{interleaved[i * 2 + channel]} * interleaved[i * 2 + channel];
  heard.start = static_cast<double>(first) / kLoopbackRate;
  heard.end = static_cast<double>(last + 1) / kLoopbackRate;
  // Averages over the whole span, including quiet samples inside it: first 100 and last 199 divide
  // by 100.
  heard.rms = std::sqrt(sum / static_cast<double>(last + 1 - first));
  return heard;
}

void ZC_LOOPBACK_TEST::SetUp() {
  manager = std::make_unique<ZC_SOUND_MANAGER>(fLoopbackOpener());
  ASSERT_EQ(manager->fOpen(), RC_OK);
  zcFRAME_DELTA = kPassSeconds;
}

void ZC_LOOPBACK_TEST::TearDown() { manager.reset(); }

ZC_SOUND* ZC_LOOPBACK_TEST::fCreate(const ZS_TONE& tone, bool whole) { return fCreate(fMakeToneOgg(tone), whole); }

ZC_SOUND* ZC_LOOPBACK_TEST::fCreate(std::vector<unsigned char> file, bool whole) {
  // Keeps the bytes alive during the test, as the manager is handed only a pointer and a size.
  files.push_back(std::move(file));
  return manager->fCreateSound(files.back().data(), static_cast<int>(files.back().size()), 1, whole);
}

std::vector<float> ZC_LOOPBACK_TEST::fRun(double seconds) {
  std::vector<float> out;
  // Rounds to the nearest pass, since plain truncation could lose one to floating-point error.
  const int passes = static_cast<int>(std::lround(seconds / kPassSeconds));
  for (int i = 0; i < passes; ++i) {
    manager->fUpdate();
    std::vector<float> chunk = fRender(manager->fGetDevice(), kPassFrames);
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}

}  // namespace ZAN::test
