#include "engine/objects/gameplay.h"

#include <gtest/gtest.h>

namespace ZAN {
namespace {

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

TEST(Gameplay, NewSceneIsNeitherActiveNorPaused) {
  ZC_IDLE_SCENE scene;
  EXPECT_FALSE(scene.active);
  EXPECT_FALSE(scene.paused);
}

}  // namespace
}  // namespace ZAN
