/*
 * Checks the camera's matrix and axes as plain numbers, then follows lights and materials to the
 * device. The camera tests build their own camera and use no fixture; the light test runs on a
 * recording one, sets values on a light or material, applies them and reads back what the device
 * was given.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "tests/render/recording_fixture.h"

namespace ZAN::test {
namespace {

TEST(CameraTest, SetUpForTheScreenItStandsBackFromItsCentre) {
  // The view holds the negated position: half of 1024 x 768 gives -512 and -384, and 384 /
  // tan(22.5 degrees) gives the distance of 927.06.
  ZC_CAMERA camera(1024, 768);
  const float* m = camera.fGetView().m;
  EXPECT_FLOAT_EQ(m[12], -512);
  EXPECT_FLOAT_EQ(m[13], -384);
  EXPECT_NEAR(m[14], -927.06, 0.01);
  const float identity[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(m[i], identity[i]) << i;
  EXPECT_FLOAT_EQ(m[15], 1);

  camera.fTranslate(10, 0, 0);
  EXPECT_FLOAT_EQ(camera.fGetView().m[12], -522);
  EXPECT_FLOAT_EQ(camera.fGetView().m[13], -384);
  ZC_CAMERA copy(camera);
  EXPECT_FLOAT_EQ(copy.fGetX(), 522);
}

TEST(CameraTest, TurnsKeepTheAxesOrthonormal) {
  ZC_CAMERA camera(100, 100);
  camera.fRoll(std::numbers::pi_v<float> / 2);
  // Right turned about the look axis by a quarter: (1, 0, 0) -> (0, 1, 0).
  EXPECT_NEAR(camera.fGetRight().y, 1, 1e-6);
  EXPECT_NEAR(camera.fGetUp().x, -1, 1e-6);
  // Drops the roll, so that the yaw starts from look (0, 0, 1) and a quarter turn takes it to (-1,
  // 0, 0).
  camera.fResetAxes();
  camera.fYaw(std::numbers::pi_v<float> / 2);
  EXPECT_NEAR(camera.fGetLook().x, -1, 1e-6);
  EXPECT_NEAR(fDotVector3(camera.fGetLook(), camera.fGetRight()), 0, 1e-6);
  // Forward moves against the look axis.
  camera.fResetAxes();
  camera.fRebuild();
  float z = camera.fGetZ();
  camera.fMove(10, 0, 0);
  EXPECT_FLOAT_EQ(camera.fGetZ(), z - 10);
}

using LightTest = RecordingRendererTest;

TEST_F(LightTest, LightsGoToTheirSlotAndMaterialsToTheDeviceThroughTheRenderer) {
  ZS_LIGHT light(2);
  light.fSetDiffuse(0.5f);
  light.fSetDirection(0, 1, 0);
  EXPECT_EQ(light.fApply(), RC_OK);
  light.fEnable(true);
  // Checked before the slot is indexed, since indexing a map would itself create a missing entry.
  ASSERT_EQ(device->lights.count(2), 1u);
  EXPECT_FLOAT_EQ(device->lights[2].diffuse[3], 0.5f);
  EXPECT_FLOAT_EQ(device->lights[2].direction[1], 1);
  EXPECT_TRUE(device->enabledLights[2]);

  ZS_MATERIAL material;
  material.fSetAmbient(0.25f);
  material.fApply();
  EXPECT_FLOAT_EQ(device->material.ambient[2], 0.25f);

  // Lighting switched directly leaves the cached state alone.
  uint32_t cached = renderer->fGetCachedState().fGetBits();
  renderer->fSetLighting(true);
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::LIGHTING), 1u);
  EXPECT_EQ(renderer->fGetCachedState().fGetBits(), cached);
}

}  // namespace
}  // namespace ZAN::test
