#pragma once
// Decodes Ogg Vorbis bytes from memory, as the game's sound manager reads them.

#include <cstdint>
#include <vector>

namespace tools::test {

struct DecodedSound {
  bool opened = false;
  int channels = 0;
  long rate = 0;
  long long frames = 0;        // the stream's own total length
  std::vector<short> samples;  // interleaved 16-bit samples, all of them
};

DecodedSound decodeVorbis(const std::vector<std::uint8_t>& bytes);

}  // namespace tools::test
