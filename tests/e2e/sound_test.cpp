#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "e2e/host_run.h"

// The host's sound through the audio library's wave writer: what the player
// would hear is in the written file.
namespace ZAN::test {
namespace {

using HostSound = ZC_HOST_TEST;

constexpr int kRate = 44100;

// The first channel of a 16-bit stereo RIFF file, from its "data" chunk to
// the end of the file.
std::vector<int16_t> fLeftChannel(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<int16_t> left;
  const size_t data = bytes.find("data", 12);
  if (bytes.compare(0, 4, "RIFF") != 0 || data == std::string::npos) return left;
  for (size_t at = data + 8; at + 4 <= bytes.size(); at += 4) {
    int16_t sample = 0;
    std::memcpy(&sample, bytes.data() + at, 2);
    left.push_back(sample);
  }
  return left;
}

TEST_F(HostSound, TheToneIsInTheWrittenFileAtItsLengthAndPitch) {
  const std::string wave = folder + "/out.wav";
  const std::string settings = folder + "/wave.conf";
  std::ofstream(settings) << "[general]\ndrivers = wave\nsample-type = int16\nchannels = stereo\nfrequency = "
                          << kRate << "\n[wave]\nfile = " << wave << "\n";
  std::unique_ptr<ZC_PROGRAM> host = fStartHost(settings);
  const ZS_X_WINDOW window = fWaitUntilShown(*host);
  EXPECT_NE(host->fOutput().find("sound=playing"), std::string::npos) << host->fOutput();
  // The writer runs in real time: wait until a second of output is there.
  const auto enough = static_cast<std::uintmax_t>(kRate) * 4;
  EXPECT_TRUE(fWaitUntil(
      [&] {
        std::error_code error;
        return std::filesystem::file_size(wave, error) > enough;
      },
      kWindowBoundMs));
  EXPECT_EQ(fCloseAndWait(*host, window), 0) << host->fOutput();

  const std::vector<int16_t> left = fLeftChannel(wave);
  ASSERT_GT(left.size(), static_cast<size_t>(kRate)) << "the file holds under a second";
  const int threshold = 1000;
  size_t first = 0, last = 0;
  int16_t peak = 0;
  for (size_t i = 0; i < left.size(); ++i) {
    if (std::abs(left[i]) < threshold) continue;
    if (first == 0) first = i;
    last = i;
    peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(left[i])));
  }
  ASSERT_GT(last, first) << "silence";
  const double seconds = static_cast<double>(last - first) / kRate;
  EXPECT_NEAR(seconds, 0.5, 0.03);
  EXPECT_GT(peak, 8000);
  int crossings = 0;
  for (size_t i = first + 1; i <= last; ++i) crossings += (left[i - 1] < 0) != (left[i] < 0);
  EXPECT_NEAR(crossings / seconds / 2.0, 440.0, 5.0);
}

}  // namespace
}  // namespace ZAN::test
