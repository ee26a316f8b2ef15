/*
 * Checks the 4 x 4 matrix: its storage order, arithmetic, rotations, and the matrices built from a
 * transform or a viewpoint. Values are passed to the constructor row by row but stored column by
 * column, and points are multiplied as columns on the right. The free functions that translate,
 * scale and turn therefore multiply onto the right of the matrix they get, and the last call in a
 * chain acts on a point first. Many tests send a point through fMapped and compare where it lands.
 */
#include "engine/math/matrix.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/math/expect_near.h"

namespace ZAN {
namespace {

constexpr float kPi = kTestPi;
constexpr float kTolerance = kTestTolerance;

// This overload hides the vector ones of the outer namespace from plain lookup; calls with a
// vector still find them through the namespace of their argument's type.
void fExpectNear(const ZS_MATRIX4& actual, const ZS_MATRIX4& expected) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], kTolerance) << "element " << i;
}

// The vector is taken by value because fTransformPoint overwrites its argument.
ZS_VECTOR3 fMapped(const ZS_MATRIX4& m, ZS_VECTOR3 v) {
  m.fTransformPoint(v);
  return v;
}

TEST(MatrixTest, LayoutIsColumnMajorWithTranslationInTwelveToFourteen) {
  const ZS_MATRIX4 m(1, 2, 3, 4,  //
                     5, 6, 7, 8,  //
                     9, 10, 11, 12, //
                     13, 14, 15, 16);
  const float expected[16] = {1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m.fGetElements()[i], expected[i]);
  EXPECT_EQ(m.fElement(3, 0), 4.0f);  // column 3, row 0: element 12
  ZS_MATRIX4 identity;
  EXPECT_EQ(&identity.fElement(3, 0), &identity.m[12]);

  ZS_MATRIX4 t;
  t.fSetTranslation({7.0f, 8.0f, 9.0f});
  EXPECT_EQ(t.m[12], 7.0f);
  EXPECT_EQ(t.m[14], 9.0f);
  EXPECT_EQ(fMapped(t, {1.0f, 1.0f, 1.0f}), ZS_VECTOR3(8.0f, 9.0f, 10.0f));
  // A direction ignores the translation, so (1, 1, 1) stays as it is where the point above moved
  // to (8, 9, 10).
  ZS_VECTOR3 direction(1.0f, 1.0f, 1.0f);
  EXPECT_EQ(t.fTransformDirection(direction), ZS_VECTOR3(1.0f, 1.0f, 1.0f));
  // This setter starts afresh instead of adding: the earlier 7 and 9 are gone and the origin maps
  // to (0, 5, 0).
  t.fSetTranslationY(5.0f);
  EXPECT_EQ(fMapped(t, {}), ZS_VECTOR3(0.0f, 5.0f, 0.0f));

  // The transposed product reads the stored rows: (1, 2, 3) . e0-e2 + e3.
  EXPECT_EQ(m.fTransformTransposed({1.0f, 1.0f, 1.0f}), ZS_VECTOR3(28.0f, 32.0f, 36.0f));
  EXPECT_EQ(ZS_MATRIX4().fTransformTransposed({3.0f, -4.0f, 5.0f}), ZS_VECTOR3(3.0f, -4.0f, 5.0f));
}

TEST(MatrixTest, ArithmeticAgainstHandComputedValues) {
  const ZS_MATRIX4 a(1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 3, 0, 0, 0, 1);
  const ZS_MATRIX4 b(2, 0, 0, 1, 1, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1);
  // The first row of a * b is 1 * (2, 0, 0, 1) + 2 * (1, 1, 0, 0) = (4, 2, 0, 1); swapping the
  // factors gives (2, 4, 0, 1).
  fExpectNear(a * b, ZS_MATRIX4(4, 2, 0, 1, 1, 1, 0, 0, 0, 0, 2, 3, 0, 0, 0, 1));
  fExpectNear(b * a, ZS_MATRIX4(2, 4, 0, 1, 1, 3, 0, 0, 0, 0, 2, 6, 0, 0, 0, 1));
  fExpectNear(a + b, ZS_MATRIX4(3, 2, 0, 1, 1, 2, 0, 0, 0, 0, 3, 3, 0, 0, 0, 2));
  fExpectNear(a - b, ZS_MATRIX4(-1, 2, 0, -1, -1, 0, 0, 0, 0, 0, -1, 3, 0, 0, 0, 0));
  fExpectNear(a * 2.0f, ZS_MATRIX4(2, 4, 0, 0, 0, 2, 0, 0, 0, 0, 2, 6, 0, 0, 0, 2));
  fExpectNear(fMatrixTranspose(a), ZS_MATRIX4(1, 0, 0, 0, 2, 1, 0, 0, 0, 0, 1, 0, 0, 0, 3, 1));
  ZS_MATRIX4 c = a;
  // The in-place product keeps c on the left, so it equals a * b and not b * a.
  c *= b;
  fExpectNear(c, a * b);
  fExpectNear(*fMatrixSetIdentity(&c), fMatrixIdentity());
}

TEST(MatrixTest, ProductsAreNotCommutative) {
  ZS_MATRIX4 ts;
  fMatrixTranslate(ts, 1.0f, 0.0f, 0.0f);
  fMatrixScale(ts, 2.0f, 2.0f, 2.0f);
  // The scale was added last and acts first: 1 * 2 + 1 = 3. In the other order it is (1 + 1) * 2 =
  // 4.
  EXPECT_EQ(fMapped(ts, {1.0f, 0.0f, 0.0f}), ZS_VECTOR3(3.0f, 0.0f, 0.0f));
  ZS_MATRIX4 st;
  fMatrixScale(st, 2.0f, 2.0f, 2.0f);
  fMatrixTranslateX(st, 1.0f);
  EXPECT_EQ(fMapped(st, {1.0f, 0.0f, 0.0f}), ZS_VECTOR3(4.0f, 0.0f, 0.0f));
}

TEST(MatrixTest, RotationsTurnFromPlusXTowardPlusYAndApplyZFirst) {
  ZS_MATRIX4 rz;
  // The three turns follow one cycle: z takes x to y, x takes y to z, and y takes z to x.
  rz.fSetRotationZ(kPi / 2.0f);
  fExpectNear(fMapped(rz, {1.0f, 0.0f, 0.0f}), {0.0f, 1.0f, 0.0f});
  ZS_MATRIX4 rx;
  rx.fSetRotationX(kPi / 2.0f);
  fExpectNear(fMapped(rx, {0.0f, 1.0f, 0.0f}), {0.0f, 0.0f, 1.0f});
  ZS_MATRIX4 ry;
  ry.fSetRotationY(kPi / 2.0f);
  fExpectNear(fMapped(ry, {0.0f, 0.0f, 1.0f}), {1.0f, 0.0f, 0.0f});

  // m * Rx * Rz: the z turn acts on the vector first.
  ZS_MATRIX4 both;
  fMatrixRotate(both, kPi / 2.0f, 0.0f, kPi / 2.0f);
  // The z turn takes (1, 0, 0) to (0, 1, 0) and the x turn takes that to (0, 0, 1). With x first
  // the result would be (0, 1, 0).
  fExpectNear(fMapped(both, {1.0f, 0.0f, 0.0f}), {0.0f, 0.0f, 1.0f});
  ZS_MATRIX4 oneByOne;
  fMatrixRotateX(oneByOne, kPi / 2.0f);
  fMatrixRotateY(oneByOne, 0.0f);
  fMatrixRotateZ(oneByOne, kPi / 2.0f);
  fExpectNear(oneByOne, both);
}

TEST(MatrixTest, AxisRotationNormalisesTheAxisInPlace) {
  ZS_VECTOR3 axis(0.0f, 0.0f, 2.0f);
  ZS_MATRIX4 m;
  // The axis is passed by reference and scaled to length 1 in the caller's variable, so it cannot
  // be a constant.
  m.fSetRotationAxis(0.7f, axis);
  EXPECT_EQ(axis, ZS_VECTOR3(0.0f, 0.0f, 1.0f));
  ZS_MATRIX4 rz;
  rz.fSetRotationZ(0.7f);
  fExpectNear(m, rz);

  ZS_VECTOR3 diagonal(1.0f, 1.0f, 1.0f);
  m.fSetRotationAxis(2.0f * kPi / 3.0f, diagonal);  // a third turn about the diagonal cycles the axes
  fExpectNear(fMapped(m, {1.0f, 0.0f, 0.0f}), {0.0f, 1.0f, 0.0f});
  // A zero axis has no length to divide by; it must stay zero and leave no NaN in the matrix.
  ZS_VECTOR3 zero;
  m.fSetRotationAxis(1.0f, zero);
  EXPECT_TRUE(zero.fIsZero());
  EXPECT_FALSE(std::isnan(m.m[0]));
}

TEST(MatrixTest, FromTransformSubtractsPivotScalesTurnsAndMoves) {
  ZS_TRANSFORM3 t;
  t.fSetPosition(100.0f, 50.0f, 0.0f);
  t.fSetPivot(10.0f, 20.0f, 99.0f);  // the pivot's z plays no part
  t.fSetScale(2.0f, 2.0f, 1.0f);
  ZS_MATRIX4 m;
  fMatrixFromTransform(m, t);
  // The pivot lands on the position. The origin lies (-10, -20) from the pivot, doubled to (-20,
  // -40), and so lands on (80, 10).
  EXPECT_EQ(fMapped(m, {10.0f, 20.0f, 0.0f}), ZS_VECTOR3(100.0f, 50.0f, 0.0f));
  EXPECT_EQ(fMapped(m, {0.0f, 0.0f, 0.0f}), ZS_VECTOR3(80.0f, 10.0f, 0.0f));

  ZS_TRANSFORM3 turned;
  turned.fSetPosition(100.0f, 50.0f, 3.0f);
  turned.fSetRotationZ(kPi / 2.0f);
  ZS_MATRIX4 r;
  fMatrixFromTransform(r, turned);
  fExpectNear(fMapped(r, {1.0f, 0.0f, 0.0f}), {100.0f, 51.0f, 3.0f});

  // It multiplies onto the matrix it is given.
  ZS_MATRIX4 base;
  // The matrix already there acts last, so its 1000 is added to the transform's own x of 100.
  base.fSetTranslationX(1000.0f);
  fMatrixFromTransform(base, turned);
  fExpectNear(fMapped(base, {1.0f, 0.0f, 0.0f}), {1100.0f, 51.0f, 3.0f});
}

TEST(MatrixTest, LookAtMovesTheEyeToTheOriginAndStaysFiniteWhenDegenerate) {
  ZS_MATRIX4 m;
  fMatrixLookAt(m, {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
  // f = (0, 0, -1), r = up x f = (-1, 0, 0), u = f x r = (0, 1, 0).
  fExpectNear(m, ZS_MATRIX4(-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, -10, 0, 0, 0, 1));
  // The third row gives -1 * -10 - 10 = 0, which puts the eye at the origin.
  fExpectNear(fMapped(m, {0.0f, 0.0f, -10.0f}), {});
  ZS_MATRIX4 floats;
  fMatrixLookAt(floats, 0.0f, 0.0f, -10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
  fExpectNear(floats, m);

  ZS_MATRIX4 degenerate;
  // With eye and target equal there is no viewing direction to normalise, and yet all 16 elements
  // must stay free of NaN.
  fMatrixLookAt(degenerate, {1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}, {0.0f, 1.0f, 0.0f});
  for (float e : degenerate.m) EXPECT_FALSE(std::isnan(e));
}

}  // namespace
}  // namespace ZAN
