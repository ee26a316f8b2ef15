#pragma once

#include "game/puzzle/level_screen_fixture.h"

namespace game::test {

// The windows over a level of pack 1, driven through the real window
// manager with a fixed frame time.
class GG_LEVEL_WINDOWS_TEST : public GG_LEVEL_SCREEN_TEST {
 public:
  static constexpr float kFrame = 0.05f;

  bool fOpen(const char* name);
  // Frames until the start's own fade has gone (bounded).
  void fSettleFade();
  // After a step that leaves through the fade: the level goes once the
  // fade covers the screen, then the menus' frame shows and the fade and
  // `window` have closed.
  void fExpectLeftBehindFade(const char* window);
};

}  // namespace game::test
