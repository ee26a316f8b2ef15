#pragma once

#include <string>
#include <vector>

#include "engine/objects/quad_sprite.h"

namespace ZAN::test {

// One step of a button scenario: what the player does, then what the button
// must show. Kinds: 'm' pointer to (a, b); 'd' / 'u' key a down / up with its walk; 'w' key a
// down without a walk; 'f' a
// frame (update walk, then aging); 'E' / 'D' / 'L' enable, disable, latch.
struct BUTTON_STEP {
  char kind;
  int a = 0;
  int b = 0;
  int event = 0;  // of the step's walk (0: nothing reported)
  int state = 0;
  int frame = 0;
};

struct BUTTON_CASE {
  const char* what;
  std::vector<BUTTON_STEP> steps;
};

// The cell of a strip of that many frames that the sprite shows.
inline int fShownFrame(const ZC_QUAD_SPRITE& sprite, int frames) {
  return static_cast<int>(sprite.fGetQuad()[0].u * static_cast<float>(frames) + 0.5f);
}

inline std::string fStepText(const BUTTON_CASE& c, size_t index) {
  return std::string(c.what) + ", step " + std::to_string(index + 1);
}

}  // namespace ZAN::test
