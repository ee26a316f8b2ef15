#pragma once
// Encodes float samples as an Ogg Vorbis file with libvorbisenc.

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace tools {

struct VorbisError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// `samples` are interleaved, `channels` per frame. Quality is libvorbisenc's
// VBR scale (-0.1 .. 1). The stream serial number is fixed, so equal input
// gives equal bytes.
std::vector<std::uint8_t> encodeVorbis(const std::vector<float>& samples, int channels, int rate, float quality);

}  // namespace tools
