#pragma once

#include <cstdint>

namespace ZAN {

class ZC_BINARY_STREAM;

// The fewest bytes each kind of record takes in "players.save"; a stored
// count is trusted only when that many records could still follow.
constexpr uint32_t ITEM_RECORD_MINIMUM = 8;
constexpr uint32_t PENDING_RECORD_MINIMUM = 4;
constexpr uint32_t PACK_RECORD_MINIMUM = 8;
constexpr uint32_t LEVEL_RECORD_MINIMUM = 21;

// Reads a u32 count; false when it was cut short or when count records of
// the minimum size would not fit in the bytes left.
bool fReadRecordCount(ZC_BINARY_STREAM& stream, uint32_t& count, uint32_t recordMinimum);

}  // namespace ZAN
