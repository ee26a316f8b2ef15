#pragma once

#include <cstdint>

namespace ZAN {

// The engine's millisecond clock: 32 bits, wrapping after about 49.7 days.
// Differences between two readings are taken in unsigned 32-bit arithmetic,
// so a wrap between them still gives the right gap.
uint32_t fGetTimeMs();
uint32_t fGetTimeMsInto(uint32_t* out);

// Seconds since 1970, as a 32-bit value.
int fGetUnixTime();

// The steady clock behind fGetTimeMs when no replacement is installed.
uint32_t fSteadyClockMs();

// Replaces the clock (tests run the frame limiters on a fake one); null puts
// the steady clock back. Returns the clock that was installed before.
using ZT_CLOCK_FUNCTION = uint32_t (*)();
ZT_CLOCK_FUNCTION fSetClock(ZT_CLOCK_FUNCTION clock);

}  // namespace ZAN
