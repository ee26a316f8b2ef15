/*
 * Checks how the renderer gathers draws into batches, using a device that records each draw with
 * its vertices, indices, texture and states. fDrawBatched moves vertices by the world matrix and
 * queues them; a batch reaches device->draws on fFlush, or earlier when the next draw differs in
 * state, camera or kind, or would pass a buffer limit. Tests therefore flush before they inspect
 * the last batch. fForget empties the record between steps, but the renderer keeps its cached
 * state, so later steps in a test depend on the earlier ones. fDrawTransformed and fDrawPoints are
 * checked without a flush, as they draw at once.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/render/vertex_copy.h"

#include "engine/math/transform.h"
#include "tests/render/recording_fixture.h"

namespace ZAN::test {
namespace {

using BatchTest = RecordingRendererTest;

TEST_F(BatchTest, TwoSpritesOfOneStateAndTextureMakeOneDrawWithOffsetIndices) {
  ZS_TEXTURE* texture = renderer->fCreateTexture(8, 8);
  ZS_RENDER_STATE state = fSpriteState();
  auto first = fQuad(0, 0, 10, 10);
  auto second = fQuad(20, 0, 10, 10);
  renderer->fDrawBatched(first.data(), texture, &state, 4, QUAD_INDICES, 6);
  renderer->fDrawBatched(second.data(), texture, &state, 4, QUAD_INDICES, 6);
  // Queuing alone must not touch the device; the draw appears with the flush.
  EXPECT_TRUE(device->draws.empty());
  renderer->fFlush();

  ASSERT_EQ(device->draws.size(), 1u);
  const auto& draw = device->draws[0];
  EXPECT_TRUE(draw.indexed);
  EXPECT_EQ(draw.type, ZE_PRIMITIVE::TRIANGLES);
  EXPECT_EQ(draw.primitives, 4);
  EXPECT_EQ(draw.vertices.size(), 8u);
  // Each quad brings indices 0 to 3. Those of the second are raised by the 4 vertices already
  // queued, so its 0, 2, 3 becomes 4, 6, 7.
  EXPECT_EQ(draw.indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
  EXPECT_EQ(draw.texture, texture->texture->name);
  EXPECT_FLOAT_EQ(draw.vertices[4].x, 20);
  // Requests count the calls made by the user of the renderer, draw calls what the device got; the
  // gap is what batching saved.
  EXPECT_EQ(renderer->fGetDrawRequests(), 2u);
  EXPECT_EQ(renderer->fGetDrawCalls(), 1u);
}

TEST_F(BatchTest, StatesTheCacheIgnoresKeepTheBatchAndOthersBreakIt) {
  ZS_RENDER_STATE base = fSpriteState();
  ZS_RENDER_STATE antialiased = base;
  antialiased.antialias = 1;
  ZS_RENDER_STATE unusedBits = base;
  unusedBits.unused = 0x155;
  ZS_RENDER_STATE additive = base;
  additive.additive = 1;
  // Equality of states decides whether a batch goes on, so a field left out of the comparison
  // cannot break a batch, and a change in it alone is not applied either.
  EXPECT_EQ(base, antialiased);
  EXPECT_EQ(base, unusedBits);
  EXPECT_NE(base, additive);

  auto quad = fQuad(0, 0, 4, 4);
  for (const ZS_RENDER_STATE* state : {&base, &antialiased, &unusedBits}) {
    renderer->fDrawBatched(quad.data(), nullptr, state, 4, QUAD_INDICES, 6);
  }
  renderer->fDrawBatched(quad.data(), nullptr, &additive, 4, QUAD_INDICES, 6);
  renderer->fFlush();
  ASSERT_EQ(device->draws.size(), 2u);
  // Three quads of two triangles each went into the first draw; the additive one had to start a
  // second.
  EXPECT_EQ(device->draws[0].primitives, 6);
  EXPECT_EQ(device->draws[1].states[static_cast<int>(ZE_DEVICE_STATE::DEST_BLEND_ONE)], 1u);
  // The base state was applied once, the additive one once.
  EXPECT_EQ(renderer->fGetStateChanges(), 2u);
}

TEST_F(BatchTest, AppliedStatesReachTheDeviceOnlyWhereTheyChanged) {
  ZS_RENDER_STATE state = fSpriteState();
  state.filter = ZS_RENDER_STATE::FILTER_LINEAR;
  state.addressMode = ZS_RENDER_STATE::ADDRESS_WRAP_U;
  // The result tells whether anything had to be applied: true for the new state, false when the
  // same state comes again.
  EXPECT_TRUE(renderer->fApplyRenderState(&state));
  EXPECT_FALSE(renderer->fApplyRenderState(&state));
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::MAG_FILTER), FILTER_LINEAR);
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::ADDRESS_U), ADDRESS_WRAP);
  // ADDRESS_WRAP_U wraps u alone, so v is expected to clamp.
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::ADDRESS_V), ADDRESS_CLAMP);

  // Point filtering is set again only when coming from linear or better.
  device->fForget();
  state.filter = 1;
  renderer->fApplyRenderState(&state);
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::MIN_FILTER), FILTER_POINT);
  // The space after the 8 ends the number, so a state whose number merely begins with 8 is not
  // counted.
  EXPECT_EQ(device->fCount("fSetState 8 "), 1);
  device->fForget();
  // Going from 1 to 0 stays within point filtering, so no call for this state is expected.
  state.filter = 0;
  renderer->fApplyRenderState(&state);
  EXPECT_EQ(device->fCount("fSetState 8 "), 0);

  // Anisotropic only where the device can; the recording device cannot.
  state.filter = ZS_RENDER_STATE::FILTER_ANISOTROPIC;
  renderer->fApplyRenderState(&state);
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::MAG_FILTER), FILTER_LINEAR);

  // noBlend wins over alphaBlend; point sprites switch the sprite mode.
  state.noBlend = 1;
  state.primitive = ZS_RENDER_STATE::PRIMITIVE_POINT_SPRITES;
  renderer->fApplyRenderState(&state);
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::BLEND), 0u);
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::POINT_SPRITE), 1u);
}

TEST_F(BatchTest, FlushesBeforeTheVertexOrIndexLimitAndDropsDrawsThatCanNeverFit) {
  // With points each vertex is one primitive, so the primitive count of a draw shows directly how
  // many vertices were in the batch.
  ZS_RENDER_STATE state;
  state.primitive = ZS_RENDER_STATE::PRIMITIVE_POINTS;
  // 8190 + 2 vertices fill the buffer; 2 more flush it first.
  std::vector<ZS_VERTEX> many(8190);
  for (auto& vertex : many) vertex.fSetPosition(0, 0, 0);
  auto quad = fQuad(0, 0, 1, 1);
  renderer->fDrawBatched(many.data(), nullptr, &state, 8190, nullptr, 0);
  // 8190 + 2 = 8192 fills the vertex buffer exactly and must still fit, so nothing has been drawn
  // yet.
  renderer->fDrawBatched(quad.data(), nullptr, &state, 2, nullptr, 0);
  EXPECT_TRUE(device->draws.empty());
  renderer->fDrawBatched(quad.data(), nullptr, &state, 2, nullptr, 0);
  ASSERT_EQ(device->draws.size(), 1u);
  EXPECT_EQ(device->draws[0].primitives, 8192);

  // Indices: 24570 at most. 4096 draws of 2 vertices and 6 indices each fit
  // the vertex buffer exactly, but the last one would pass the index limit.
  renderer->fFlush();
  device->fForget();
  const uint16_t sixIndices[6] = {0, 1, 0, 1, 0, 1};
  for (int i = 0; i < 4096; ++i) renderer->fDrawBatched(quad.data(), nullptr, &state, 2, sixIndices, 6);
  renderer->fFlush();
  // 4095 draws use 4095 * 6 = 24570 indices, exactly the limit. The last would make 24576, so it
  // goes alone into a second draw with its 6 indices.
  ASSERT_EQ(device->draws.size(), 2u);
  EXPECT_EQ(device->draws[0].indices.size(), 24570u);
  EXPECT_EQ(device->draws[1].indices.size(), 6u);
  EXPECT_EQ(device->draws[1].indices[0], 0);  // offset from the new batch's start

  // Larger than the buffers: dropped, and the open batch is untouched.
  device->fForget();
  // Both sizes are one past what the buffers hold: 8193 against 8192 vertices, and 24571 against
  // 24570 indices.
  std::vector<ZS_VERTEX> tooMany(8193);
  std::vector<uint16_t> tooManyIndices(24571, 0);
  renderer->fDrawBatched(quad.data(), nullptr, &state, 3, nullptr, 0);
  renderer->fDrawBatched(tooMany.data(), nullptr, &state, 8193, nullptr, 0);
  renderer->fDrawBatched(quad.data(), nullptr, &state, 3, tooManyIndices.data(), 24571);
  renderer->fFlush();
  ASSERT_EQ(device->draws.size(), 1u);
  // Just the 3 points of the accepted draw come out; neither oversized call added anything.
  EXPECT_EQ(device->draws[0].primitives, 3);
}

TEST_F(BatchTest, PrimitiveCountsFollowThePrimitiveType) {
  struct Case {
    uint32_t primitive;
    int vertices;
    ZE_PRIMITIVE type;
    int primitives;
  };
  const Case cases[] = {
      {ZS_RENDER_STATE::PRIMITIVE_TRIANGLES, 6, ZE_PRIMITIVE::TRIANGLES, 2},
      {ZS_RENDER_STATE::PRIMITIVE_LINES, 4, ZE_PRIMITIVE::LINES, 2},
      {ZS_RENDER_STATE::PRIMITIVE_POINTS, 5, ZE_PRIMITIVE::POINTS, 5},
      {ZS_RENDER_STATE::PRIMITIVE_POINT_SPRITES, 3, ZE_PRIMITIVE::POINTS, 3},
  };
  std::vector<ZS_VERTEX> vertices(6);
  for (auto& vertex : vertices) vertex.fSetPosition(1, 2, 0);
  for (const Case& c : cases) {
    device->fForget();
    ZS_RENDER_STATE state;
    state.primitive = c.primitive;
    renderer->fDrawBatched(vertices.data(), nullptr, &state, c.vertices, nullptr, 0);
    renderer->fFlush();
    ASSERT_EQ(device->draws.size(), 1u) << c.primitive;
    EXPECT_EQ(device->draws[0].type, c.type);
    EXPECT_EQ(device->draws[0].primitives, c.primitives);
    EXPECT_FALSE(device->draws[0].indexed);
  }
  // Primitive values 4 to 7 draw nothing.
  device->fForget();
  ZS_RENDER_STATE nothing;
  nothing.primitive = 5;
  renderer->fDrawBatched(vertices.data(), nullptr, &nothing, 6, nullptr, 0);
  renderer->fFlush();
  EXPECT_TRUE(device->draws.empty());
}

TEST_F(BatchTest, VerticesAreMovedByTheWorldMatrixAsTheyAreQueued) {
  ZS_TRANSFORM3 transform;
  transform.fSetPosition(100, 50, 0);
  transform.fSetPivot(10, 20, 0);
  transform.fSetScale(2, 2, 1);
  ZS_RENDER_STATE state = fSpriteState();
  auto quad = fQuad(10, 20, 5, 5);
  renderer->fSetWorldTransform(&transform);
  renderer->fDrawBatched(quad.data(), nullptr, &state, 4, QUAD_INDICES, 6);
  // The matrix is used when a draw is queued, not at the flush. Clearing it here leaves the first
  // quad moved and the second in place, and both still share one draw.
  renderer->fSetWorldTransform(nullptr);
  renderer->fDrawBatched(quad.data(), nullptr, &state, 4, QUAD_INDICES, 6);
  renderer->fFlush();
  ASSERT_EQ(device->draws.size(), 1u);
  const auto& v = device->draws[0].vertices;
  // A corner goes to (corner - pivot) * scale + position. The first gives (10 - 10) * 2 + 100 =
  // 100, the opposite one (15 - 10) * 2 + 100 = 110 and (25 - 20) * 2 + 50 = 60.
  EXPECT_FLOAT_EQ(v[0].x, 100);
  EXPECT_FLOAT_EQ(v[0].y, 50);
  EXPECT_FLOAT_EQ(v[2].x, 110);
  EXPECT_FLOAT_EQ(v[2].y, 60);
  EXPECT_FLOAT_EQ(v[4].x, 10);
  EXPECT_FLOAT_EQ(v[2].u, 1);  // texture coordinates untouched
  EXPECT_EQ(v[2].color.fToArgb(), 0xFFFFFFFFu);
}

// A sprite's quad takes a shorter path than the general 4x4 transform where
// its z's are zero; the queued vertices must keep every bit of the general
// one, signed zeros included, in the open batch and in the one a quad starts.
TEST_F(BatchTest, QueuedQuadsKeepTheBitsOfTheGeneralTransform) {
  // One transform together with the z given to every corner; the name appears in the failure
  // message through SCOPED_TRACE.
  struct CASE {
    const char* name;
    ZS_VECTOR3 position, rotation, scale, pivot;
    float z;  // every corner's
    uint32_t argb;
  };
  const float negativeZero = -0.0f;
  // The cases mix plain sprite transforms with ones where the z term matters: a tilt, a z that is
  // not zero, signed zeros, and an infinite scale, where infinity times a z of 0 gives NaN instead
  // of nothing.
  const CASE cases[] = {
      {"identity", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, 0, 0xFFFFFFFF},
      {"rotated", {100, 50, 0}, {0, 0, 0.3f}, {1, 1, 1}, {0, 0, 0}, 0, 0x80FF0000},
      {"scaled about a pivot", {7.5f, -3, 0}, {0, 0, 1.1f}, {2.5f, 0.75f, 1}, {16, 16, 0}, 0, 0xFF00FF00},
      {"flipped", {64, 32, 0}, {0, 0, 3.14159f}, {-1, 1, 1}, {8, 0, 0}, 0, 0x400000FF},
      {"flipped both ways, z -0", {0, 0, 0}, {0, 0, 0}, {-1, -1, 1}, {0, 0, 0}, negativeZero, 0xFF123456},
      {"translation -0", {negativeZero, negativeZero, negativeZero}, {0, 0, 0}, {-1, -1, -1}, {0, 0, 0}, 0,
       0xFFFFFFFF},
      {"tilted out of the plane", {5, 5, 2}, {0.4f, 0.2f, 0.1f}, {1, 1, 3}, {1, 1, 1}, 0, 0xFFABCDEF},
      {"lifted off z 0", {5, 5, 0}, {0, 0, 0.5f}, {1, 1, 1}, {0, 0, 0}, 2.5f, 0xFFFFFFFF},
      {"infinite scale of z", {1, 2, 0}, {0, 0, 0}, {1, 1, INFINITY}, {0, 0, 0}, 0, 0xFFFFFFFF},
  };
  ZS_RENDER_STATE state = fSpriteState();
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    ZS_TRANSFORM3 transform;
    transform.position = c.position;
    transform.rotation = c.rotation;
    transform.scale = c.scale;
    transform.pivot = c.pivot;
    // Corners with a zero and a -0 coordinate, which only the exact path keeps apart.
    std::vector<ZS_VERTEX> quads;
    // The second quad mixes very small and very large coordinates, so sums taken in another order
    // or rounded differently would show in the last bits.
    for (auto quad : {fQuad(0, negativeZero, 10, 6, c.argb), fQuad(-3.25f, 1e-3f, 1e4f, 0.5f, c.argb)}) {
      // fQuad writes z as 0, so the case's own z has to be set afterwards.
      for (ZS_VERTEX& v : quad) v.z = c.z;
      quads.insert(quads.end(), quad.begin(), quad.end());
    }
    ZS_MATRIX4 world;
    fMatrixFromTransform(world, transform);
    std::vector<ZS_VERTEX> expected(quads.size());
    // The expected vertices come from the general copy with a matrix built from the same
    // transform, so any difference is due to the path taken while queuing.
    fCopyTransformed<0>(quads.data(), expected.data(), static_cast<int>(quads.size()), world.fGetElements());

    device->draws.clear();
    renderer->fSetWorldTransform(&transform);
    renderer->fDrawBatched(&quads[0], nullptr, &state, 4, QUAD_INDICES, 6);  // starts the batch
    renderer->fDrawBatched(&quads[4], nullptr, &state, 4, QUAD_INDICES, 6);  // joins it
    renderer->fFlush();
    ASSERT_EQ(device->draws.size(), 1u);
    const auto& drawn = device->draws[0].vertices;
    ASSERT_EQ(drawn.size(), expected.size());
    // Bytes are compared because == treats 0 and -0 as equal and NaN as different from itself.
    EXPECT_EQ(std::memcmp(drawn.data(), expected.data(), expected.size() * sizeof(ZS_VERTEX)), 0);
    EXPECT_EQ(device->draws[0].indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
  }
}

// Matrices no transform builds, for the guard that keeps the short path exact.
TEST(QuadCopyTest, MatricesTheShortPathCannotTakeKeepTheGeneralResult) {
  const float negativeZero = -0.0f;
  ZS_MATRIX4 negativeTranslation;  // a -0 sum plus a -0 translation stays -0 only without the z term
  // For the first corner -1 * 0 is -0 and the y term 0 * -0 is -0, and adding the -0 translation
  // keeps -0. The general sum also has a z term of +0, which turns the result into +0.
  negativeTranslation.m[0] = -1;
  negativeTranslation.m[12] = negativeTranslation.m[13] = negativeZero;
  ZS_MATRIX4 infiniteZ;  // inf * 0 makes NaN
  infiniteZ.m[8] = INFINITY;
  ZS_MATRIX4 nanTranslation;
  nanTranslation.m[13] = NAN;
  auto quad = fQuad(0, negativeZero, 4, 4, 0xFF808080);
  for (const ZS_MATRIX4* m : {&negativeTranslation, &infiniteZ, &nanTranslation}) {
    EXPECT_FALSE(fZeroZTermIsExact(m->fGetElements()));
    std::array<ZS_VERTEX, 4> expected, queued;
    fCopyTransformed<0>(quad.data(), expected.data(), 4, m->fGetElements());
    // The guard's answer is passed in, so with false the quad copy has to give the general result,
    // NaN bits included.
    fCopyQuadTransformed(quad.data(), queued.data(), m->fGetElements(), fZeroZTermIsExact(m->fGetElements()));
    EXPECT_EQ(std::memcmp(queued.data(), expected.data(), sizeof expected), 0);
  }
}

TEST_F(BatchTest, ChangingTheCameraFlushesAndSetsTheProjectionAgain) {
  ZS_RENDER_STATE screen = fSpriteState();
  ZS_RENDER_STATE scene = screen;
  scene.screenCamera = 0;
  auto quad = fQuad(0, 0, 1, 1);
  renderer->fDrawBatched(quad.data(), nullptr, &screen, 4, QUAD_INDICES, 6);
  renderer->fDrawBatched(quad.data(), nullptr, &scene, 4, QUAD_INDICES, 6);
  // The second quad needs another camera, so the first batch went out; the second is still waiting
  // in the queue.
  ASSERT_EQ(device->draws.size(), 1u);
  EXPECT_EQ(device->fCount("fSetTransform 2"), 1);
  EXPECT_EQ(renderer->fGetCurrentCamera(), renderer->fGetSceneCamera()->fGetViewPointer());

  // The scene camera moved: the next flush draws through the moved matrix.
  ZS_TRANSFORM3 shift;
  shift.fSetPosition(-30, 0, 0);
  // The quad was queued before this move. The camera matrix is applied by the device at the flush,
  // so the quad is still drawn with the moved camera.
  renderer->fMoveSceneCamera(&shift);
  renderer->fFlush();
  ZS_MATRIX4 screenView = renderer->fGetScreenCamera()->fGetView();
  // The shift of -30 counts twice, giving -60 from the screen camera's x, which the scene camera
  // started from.
  EXPECT_FLOAT_EQ(device->draws[1].world.m[12], screenView.m[12] - 60);  // the transform applies twice
}

TEST_F(BatchTest, TextureGivenWithoutTheTexturedBitBindsNothing) {
  ZS_TEXTURE* texture = renderer->fCreateTexture(4, 4);
  ZS_RENDER_STATE untextured = fSpriteState();
  untextured.textured = 0;
  auto quad = fQuad(0, 0, 1, 1);
  renderer->fDrawBatched(quad.data(), texture, &untextured, 4, QUAD_INDICES, 6);
  renderer->fDrawBatched(quad.data(), texture, &untextured, 4, QUAD_INDICES, 6);
  renderer->fFlush();
  // State and texture are the same in both calls, yet the second does not join the first; a
  // texture passed without the bit costs a draw each time.
  ASSERT_EQ(device->draws.size(), 2u);
  EXPECT_EQ(device->draws[0].texture, 0u);
}

// A device draw either reads indices or does not, so a change between the two kinds ends the batch
// even though state and texture match.
TEST_F(BatchTest, PlainAndIndexedDrawsDoNotShareADeviceDraw) {
  ZS_RENDER_STATE state = fSpriteState();
  auto quad = fQuad(0, 0, 1, 1);
  renderer->fDrawBatched(quad.data(), nullptr, &state, 4, QUAD_INDICES, 6);
  renderer->fDrawBatched(quad.data(), nullptr, &state, 3, nullptr, 0);
  renderer->fFlush();
  ASSERT_EQ(device->draws.size(), 2u);
  EXPECT_TRUE(device->draws[0].indexed);
  EXPECT_FALSE(device->draws[1].indexed);
  EXPECT_EQ(device->draws[1].primitives, 1);
}

TEST_F(BatchTest, DrawTransformedAppliesTheWorldMatrixOnTheDevice) {
  ZS_TRANSFORM3 transform;
  transform.fSetPosition(5, 0, 0);
  renderer->fSetWorldTransform(&transform);
  ZS_RENDER_STATE state = fSpriteState();
  auto quad = fQuad(1, 1, 1, 1);
  renderer->fDrawTransformed(quad.data(), nullptr, &state, 4, QUAD_INDICES, 6);
  // No flush comes before this check: fDrawTransformed draws at once instead of queuing.
  ASSERT_EQ(device->draws.size(), 1u);
  const auto& draw = device->draws[0];
  EXPECT_FLOAT_EQ(draw.vertices[0].x, 1);  // not moved on the CPU
  ZS_MATRIX4 camera = renderer->fGetScreenCamera()->fGetView();
  EXPECT_FLOAT_EQ(draw.world.m[12], camera.m[12] + 5);
  // Without a texture the default texture is bound, and the camera comes back.
  EXPECT_EQ(draw.texture, renderer->fGetDefaultTexture()->texture->name);
  // The device must be left with the plain camera matrix, or the next batch, already moved while
  // queued, would be moved again.
  EXPECT_FLOAT_EQ(device->transforms[ZE_TRANSFORM::WORLD].m[12], camera.m[12]);
}

// The extra field sits between the point and the link, so fDrawPoints cannot count on `next`
// following the point directly.
struct PARTICLE {
  ZS_POINT_VERTEX point;
  float life = 1;
  PARTICLE* next = nullptr;
};

TEST_F(BatchTest, ParticlesGoOutInBlocksOf512AndTheCursorEndsOnABlockBoundary) {
  struct Case {
    int particles;
    std::vector<int> blocks;
    int cursorAdvance;
  };
  // The cursor moves by (count / 512 + 1) * 512: 1000 gives 1024 and 1 gives 512. Exactly 512
  // particles also give 1024, because a full last block is still followed by a step to the next
  // boundary.
  const Case cases[] = {{1000, {512, 488}, 1024}, {512, {512}, 1024}, {1, {1}, 512}};
  ZS_RENDER_STATE state;
  state.primitive = ZS_RENDER_STATE::PRIMITIVE_POINT_SPRITES;
  state.textured = 1;
  ZS_TEXTURE* texture = renderer->fCreateTexture(2, 2);
  for (const Case& c : cases) {
    std::vector<PARTICLE> particles(c.particles);
    for (int i = 0; i < c.particles; ++i) {
      particles[i].point = {static_cast<float>(i), 0, 0, 8, ZS_COLOR(0x80FF0000u)};
      // The vector has its full size before the links are made, so the addresses stay valid; the
      // last node ends the list with null.
      particles[i].next = i + 1 < c.particles ? &particles[i + 1] : nullptr;
    }
    device->fForget();
    int cursor = renderer->fGetPointCursor();
    renderer->fDrawPoints(particles.data(), texture, &state, c.particles);
    ASSERT_EQ(device->draws.size(), c.blocks.size()) << c.particles;
    int first = cursor;
    for (size_t b = 0; b < c.blocks.size(); ++b) {
      EXPECT_EQ(device->draws[b].stream, ZE_STREAM::POINTS);
      EXPECT_EQ(device->draws[b].first, first);
      EXPECT_EQ(device->draws[b].primitives, c.blocks[b]);
      // A block starts 512 after the one before it, however few points the last one holds.
      first += 512;
    }
    EXPECT_EQ(renderer->fGetPointCursor() - cursor, c.cursorAdvance);
    // x is the particle's number, so finding count - 1 at the end shows that the list was followed
    // to its last node.
    EXPECT_FLOAT_EQ(device->draws.back().points.back().x, static_cast<float>(c.particles - 1));
    EXPECT_EQ(device->draws[0].states[static_cast<int>(ZE_DEVICE_STATE::POINT_SPRITE)], 1u);
    EXPECT_EQ(device->draws[0].texture, texture->texture->name);
  }
  // The ring wraps at 4096 points.
  std::vector<PARTICLE> one(1);
  // Eight single points step the cursor by 8 * 512 = 4096, a whole ring, so it has to wrap on the
  // way.
  for (int i = 0; i < 8; ++i) renderer->fDrawPoints(one.data(), texture, &state, 1);
  // The cursor may rest on 4096 itself, since the wrap can wait for the next draw; a draw must
  // start below it, as checked further down.
  EXPECT_LE(renderer->fGetPointCursor(), 4096);
  device->fForget();
  renderer->fDrawPoints(one.data(), texture, &state, 1);
  EXPECT_LT(device->draws[0].first, 4096);
}

TEST_F(BatchTest, DebugPrimitivesDrawWithoutBlendingInTheirColour) {
  renderer->fDrawFilledSquare(10, 20, 0x80FF0000, 5);
  renderer->fFlush();
  ASSERT_EQ(device->draws.size(), 1u);
  const auto& square = device->draws[0];
  // The colour has alpha 0x80, but blending is off, so the square covers what is beneath it.
  EXPECT_EQ(square.states[static_cast<int>(ZE_DEVICE_STATE::BLEND)], 0u);
  EXPECT_EQ(square.texture, 0u);
  EXPECT_EQ(square.indices, (std::vector<uint16_t>{0, 1, 2, 2, 3, 0}));
  // Vertex 2 is the corner opposite the start: 10 + 5 = 15 and 20 + 5 = 25.
  EXPECT_FLOAT_EQ(square.vertices[2].x, 15);
  EXPECT_FLOAT_EQ(square.vertices[2].y, 25);
  EXPECT_EQ(square.vertices[0].color.fToArgb(), 0x80FF0000u);

  device->fForget();
  renderer->fDrawRectOutline(1, 2, 30, 40, 0xFF00FF00);
  renderer->fFlush();
  ASSERT_EQ(device->draws.size(), 1u);
  EXPECT_EQ(device->draws[0].type, ZE_PRIMITIVE::LINES);
  // Four separate lines of two vertices each, 8 in all; vertices 6 and 7 belong to the last line.
  EXPECT_EQ(device->draws[0].primitives, 4);
  const auto& lines = device->draws[0].vertices;
  // 30 and 40 are the right and bottom coordinates, not a size: a width of 30 from x = 1 would end
  // at 31.
  EXPECT_FLOAT_EQ(lines[6].x, 30);  // the right side last
  EXPECT_FLOAT_EQ(lines[7].y, 40);
}

}  // namespace
}  // namespace ZAN::test
