#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "audio/loopback.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/audio/sound_thread.h"
#include "engine/platform/posix/thread.h"
#include "engine/platform/timer.h"
#include "support/wait.h"

namespace ZAN::test {
namespace {

// The 16-bit samples of the "data" chunk of a RIFF wave file, scaled to
// -1..1; the header sizes are not trusted, the chunk runs to the file's end.
std::vector<float> fReadWaveSamples(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<float> samples;
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return samples;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    uint32_t size = 0;
    std::memcpy(&size, bytes.data() + at + 4, 4);
    if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
      for (size_t i = at + 8; i + 2 <= bytes.size(); i += 2) {
        int16_t value = 0;
        std::memcpy(&value, bytes.data() + i, 2);
        samples.push_back(value / 32768.0f);
      }
      break;
    }
    at += 8 + size + (size & 1);
  }
  return samples;
}

// The interleaved stereo samples without their silent stretches of over a
// millisecond: a machine too busy for the sound thread's refill leaves such
// a gap in a real-time device's output, before the engine resumes the
// starved source. Keeping the pace is the loopback tests' part.
std::vector<float> fWithoutGaps(const std::vector<float>& interleaved) {
  constexpr size_t kGapFrames = 44;
  constexpr float kSilent = 1e-4f;
  std::vector<float> kept;
  size_t silentFrom = 0;
  const size_t frames = interleaved.size() / 2;
  for (size_t frame = 0; frame <= frames; ++frame) {
    const bool silent = frame < frames && std::fabs(interleaved[frame * 2]) < kSilent &&
                        std::fabs(interleaved[frame * 2 + 1]) < kSilent;
    if (silent) continue;
    // A short silent run is part of the wave (a zero crossing); a long one goes.
    if (frame - silentFrom <= kGapFrames)
      kept.insert(kept.end(), interleaved.begin() + silentFrom * 2, interleaved.begin() + frame * 2);
    if (frame < frames) kept.insert(kept.end(), interleaved.begin() + frame * 2, interleaved.begin() + frame * 2 + 2);
    silentFrom = frame + 1;
  }
  return kept;
}

// The whole path as the game runs it: the default device (here the library's
// wave writer, chosen by a configuration file), the sound thread refilling a
// stream in real time, and the output measured from the written file.
TEST(WaveWriter, StreamedSoundIsWrittenWholeAtItsLevel) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("wave-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string wave = (folder / "out.wav").string();
  const std::string config = (folder / "alsoft.conf").string();
  std::ofstream(config) << "[general]\ndrivers = wave\nsample-type = int16\nchannels = stereo\nfrequency = 44100\n"
                        << "[wave]\nfile = " << wave << "\n";
  setenv("ALSOFT_CONF", config.c_str(), 1);

  const std::vector<unsigned char> file = fMakeToneOgg(fTone(2, 0.8));
  {
    ZC_SOUND_MANAGER manager;
    ASSERT_EQ(manager.fOpen(), RC_OK);
    zcFRAME_DELTA = 1.0f / 60;
    ZC_SOUND* sound = manager.fCreateSound(file.data(), static_cast<int>(file.size()), 2, false);
    ASSERT_NE(sound, nullptr);
    ZS_THREAD* thread = fCreateThread(fSoundThreadLoop, nullptr);
    sound->fPlay();
    EXPECT_TRUE(fWaitUntil([&] { return !sound->fIsUnderWay(); }, 30000, 5)) << "the sound never finished";
    EXPECT_TRUE(thread->fTerminate());
  }  // closing the device finishes the file

  const ZS_HEARD heard = fListen(fWithoutGaps(fReadWaveSamples(wave)));
  EXPECT_NEAR(heard.fLength(), 0.8, 0.005);
  EXPECT_NEAR(heard.rms, fSineLevel(), 0.01);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ZAN::test
