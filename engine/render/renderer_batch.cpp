/*
 * Gathers draws into one vertex and one index array and turns them into device calls. A draw joins
 * the open batch while texture, state and room allow it; otherwise fStartBatch flushes the batch,
 * then binds and applies what the new one needs. Vertices take the world matrix while they are
 * queued, so fFlush gives the device only the camera. The camera switches and the immediate draws
 * flush first, because an open batch meets the camera and the cached state only at its flush.
 * Points bypass the arrays and go through a ring of fixed blocks.
 */
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/math/transform.h"
#include "engine/render/renderer.h"
#include "engine/render/vertex_copy.h"

namespace ZAN {

namespace {

// The device primitive and the primitive count for n queued vertices or indices.
bool fPrimitiveOf(uint32_t primitive, int n, ZE_PRIMITIVE& type, int& count) {
  // The division drops a remainder: 6 or 7 triangle indices both give 2 primitives. For an unknown
  // primitive type and count stay untouched, so the caller must test the result before using them.
  switch (primitive) {
    case ZS_RENDER_STATE::PRIMITIVE_POINTS:
    case ZS_RENDER_STATE::PRIMITIVE_POINT_SPRITES: type = ZE_PRIMITIVE::POINTS; count = n; return true;
    case ZS_RENDER_STATE::PRIMITIVE_LINES: type = ZE_PRIMITIVE::LINES; count = n / 2; return true;
    case ZS_RENDER_STATE::PRIMITIVE_TRIANGLES: type = ZE_PRIMITIVE::TRIANGLES; count = n / 3; return true;
    default: return false;  // draws nothing
  }
}

// The vertex is a row vector with w taken as 1, so m[12] to m[14] are the translation. The old
// position is copied first because each result still needs all three of its parts.
inline void fTransformPosition(float& x, float& y, float& z, const float* m) {
  float px = x, py = y, pz = z;
  x = px * m[0] + py * m[4] + pz * m[8] + m[12];
  y = px * m[1] + py * m[5] + pz * m[9] + m[13];
  z = px * m[2] + py * m[6] + pz * m[10] + m[14];
}

}  // namespace

void ZS_VERTEX::fTransform(const ZS_MATRIX4& m) { fTransformPosition(x, y, z, m.fGetElements()); }

// Appends without any check, so the caller must have made sure that both arrays have room. Indices
// count from the draw's own first vertex and are shifted by the vertices already queued: with 8 in
// the batch, index 2 becomes 10.
inline __attribute__((always_inline)) void ZC_RENDERER::fQueue(const ZS_VERTEX* vertices, int count,
                                                               const uint16_t* indices, int newIndexCount,
                                                               bool transform) {
  ZS_VERTEX* out = queuedVertices.data() + vertexCount;
  uint16_t* outIndices = queuedIndices.data() + indexCount;
  const uint16_t base = static_cast<uint16_t>(vertexCount);
  if (!transform) {
    std::copy(vertices, vertices + count, out);
    fCopyOffset(indices, outIndices, newIndexCount, base);
  } else if (count == 4 && newIndexCount == 6) {
    fCopyQuadTransformed(vertices, out, world.fGetElements(), flatWorld);
    fCopyQuadIndices(indices, outIndices, base);
  } else {
    fCopyTransformed<0>(vertices, out, count, world.fGetElements());
    fCopyOffset(indices, outIndices, newIndexCount, base);
  }
  indexCount += newIndexCount;
  vertexCount += count;
}

// Sends the device mostly what differs from the cached state. Callers flush beforehand, since
// vertices still queued for the old state would otherwise be drawn with the new one.
bool ZC_RENDERER::fApplyRenderState(const ZS_RENDER_STATE* state) {
  if (state == nullptr || *state == cachedState) return false;
  ++stateChanges;
  const ZS_RENDER_STATE old = cachedState;
  const ZS_RENDER_STATE next = *state;
  // noBlend overrules alphaBlend, and the combined value is compared, so a change of noBlend while
  // alphaBlend is off sends nothing.
  bool blend = next.alphaBlend && !next.noBlend;
  if (blend != (old.alphaBlend && !old.noBlend)) device->fSetState(ZE_DEVICE_STATE::BLEND, blend);
  if (next.additive != old.additive) device->fSetState(ZE_DEVICE_STATE::DEST_BLEND_ONE, next.additive);
  if (next.zEnable != old.zEnable) device->fSetState(ZE_DEVICE_STATE::DEPTH_TEST, next.zEnable);
  if (next.lighting != old.lighting) {
    device->fSetState(ZE_DEVICE_STATE::LIGHTING, next.lighting);
    device->fSetState(ZE_DEVICE_STATE::NORMALIZE_NORMALS, 0);
    device->fSetState(ZE_DEVICE_STATE::SPECULAR, 1);
  }
  // Anisotropic filtering falls back to linear separately for magnifying and minifying, as the
  // device allows. All filters below linear mean point sampling, so a change between two of them
  // sends nothing.
  if (next.filter != old.filter) {
    const ZS_DEVICE_CAPS& caps = device->fGetCaps();
    if (next.filter == ZS_RENDER_STATE::FILTER_LINEAR) {
      device->fSetState(ZE_DEVICE_STATE::MAG_FILTER, FILTER_LINEAR);
      device->fSetState(ZE_DEVICE_STATE::MIN_FILTER, FILTER_LINEAR);
    } else if (next.filter == ZS_RENDER_STATE::FILTER_ANISOTROPIC) {
      device->fSetState(ZE_DEVICE_STATE::MAG_FILTER, caps.anisotropicMag ? FILTER_ANISOTROPIC : FILTER_LINEAR);
      device->fSetState(ZE_DEVICE_STATE::MIN_FILTER, caps.anisotropicMin ? FILTER_ANISOTROPIC : FILTER_LINEAR);
    } else if (next.filter < ZS_RENDER_STATE::FILTER_LINEAR && old.filter >= ZS_RENDER_STATE::FILTER_LINEAR) {
      device->fSetState(ZE_DEVICE_STATE::MAG_FILTER, FILTER_POINT);
      device->fSetState(ZE_DEVICE_STATE::MIN_FILTER, FILTER_POINT);
    }
  }
  if (next.primitive != old.primitive) {
    device->fSetState(ZE_DEVICE_STATE::POINT_SPRITE, next.primitive == ZS_RENDER_STATE::PRIMITIVE_POINT_SPRITES);
  }
  // The switch flushes too, while cachedState still holds the old state; the batch has to be empty
  // by now.
  if (next.screenCamera != old.screenCamera) {
    next.screenCamera ? fUseScreenCamera() : fUseSceneCamera();
  }
  // Re-sent with every applied state.
  device->fSetState(ZE_DEVICE_STATE::ADDRESS_U, (next.addressMode & ZS_RENDER_STATE::ADDRESS_WRAP_U) ? ADDRESS_WRAP : ADDRESS_CLAMP);
  device->fSetState(ZE_DEVICE_STATE::ADDRESS_V, (next.addressMode & ZS_RENDER_STATE::ADDRESS_WRAP_V) ? ADDRESS_WRAP : ADDRESS_CLAMP);
  device->fSetState(ZE_DEVICE_STATE::ANTIALIAS, next.antialias);
  cachedState = next;
  return true;
}

// Takes the draws that the inline fDrawBatched does not accept. The request is counted before the
// size checks, so a draw rejected by them still counts.
void ZC_RENDERER::fDrawBatchedInGeneral(const ZS_VERTEX* vertices, ZS_TEXTURE* texture,
                                        const ZS_RENDER_STATE* state, int count, const uint16_t* indices,
                                        int newIndexCount) {
  if (state == nullptr) return;
  ++drawRequests;
  if (indices == nullptr || newIndexCount < 0) newIndexCount = 0;
  // A draw larger than the buffers can never be queued.
  if (vertices == nullptr || count <= 0 || count > vertexLimit || newIndexCount > indexLimit) return;
  // Indexed and plain draws cannot share one device draw.
  bool mixed = vertexCount > 0 && (indexCount > 0) != (newIndexCount > 0);
  // With a limit of 8192 and 8190 vertices queued, a quad would need 8194 and so starts a new
  // batch.
  if (*state != cachedState || texture != currentTexture || vertexCount + count > vertexLimit ||
      indexCount + newIndexCount > indexLimit || mixed) {
    fStartBatch(texture, state);
  }
  fQueue(vertices, count, indices, newIndexCount, true);
}

// Kept out of line: the common draw joins the open batch without it.
__attribute__((noinline)) void ZC_RENDERER::fStartBatch(ZS_TEXTURE* texture, const ZS_RENDER_STATE* state) {
  // The old batch must go out before the bind and the state change, as it is drawn with whatever
  // the device holds at that moment.
  fFlush();
  fBindStageTexture(state->textured ? texture : nullptr);
  fApplyRenderState(state);
}

void ZC_RENDERER::fFlush() {
  if (vertexCount == 0) {
    indexCount = 0;
    return;
  }
  const int vertices = vertexCount;
  const int indices = indexCount;
  // Emptied before the early returns, so a batch that cannot be drawn is dropped and does not leak
  // into the next one.
  vertexCount = 0;
  indexCount = 0;
  if (!deviceReady) return;
  ++drawCalls;
  ZE_PRIMITIVE type;
  int primitives = 0;
  if (!fPrimitiveOf(cachedState.primitive, indices > 0 ? indices : vertices, type, primitives)) return;
  // The queued vertices are already in world space, so the camera alone fills the device's world
  // matrix. An active render target brings its own camera, which goes before currentCamera.
  const ZS_MATRIX4* camera = activeTarget != nullptr ? &activeTarget->camera : currentCamera;
  device->fSetTransform(ZE_TRANSFORM::WORLD, camera != nullptr ? *camera : ZS_MATRIX4());
  device->fSetStream(ZE_STREAM::VERTICES);
  device->fUploadVertices(queuedVertices.data(), vertices);
  if (indices > 0) {
    device->fUploadIndices(queuedIndices.data(), indices);
    device->fDrawIndexed(type, vertices, primitives);
  } else {
    device->fDraw(type, 0, primitives);
  }
}

// Borrows the batch arrays for a single draw, which is why they are flushed first. Vertices are
// copied unchanged, and the device does the world transform.
void ZC_RENDERER::fDrawTransformed(const ZS_VERTEX* vertices, ZS_TEXTURE* texture, const ZS_RENDER_STATE* state,
                                   int count, const uint16_t* indices, int newIndexCount) {
  fFlush();
  if (state == nullptr || vertices == nullptr || count <= 0 || count > vertexLimit) return;
  // An unusable index list turns this into a plain draw of the vertices in order.
  if (indices == nullptr || newIndexCount < 0 || newIndexCount > indexLimit) newIndexCount = 0;
  fApplyRenderState(state);
  if (texture == nullptr) texture = defaultTexture;
  fBindStageTexture(state->textured ? texture : nullptr);
  fQueue(vertices, count, indices, newIndexCount, false);
  const int vertices36 = vertexCount;
  const int queued = indexCount;
  // These vertices are not an open batch; with the counters left standing, the next fFlush would
  // draw them again.
  vertexCount = 0;
  indexCount = 0;
  ZE_PRIMITIVE type;
  int primitives = 0;
  if (!deviceReady || !fPrimitiveOf(state->primitive, queued > 0 ? queued : vertices36, type, primitives)) return;
  const ZS_MATRIX4 camera = currentCamera != nullptr ? *currentCamera : ZS_MATRIX4();
  // The device applies the world matrix first, then the camera.
  device->fSetTransform(ZE_TRANSFORM::WORLD, camera * world);
  device->fSetStream(ZE_STREAM::VERTICES);
  device->fUploadVertices(queuedVertices.data(), vertices36);
  if (queued > 0) {
    device->fUploadIndices(queuedIndices.data(), queued);
    device->fDrawIndexed(type, vertices36, primitives);
  } else {
    device->fDraw(type, 0, primitives);
  }
  // Leaves the camera alone in the device, without this draw's world matrix.
  device->fSetTransform(ZE_TRANSFORM::WORLD, camera);
}

void ZC_RENDERER::fBeginPoints(ZS_TEXTURE* texture, const ZS_RENDER_STATE* state) {
  fApplyRenderState(state);
  fBindStageTexture(state->textured ? texture : nullptr);
  if (deviceReady) {
    const ZS_MATRIX4* camera = activeTarget != nullptr ? &activeTarget->camera : currentCamera;
    device->fSetTransform(ZE_TRANSFORM::WORLD, camera != nullptr ? *camera : ZS_MATRIX4());
    device->fSetStream(ZE_STREAM::POINTS);
  }
  // fEndPoints advances the cursor without wrapping it, so the wrap happens here: with a limit of
  // 4096, 3584 + 512 starts again at 0.
  if (pointCursor >= pointLimit) pointCursor = 0;
  pointsInBlock = 0;
}

// Points are transformed here, like batched vertices, and leave in blocks. From cursor 0, 1000
// points draw 512 at 0, then fEndPoints draws 488 at 512 and leaves the cursor at 1024.
void ZC_RENDERER::fQueuePoint(const ZS_POINT_VERTEX& point) {
  ZS_POINT_VERTEX& out = pointBlock[pointsInBlock++];
  out = point;
  fTransformPosition(out.x, out.y, out.z, world.fGetElements());
  if (pointsInBlock < POINT_BLOCK) return;
  if (deviceReady) {
    device->fUploadPoints(pointCursor, pointBlock.data(), POINT_BLOCK);
    device->fDraw(ZE_PRIMITIVE::POINTS, pointCursor, POINT_BLOCK);
  }
  // Reset even without a ready device, or the next point would be written past the block.
  pointsInBlock = 0;
  pointCursor += POINT_BLOCK;
  if (pointCursor >= pointLimit) pointCursor = 0;
}

void ZC_RENDERER::fEndPoints() {
  if (pointsInBlock > 0 && deviceReady) {
    device->fUploadPoints(pointCursor, pointBlock.data(), pointsInBlock);
    device->fDraw(ZE_PRIMITIVE::POINTS, pointCursor, pointsInBlock);
  }
  // Every call ends on a block boundary.
  pointCursor += POINT_BLOCK;
  pointsInBlock = 0;
  // Batches read the vertex stream, so it is selected again after the points.
  if (deviceReady) device->fSetStream(ZE_STREAM::VERTICES);
}

// Needs no flush, since queued vertices already carry the old world matrix. Null gives the
// identity.
void ZC_RENDERER::fSetWorldTransform(const ZS_TRANSFORM3* transform) {
  world.fSetIdentity();
  if (transform != nullptr) fMatrixFromTransform(world, *transform);
  flatWorld = fZeroZTermIsExact(world.fGetElements());
}

// Bypasses the renderer's own world matrix; the next flush that draws overwrites this value.
void ZC_RENDERER::fSetDeviceWorld(const ZS_MATRIX4* matrix) {
  if (matrix != nullptr && deviceReady) device->fSetTransform(ZE_TRANSFORM::WORLD, *matrix);
}

// The flush lets the open batch keep the camera it was queued under. If the camera does not exist
// yet, currentCamera stays as it was.
void ZC_RENDERER::fUseSceneCamera() {
  fFlush();
  if (sceneCamera) currentCamera = sceneCamera->fGetViewPointer();
  fApplyProjection();
}

void ZC_RENDERER::fUseScreenCamera() {
  fFlush();
  if (screenCamera) currentCamera = screenCamera->fGetViewPointer();
  fApplyProjection();
}

// The matrix is kept by pointer and read at each flush, so it must outlive its use as the current
// camera.
void ZC_RENDERER::fSetCamera(ZS_MATRIX4* camera) {
  fFlush();
  if (camera == nullptr && sceneCamera) camera = sceneCamera->fGetViewPointer();
  currentCamera = camera;
}

// Edits the scene camera's view in place, leaving depth unscaled and unmoved. Matrix steps do not
// commute, so their order is part of the result.
void ZC_RENDERER::fSetCameraTransform(const ZS_TRANSFORM3* transform) {
  if (transform == nullptr || !sceneCamera) return;
  ZS_MATRIX4& view = *sceneCamera->fGetViewPointer();
  fMatrixScale(view, transform->scale.x, transform->scale.y, 1);
  fMatrixTranslate(view, transform->position.x, transform->position.y, 0);
  fMatrixRotate(view, transform->rotation.x, transform->rotation.y, transform->rotation.z);
  fMatrixTranslate(view, -transform->pivot.x, -transform->pivot.y, 0);
}

// Starting from a copy of the screen camera keeps repeated calls from adding up.
void ZC_RENDERER::fMoveSceneCamera(const ZS_TRANSFORM3* transform) {
  if (transform == nullptr || !sceneCamera || !screenCamera) return;
  *sceneCamera = *screenCamera;
  fMatrixFromTransform(*sceneCamera->fGetViewPointer(), *transform);
  fSetCameraTransform(transform);
}

// The world matrix stays at identity afterwards, so a caller that had set its own must set it
// again before further draws.
void ZC_RENDERER::fQueueDebug(const ZS_VERTEX* vertices, int count, const uint16_t* indices, int newIndexCount,
                              uint32_t primitive) {
  world.fSetIdentity();
  flatWorld = true;
  ZS_RENDER_STATE state;
  state.primitive = primitive;
  fDrawBatched(vertices, nullptr, &state, count, indices, newIndexCount);
}

namespace {

ZS_VERTEX fDebugVertex(float x, float y, float z, uint32_t argb) {
  ZS_VERTEX vertex;
  vertex.fSetPosition(x, y, z);
  vertex.nx = vertex.ny = vertex.nz = 0;
  vertex.fSetColor(argb);
  vertex.fSetUv(0, 0);
  return vertex;
}

}  // namespace

void ZC_RENDERER::fDrawLine3(float x1, float y1, float z1, float x2, float y2, float z2, uint32_t argb) {
  const ZS_VERTEX vertices[2] = {fDebugVertex(x1, y1, z1, argb), fDebugVertex(x2, y2, z2, argb)};
  const uint16_t indices[2] = {0, 1};
  fQueueDebug(vertices, 2, indices, 2, ZS_RENDER_STATE::PRIMITIVE_LINES);
}

void ZC_RENDERER::fDrawLine(int x1, int y1, int x2, int y2, uint32_t argb) {
  fDrawLine3(static_cast<float>(x1), static_cast<float>(y1), 1, static_cast<float>(x2), static_cast<float>(y2), 1,
             argb);
}

// right and bottom are coordinates, not sizes: 10, 10, 30, 20 puts the upright lines at x 10 and
// 30.
void ZC_RENDERER::fDrawRectOutline(int left, int top, int right, int bottom, uint32_t argb) {
  fDrawLine(left, top, right, top, argb);
  fDrawLine(left, bottom, right, bottom, argb);
  fDrawLine(left, top, left, bottom, argb);
  fDrawLine(right, top, right, bottom, argb);
}

// x and y give the top left corner: 10, 20 with size 4 reaches to 14, 24.
void ZC_RENDERER::fDrawFilledSquare(int x, int y, uint32_t argb, float size) {
  const float left = static_cast<float>(x);
  const float top = static_cast<float>(y);
  const ZS_VERTEX vertices[4] = {fDebugVertex(left, top, 1, argb), fDebugVertex(left + size, top, 1, argb),
                                 fDebugVertex(left + size, top + size, 1, argb),
                                 fDebugVertex(left, top + size, 1, argb)};
  // Two triangles share the diagonal from corner 0 to corner 2 and turn the same way.
  const uint16_t indices[6] = {0, 1, 2, 2, 3, 0};
  fQueueDebug(vertices, 4, indices, 6, ZS_RENDER_STATE::PRIMITIVE_TRIANGLES);
}

}  // namespace ZAN
