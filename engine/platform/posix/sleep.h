#pragma once

namespace ZAN {

// Suspends the calling thread for whole milliseconds; 0 or less only yields.
void fSleep(int milliseconds);

// The real sleep behind fSleep when no replacement is installed.
void fThreadSleep(int milliseconds);

// Replaces the sleep (tests advance a fake clock instead of waiting); null
// puts the real sleep back. Returns the sleep that was installed before.
using ZT_SLEEP_FUNCTION = void (*)(int milliseconds);
ZT_SLEEP_FUNCTION fSetSleep(ZT_SLEEP_FUNCTION sleep);

}  // namespace ZAN
