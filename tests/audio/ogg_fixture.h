#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ZAN::test {

// A sine tone, encoded as an Ogg Vorbis file in memory by our own encoder
// run (no audio file is stored in the tree).
struct ZS_TONE {
  int channels = 2;
  int rate = 44100;
  double seconds = 1.0;
  double frequency = 440.0;
  double amplitude = 0.5;
};

ZS_TONE fTone(int channels, double seconds, double amplitude = 0.5);

// The level (root mean square) of a sine of the amplitude.
double fSineLevel(double amplitude = 0.5);

std::vector<unsigned char> fMakeToneOgg(const ZS_TONE& tone);

// Rewrites the sample position of the file's last page (with its checksum),
// so that the file claims to be that many samples long.
void fSetLastGranule(std::vector<unsigned char>& file, int64_t samples);

}  // namespace ZAN::test
