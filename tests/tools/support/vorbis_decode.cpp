/*
 * Runs a byte vector through vorbisfile and collects the whole stream as 16-bit samples.
 * decodeVorbis keeps one MemoryReader on its stack; vorbisfile pulls data through the read, seek
 * and tell callbacks, which share that reader's position. A source that does not open comes back
 * with its defaults, so opened has to be checked before the other fields mean anything.
 */
#include "tests/tools/support/vorbis_decode.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <vorbis/vorbisfile.h>

namespace tools::test {

namespace {

struct MemoryReader {
  const std::vector<std::uint8_t>* bytes;
  std::size_t at;
};

size_t readBytes(void* out, size_t size, size_t count, void* source) {
  MemoryReader& r = *static_cast<MemoryReader*>(source);
  // Clamped to the bytes left, so at the end n is 0, which vorbisfile takes as end of file.
  const std::size_t n = std::min(size * count, r.bytes->size() - r.at);
  std::memcpy(out, r.bytes->data() + r.at, n);
  r.at += n;
  return size == 0 ? 0 : n / size;
}

// Seeking lets the decoder find the stream's total length.
int seekBytes(void* source, ogg_int64_t offset, int whence) {
  MemoryReader& r = *static_cast<MemoryReader*>(source);
  const long long size = static_cast<long long>(r.bytes->size());
  const long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<long long>(r.at) : size;
  const long long target = base + offset;
  // A target equal to size is valid: seeking to the end and asking for the position is how a
  // length is found.
  if (target < 0 || target > size) return -1;
  r.at = static_cast<std::size_t>(target);
  return 0;
}

long tellBytes(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->at); }

}  // namespace

DecodedSound decodeVorbis(const std::vector<std::uint8_t>& bytes) {
  MemoryReader reader{&bytes, 0};
  // The close callback is null because the bytes belong to the caller.
  const ov_callbacks callbacks{readBytes, seekBytes, nullptr, tellBytes};
  OggVorbis_File file;
  DecodedSound result;
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return result;
  result.opened = true;
  const vorbis_info* info = ov_info(&file, -1);
  result.channels = info->channels;
  result.rate = info->rate;
  result.frames = ov_pcm_total(&file, -1);
  char buffer[4096];
  int section = 0;
  // The arguments ask for little-endian, 2-byte, signed samples. ov_read returns bytes, not
  // samples: a full 4096 gives 2048 shorts, or 1024 stereo frames. Zero at the end or a negative
  // error code stops the loop.
  for (long got; (got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;) {
    const short* s = reinterpret_cast<const short*>(buffer);
    result.samples.insert(result.samples.end(), s, s + got / 2);
  }
  ov_clear(&file);
  return result;
}

}  // namespace tools::test
