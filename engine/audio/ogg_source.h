#pragma once

#include <cstddef>
#include <cstdint>

#include <vorbis/vorbisfile.h>

namespace ZAN {

// An Ogg Vorbis file lying in memory, read by the decoder through the four
// callbacks below. The bytes are not owned: whoever hands them over keeps
// them valid for as long as the sound lives.
struct ZS_OGG_SOURCE {
  vorbis_comment* comment = nullptr;
  vorbis_info* info = nullptr;
  const unsigned char* data = nullptr;
  int32_t size = 0;
  int32_t position = 0;
};

size_t fOggRead(void* destination, size_t size, size_t count, void* source);
// Refuses (-1) a position outside the data, so a damaged file cannot make
// the reader copy from outside it.
int fOggSeek(void* source, ogg_int64_t offset, int whence);
int fOggClose(void* source);
long fOggTell(void* source);

// The callbacks in the decoder's order: read, seek, close, tell.
ov_callbacks fOggCallbacks();

}  // namespace ZAN
