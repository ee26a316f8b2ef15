/*
 * Reads a stored record count and checks it against the bytes left, before a caller loops over it.
 */
#include "game/app/save_counts.h"

#include "engine/resources/binary_stream.h"

namespace ZAN {

bool fReadRecordCount(ZC_BINARY_STREAM& stream, uint32_t& count, uint32_t recordMinimum) {
  count = 0;
  stream.fReadUInt(&count);
  if (stream.fHasFailed()) return false;
  // The product is taken in 64 bits because 0x20000000 records of 8 bytes would wrap to 0 in 32.
  return uint64_t(count) * recordMinimum <= static_cast<uint64_t>(stream.fGetBytesLeft());
}

}  // namespace ZAN
