#pragma once

#include <string>

#include "engine/objects/gameplay.h"

namespace ZAN::test {

// A level scene that does nothing: a stand-in for the game's level screen,
// whose operations a test overrides where it needs them.
class ZC_IDLE_SCENE : public G_GAMEPLAY {
 public:
  bool fLoadLevel(const std::string&) override { return false; }
  bool fUnloadLevel() override { return false; }
  int fUpdate() override { return 0; }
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

}  // namespace ZAN::test
