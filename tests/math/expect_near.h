#pragma once

#include <gtest/gtest.h>

#include "engine/math/vector.h"

namespace ZAN {

// The float pi of the engine's angles.
constexpr float kTestPi = 3.1415927f;
// Enough for results of a few float turns of values up to about 1000.
constexpr float kTestTolerance = 1e-4f;

inline void fExpectNear(const ZS_VECTOR3& actual, const ZS_VECTOR3& expected) {
  EXPECT_NEAR(actual.x, expected.x, kTestTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTestTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTestTolerance);
}

inline void fExpectNear(const ZS_VECTOR2& actual, const ZS_VECTOR2& expected) {
  EXPECT_NEAR(actual.x, expected.x, kTestTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTestTolerance);
}

}  // namespace ZAN
