#pragma once

#include <cstdint>

namespace game {

// The counters of the running level, handed whole to the finish window.
struct GG_LEVEL_RESULT {
  int32_t packId = 0;
  int32_t levelId = 0;
  float elapsed = 0.0f;  // seconds while the level ran unpaused
  int32_t errors = 0;
  uint32_t hintsEarned = 0;  // progress hints
  uint32_t hintsAvailable = 0;
  uint32_t hintsUsed = 0;
  int32_t currencyEarned = 0;
};

// 3 stars without an error, 2 with one, 1 with more.
inline int32_t fStarsFor(int32_t errors) { return errors == 0 ? 3 : errors == 1 ? 2 : 1; }

}  // namespace game
