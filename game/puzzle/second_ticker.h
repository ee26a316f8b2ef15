#pragma once

namespace game {

// Sums frame times and answers true once a whole second has gathered,
// starting the sum again from 0.
struct GG_SECOND_TICKER {
  float sum = 0.0f;

  bool fAdd(float delta) {
    sum += delta;
    if (sum < 1.0f) return false;
    sum = 0.0f;
    return true;
  }
};

}  // namespace game
