/*
 * Runs rotations, scales, texture-coordinate edits and copies on small vertex arrays, with results
 * worked out by hand. A geometry edits the array it points to in place, so tests that lend it
 * their own vertices read the outcome straight from them. Arrays that a geometry or its copy
 * allocated are freed explicitly.
 */
#include "engine/render/geometry.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/math/transform.h"

namespace ZAN {
namespace {

constexpr float HALF_PI = std::numbers::pi_v<float> / 2;

// The geometry points at the vertex beside it, so don't copy this struct: a copied geometry gets
// vertices of its own and would no longer edit the copied vertex.
struct ZS_ONE_VERTEX {
  ZS_VERTEX vertex;
  ZS_GEOMETRY geometry;
  ZS_ONE_VERTEX(float x, float y, float z) {
    vertex.fSetPosition(x, y, z);
    vertex.fSetUv(0, 0);
    geometry.fSetVertices(&vertex, 1);
  }
};

TEST(GeometryTest, RotationsTurnZThenXThenY) {
  struct Case {
    float from[3];
    float angles[3];  // x, y, z
    float to[3];
  };
  // The first three cases fix the sense of each axis alone. The last puts z before x: with x
  // first, (1, 0, 0) would end at (0, 1, 0).
  const Case cases[] = {
      {{1, 0, 0}, {0, 0, HALF_PI}, {0, 1, 0}},
      {{0, 1, 0}, {HALF_PI, 0, 0}, {0, 0, -1}},
      {{1, 0, 0}, {0, HALF_PI, 0}, {0, 0, 1}},
      // z first: (1, 0, 0) -> (0, 1, 0), then x: -> (0, 0, -1)
      {{1, 0, 0}, {HALF_PI, 0, HALF_PI}, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    ZS_ONE_VERTEX one(c.from[0], c.from[1], c.from[2]);
    one.geometry.fRotate(c.angles[0], c.angles[1], c.angles[2]);
    EXPECT_NEAR(one.vertex.x, c.to[0], 1e-6);
    EXPECT_NEAR(one.vertex.y, c.to[1], 1e-6);
    EXPECT_NEAR(one.vertex.z, c.to[2], 1e-6);
  }
}

TEST(GeometryTest, ScaleAboutACentreAndTheTransformOrder) {
  ZS_ONE_VERTEX one(11, 10, 0);
  // The offset from the centre doubles: 10 + (11 - 10) x 2 = 12, while y lies on the centre and
  // stays.
  one.geometry.fScaleAbout(10, 10, 0, 2, 2, 1);
  EXPECT_FLOAT_EQ(one.vertex.x, 12);
  EXPECT_FLOAT_EQ(one.vertex.y, 10);

  // Moved first, then turned about the origin, then scaled about the pivot.
  ZS_ONE_VERTEX moved(1, 0, 0);
  ZS_TRANSFORM3 transform;
  transform.fSetPosition(1, 0, 0);
  transform.fSetRotationZ(HALF_PI);
  transform.fSetPivot(0, 1, 0);
  transform.fSetScale(3, 3, 1);
  // (1, 0, 0) moves to (2, 0, 0), turns to (0, 2, 0), then scales about y = 1 to 1 + (2 - 1) x 3 =
  // 4.
  moved.geometry.fTransform(transform);
  EXPECT_NEAR(moved.vertex.x, 0, 1e-5);
  EXPECT_NEAR(moved.vertex.y, 4, 1e-5);
}

TEST(GeometryTest, TextureCoordinateEdits) {
  ZS_VERTEX quad[4];
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) quad[i].fSetUv(uv[i][0], uv[i][1]);
  ZS_GEOMETRY geometry;
  geometry.fSetVertices(quad, 4);
  geometry.fOffsetUv(0.5f, 0);
  EXPECT_FLOAT_EQ(quad[0].u, 0.5f);
  EXPECT_FLOAT_EQ(quad[1].u, 1.5f);
  // The edits add up: u went from 1 to 1.5 and becomes 0.5 + (1.5 - 0.5) x 2 = 2.5, with no
  // wrapping at 1.
  geometry.fScaleUv(0.5f, 0, 2, 1);
  EXPECT_FLOAT_EQ(quad[1].u, 2.5f);
  geometry.fRotateUv(HALF_PI, 0.5f, 0.5f);  // (0.5, 1) about the centre -> (0, 0.5)
  EXPECT_NEAR(quad[3].u, 0, 1e-6);
  EXPECT_NEAR(quad[3].v, 0.5f, 1e-6);
}

TEST(GeometryTest, ColoursAndVertexAccessStayInsideTheArray) {
  ZS_GEOMETRY geometry;
  EXPECT_TRUE(geometry.fIsEmpty());
  EXPECT_EQ(geometry.fGetColor(), 0xFFFFFFFFu);  // empty reads opaque white
  geometry.fSetColor(0x80FFFFFF);                // and colours nothing
  EXPECT_EQ(geometry.fGetVertex(0), nullptr);

  geometry.fAllocate(3);
  EXPECT_EQ(geometry.fGetColor(), 0xFFFFFFFFu);
  geometry.fSetColor(0x80FFFFFF);
  EXPECT_EQ(geometry.fGetColor(), 0x80FFFFFFu);
  EXPECT_NE(geometry.fGetVertex(2), nullptr);
  EXPECT_EQ(geometry.fGetVertex(3), nullptr);
  EXPECT_EQ(geometry.fGetVertex(-1), nullptr);
  // Only vertex 0 turns green, so the colour can reach vertex 2 through the copy alone.
  geometry.fGetVertex(0)->fSetColor(0xFF00FF00);
  geometry.fCopyFirstToLast();
  EXPECT_EQ(geometry.fGetVertex(2)->color.fToArgb(), 0xFF00FF00u);

  geometry.fFreeVertices();
  EXPECT_TRUE(geometry.fIsEmpty());
  EXPECT_EQ(geometry.fGetVertexCount(), 0);
  EXPECT_EQ(geometry.fGetVertex(0), nullptr);
  geometry.fFreeVertices();  // a second free finds nothing to delete
}

TEST(GeometryTest, CopiesAreDeepAndEmptyPartsStayEmpty) {
  ZS_GEOMETRY source;
  source.fAllocate(2);
  source.fGetVertex(1)->fSetPosition(7, 8, 9);
  ZS_GEOMETRY copy(source);
  EXPECT_NE(copy.vertices, source.vertices);
  EXPECT_FLOAT_EQ(copy.fGetVertex(1)->y, 8);
  EXPECT_EQ(copy.indices, nullptr);
  EXPECT_EQ(copy.fGetIndexCount(), 0);

  uint16_t indices[3] = {0, 1, 0};
  source.fSetIndices(indices, 3);
  ZS_GEOMETRY withIndices(source);
  EXPECT_NE(withIndices.indices, indices);
  EXPECT_EQ(withIndices.indices[1], 1);

  ZS_GEOMETRY empty;
  ZS_GEOMETRY emptyCopy(empty);
  EXPECT_TRUE(emptyCopy.fIsEmpty());
  EXPECT_EQ(emptyCopy.indices, nullptr);

  // The copy's indices are a heap array of its own; the source's live on the stack and must not be
  // deleted.
  delete[] withIndices.indices;
  withIndices.fFreeVertices();
  copy.fFreeVertices();
  source.fFreeVertices();
}

}  // namespace
}  // namespace ZAN
