/*
 * Checks that a newly built idle scene starts with active and paused both false.
 */
#include "engine/objects/gameplay.h"

#include <gtest/gtest.h>

#include "support/idle_scene.h"

namespace ZAN {
namespace {

TEST(Gameplay, NewSceneIsNeitherActiveNorPaused) {
  test::ZC_IDLE_SCENE scene;
  EXPECT_FALSE(scene.active);
  EXPECT_FALSE(scene.paused);
}

}  // namespace
}  // namespace ZAN
