#pragma once

#include "engine/objects/gameplay.h"

namespace game {

// The level screen's place holder: a scene that loads no level and does
// nothing, so that gGame's routing runs before the level screen exists.
class GG_IDLE_SCENE : public ZAN::G_GAMEPLAY {
 public:
  bool fLoadLevel(const std::string&) override { return false; }
  bool fUnloadLevel() override { return false; }
  int fUpdate() override { return 1; }
  void fDraw() override {}
  void fOnKeyUp(int) override {}
  void fOnKeyDown(int) override {}
  void fOnMouseMove() override {}
  void fOnEvent(const std::string&, const std::string&) override {}
  void fUnusedHook() override {}
  void fPause() override {}
  void fResume() override {}
  void fRestart() override {}
  void fLoadGraphics() override {}
  void fReleaseGraphics() override {}
};

}  // namespace game
