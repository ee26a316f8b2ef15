/*
 * Presents a block of memory to the Vorbis decoder as a file. Reading, seeking and telling share
 * the position in ZS_OGG_SOURCE, which reaches each of them as the void pointer, and keep it
 * between 0 and size.
 */
#include "engine/audio/ogg_source.h"

#include <cstdio>
#include <cstring>

namespace ZAN {

size_t fOggRead(void* destination, size_t size, size_t count, void* source) {
  auto* ogg = static_cast<ZS_OGG_SOURCE*>(source);
  const int64_t left = int64_t{ogg->size} - ogg->position;
  // With 10 bytes left, a request for 4096 copies 10 and the next returns 0, the end of the data.
  if (left <= 0 || size == 0) return 0;
  // Compared by division so that a huge request cannot overflow.
  const size_t n = count > static_cast<size_t>(left) / size ? static_cast<size_t>(left) : size * count;
  std::memcpy(destination, ogg->data + ogg->position, n);
  ogg->position += static_cast<int32_t>(n);
  return n;
}

int fOggSeek(void* source, ogg_int64_t offset, int whence) {
  auto* ogg = static_cast<ZS_OGG_SOURCE*>(source);
  ogg_int64_t target = 0;
  switch (whence) {
    case SEEK_SET: target = offset; break;
    case SEEK_CUR: target = ogg->position + offset; break;
    case SEEK_END: target = ogg->size + offset; break;
    default: return -1;
  }
  // The end itself is allowed: the decoder seeks there and asks fOggTell for the length.
  if (target < 0 || target > ogg->size) return -1;
  ogg->position = static_cast<int32_t>(target);
  return 0;
}

int fOggClose(void*) { return 0; }

long fOggTell(void* source) { return static_cast<ZS_OGG_SOURCE*>(source)->position; }

ov_callbacks fOggCallbacks() {
  ov_callbacks callbacks;
  callbacks.read_func = fOggRead;
  callbacks.seek_func = fOggSeek;
  callbacks.close_func = fOggClose;
  callbacks.tell_func = fOggTell;
  return callbacks;
}

}  // namespace ZAN
