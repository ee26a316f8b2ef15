#pragma once

namespace ZAN {

// One table of result codes for the whole engine. 1 and 0 double as the
// true and false of yes-or-no operations.
inline constexpr int RC_OK = 1;
inline constexpr int RC_NOTHING = 0;
inline constexpr int RC_FAIL = -1;
inline constexpr int RC_MISSING = -108;
inline constexpr int RC_STOP = -109;
inline constexpr int RC_SKIPPED = -110;
inline constexpr int RC_LOAD_FAILED = -112;
inline constexpr int RC_FINISHED = -113;
inline constexpr int RC_MAIN_DONE = 100500;
inline constexpr int RC_MAIN_FAILED = -100500;

}  // namespace ZAN
