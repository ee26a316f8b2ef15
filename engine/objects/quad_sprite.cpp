/*
 * Keeps a four-vertex quad in step with an atlas frame, a size and a transform. Full set-up runs
 * through fSetAtlasFrame, which stores the texture and frame bounds; fSetUvRect then turns
 * fractions of that frame into vertex texture coordinates, and fSetFrame and the fitting methods
 * go through it. The size exists only as distances between vertices, so a hot spot must be set
 * after the size it refers to. ownsTransform decides whether the transform is freed here or
 * belongs to someone else.
 */
#include "engine/objects/quad_sprite.h"

#include <cmath>
#include <cstring>

#include "engine/math/geometry.h"
#include "engine/math/transform.h"
#include "engine/platform/input.h"
#include "engine/render/texture.h"

namespace ZAN {

ZC_QUAD_SPRITE::ZC_QUAD_SPRITE() {
  std::memset(static_cast<void*>(quad.data()), 0, sizeof quad);
  // The geometry is given this object's own vertices once; later setters write quad without
  // calling geometry.fSet again. The other constructors delegate here, so a copy never draws from
  // its source's array.
  geometry.fSet(quad.data(), 4, fQuadIndices(), 6);
  renderState = fQuadRenderState();
}

ZC_QUAD_SPRITE::ZC_QUAD_SPRITE(ZS_TEXTURE* texture, ZS_TRANSFORM3* transform) : ZC_QUAD_SPRITE() {
  fSetTexture(texture, transform);
}

ZC_QUAD_SPRITE::ZC_QUAD_SPRITE(const ZC_QUAD_SPRITE& source) : ZC_QUAD_SPRITE() {
  renderState = source.renderState;
  ZS_ATLAS_FRAME frame;
  frame.texture = source.texture;
  frame.rotated = source.rotated;
  frame.left = source.frameMin.x;
  frame.top = source.frameMin.y;
  frame.right = source.frameMax.x;
  frame.bottom = source.frameMax.y;
  if (source.texture != nullptr) {
    // Recovers the pixel size from the bounds: u from 0.25 to 0.5 on a texture 256 wide gives 64.
    // A turned frame lies on its side in the atlas, hence the swap. The source's current size
    // replaces this one at the end.
    frame.width = std::fabs(source.frameMax.x - source.frameMin.x) * static_cast<float>(source.texture->size.x);
    frame.height = std::fabs(source.frameMax.y - source.frameMin.y) * static_cast<float>(source.texture->size.y);
    if (source.rotated) std::swap(frame.width, frame.height);
  }
  const bool copied = source.ownsTransform && source.transform != nullptr;
  ZS_TRANSFORM3* copyTransform = copied ? new ZS_TRANSFORM3(*source.transform) : source.transform;
  // Without a texture there is no frame to set up; the copy still places
  // itself like the source.
  if (fSetAtlasFrame(&frame, copyTransform) < 0) fSetTransform(copyTransform);
  // Must follow the set-up, because fSetTransform treats a pointer passed to it as borrowed and
  // leaves the flag at 0; without this line the cloned transform would leak.
  if (copied) ownsTransform = 1;
  fSetUvRect(source.quad[0].u, source.quad[0].v, source.quad[2].u, source.quad[2].v);
  fSetSize(source.fGetWidth(), source.fGetHeight());
}

ZC_QUAD_SPRITE::~ZC_QUAD_SPRITE() { fFreeOwnedTransform(); }

// Leaves the pointer as it was, so a caller that goes on using the object must assign a new
// transform straight away.
void ZC_QUAD_SPRITE::fFreeOwnedTransform() {
  if (ownsTransform) delete transform;
  ownsTransform = 0;
}

int ZC_QUAD_SPRITE::fSetTexture(ZS_TEXTURE* newTexture, ZS_TRANSFORM3* newTransform) {
  ZS_ATLAS_FRAME frame;
  frame.texture = newTexture;
  if (newTexture != nullptr) {
    frame.width = static_cast<float>(newTexture->size.x);
    frame.height = static_cast<float>(newTexture->size.y);
  }
  // With a null texture this returns -1 before changing anything, so the transform argument is not
  // taken up either, though the result here is still 1.
  fSetAtlasFrame(&frame, newTransform);
  return 1;
}

int ZC_QUAD_SPRITE::fSetAtlasFrame(const ZS_ATLAS_FRAME* frame, ZS_TRANSFORM3* newTransform) {
  if (frame == nullptr || frame->texture == nullptr) return -1;
  ZC_MESH::fSetTexture(frame->texture);
  rotated = frame->rotated;
  fSetTransform(newTransform);
  // The bounds must be in place before fSetUvRect below, which scales its fractions by them.
  fSetFrameBounds(frame->left, frame->top, frame->right, frame->bottom);
  fSetSize(static_cast<int>(frame->width), static_cast<int>(frame->height));
  fSetUvRect(0, 0, 1, 1);
  geometry.fSetColor(0xFFFFFFFFu);
  return 1;
}

// Vertex texture coordinates and colours stay as they were, so the old picture part remains until
// the next fSetUvRect or fSetFrame. The float size keeps its fractions, where the full set-up
// truncates to whole pixels.
void ZC_QUAD_SPRITE::fSetAtlasFrame(const ZS_ATLAS_FRAME* frame) {
  if (frame == nullptr) return;
  ZC_MESH::fSetTexture(frame->texture);
  rotated = frame->rotated;
  fSetFrameBounds(frame->left, frame->top, frame->right, frame->bottom);
  fSetSize(frame->width, frame->height);
}

void ZC_QUAD_SPRITE::fSetTransform(ZS_TRANSFORM3* newTransform) {
  // Its own transform handed back in stays its own.
  if (newTransform != nullptr && newTransform == transform) return;
  fFreeOwnedTransform();
  if (newTransform != nullptr) {
    transform = newTransform;
  } else {
    transform = new ZS_TRANSFORM3();
    ownsTransform = 1;
  }
}

void ZC_QUAD_SPRITE::fShareTransform(ZS_TRANSFORM3* newTransform) {
  if (newTransform != nullptr) {
    fFreeOwnedTransform();
    transform = newTransform;
  }
  ownsTransform = 0;
}

// Stores the bounds only; the vertices follow at the next fSetUvRect.
void ZC_QUAD_SPRITE::fSetFrameBounds(float left, float top, float right, float bottom) {
  frameMin.fSet(left, top);
  frameMax.fSet(right, bottom);
}

void ZC_QUAD_SPRITE::fSetUvRect(float l, float t, float r, float b) {
  const float fl = frameMin.x;
  const float ft = frameMin.y;
  const float du = frameMax.x - frameMin.x;
  const float dv = frameMax.y - frameMin.y;
  if (!rotated) {
    quad[0].fSetUv(fl + l * du, ft + t * dv);
    quad[1].fSetUv(fl + r * du, ft + t * dv);
    quad[2].fSetUv(fl + r * du, ft + b * dv);
    quad[3].fSetUv(fl + l * du, ft + b * dv);
  } else {
    // The picture's x runs up the atlas's v axis, its y along u.
    quad[0].fSetUv(fl + t * du, ft + (1 - l) * dv);
    quad[1].fSetUv(fl + t * du, ft + (1 - r) * dv);
    quad[2].fSetUv(fl + b * du, ft + (1 - r) * dv);
    quad[3].fSetUv(fl + b * du, ft + (1 - l) * dv);
  }
}

void ZC_QUAD_SPRITE::fSetUvRectPixels(int l, int t, int r, int b) {
  if (texture == nullptr) return;
  fSetUvRect(texture->fPixelToU(l), texture->fPixelToV(t), texture->fPixelToU(r), texture->fPixelToV(b));
}

// Takes raw texture coordinates: neither the frame bounds nor the rotated flag is applied, here or
// in fSetVertexUvsRotated.
void ZC_QUAD_SPRITE::fSetVertexUvs(float a, float b, float c, float d) { fSetQuadUvs(quad, a, b, c, d); }

void ZC_QUAD_SPRITE::fSetVertexUvsRotated(float a, float b, float c, float d) {
  quad[1].fSetUv(a, b);
  quad[2].fSetUv(c, b);
  quad[3].fSetUv(c, d);
  quad[0].fSetUv(a, d);
}

void ZC_QUAD_SPRITE::fSetFrame(int cols, int rows, int index, bool resize) {
  if (cols < 1 || rows < 1) return;
  const float cw = 1.0f / static_cast<float>(cols);
  const float ch = 1.0f / static_cast<float>(rows);
  // Cell 5 of a 4 x 2 sheet is column 1, row 1, the part (0.25, 0.5) to (0.5, 1). An index from 0
  // to cols x rows - 1 stays within the frame.
  const int col = index % cols;
  const int row = index / cols;
  fSetUvRect(cw * static_cast<float>(col), ch * static_cast<float>(row), cw * static_cast<float>(col) + cw,
             ch * static_cast<float>(row) + ch);
  if (resize) {
    // Divides the current size, so each call with resize shrinks again: 256 wide with 4 columns
    // becomes 64, then 16.
    fSetSize(static_cast<int>((quad[1].x - quad[0].x) / static_cast<float>(cols)),
             static_cast<int>((quad[2].y - quad[0].y) / static_cast<float>(rows)));
  }
}

void ZC_QUAD_SPRITE::fSetSize(int width, int height) {
  fSetSize(static_cast<float>(width), static_cast<float>(height));
}

void ZC_QUAD_SPRITE::fSetSize(float width, float height) {
  fSetQuadWidth(quad, width);
  fSetQuadHeight(quad, height);
}

void ZC_QUAD_SPRITE::fSetScaledFrameSize(float sx, float sy) {
  if (texture == nullptr) return;
  fSetSize(sx * (frameMax.x - frameMin.x) * static_cast<float>(texture->size.x),
           sy * (frameMax.y - frameMin.y) * static_cast<float>(texture->size.y));
}

void ZC_QUAD_SPRITE::fFitUvToSize() {
  if (texture == nullptr) return;
  const int width = static_cast<int>(fGetWidth());
  const int height = static_cast<int>(fGetHeight());
  fSetUvRect(0, 0, texture->fPixelToU(width), texture->fPixelToV(height));
}

void ZC_QUAD_SPRITE::fFitUvToSizeInFrame() {
  if (texture == nullptr) return;
  // A quad 32 wide over a frame covering 64 texels gets r = 0.5. The frame must have a width and a
  // height, as both are divisors.
  fSetUvRect(0, 0, fGetWidth() / ((frameMax.x - frameMin.x) * static_cast<float>(texture->size.x)),
             fGetHeight() / ((frameMax.y - frameMin.y) * static_cast<float>(texture->size.y)));
}

// Works on the current coordinates, so repeated calls add up, and the next fSetUvRect undoes the
// inset. An unturned 0 to 1 range with d = 0.01 becomes 0.01 to 0.99.
void ZC_QUAD_SPRITE::fInsetUv(float d) {
  if (d == 0.0f) d = 0.01f;
  const float signs[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  for (int i = 0; i < 4; ++i) quad[i].fSetUv(quad[i].u + signs[i][0] * d, quad[i].v + signs[i][1] * d);
}

void ZC_QUAD_SPRITE::fSetHotSpot(int kind, float dx, float dy) {
  ZS_VECTOR2 pivot;
  if (transform == nullptr || !fHotSpotPivot(kind, fQuadWidth(quad), fQuadHeight(quad), dx, dy, pivot)) return;
  transform->pivot.x = pivot.x;
  transform->pivot.y = pivot.y;
}

uint32_t ZC_QUAD_SPRITE::fGetVertexColor(int index) const {
  const ZS_VERTEX* vertex = geometry.fGetVertex(index);
  return vertex ? vertex->color.fToArgb() : 0;
}

void ZC_QUAD_SPRITE::fSetVertexColors(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3) {
  quad[0].fSetColor(c0);
  quad[1].fSetColor(c1);
  quad[2].fSetColor(c2);
  quad[3].fSetColor(c3);
}

void ZC_QUAD_SPRITE::fSetAlpha(float alpha) {
  alpha = fClamp(alpha, 0.0f, 1.0f);
  // Alpha 0.5 gives trunc(127.5) = 127, so 0xFFFF8000 becomes 0x7FFF8000. Clamping first keeps the
  // product within one byte.
  const uint32_t argb = (quad[0].color.fToArgb() & 0x00FFFFFFu) | (static_cast<uint32_t>(alpha * 255.0f) << 24);
  geometry.fSetColor(argb);
}

int ZC_QUAD_SPRITE::fChooseFilter() {
  const ZS_TRANSFORM3 world = transform ? transform->fGetWorld() : ZS_TRANSFORM3();
  // The comparison is exact: a scale of 1.001 or a full turn stored as a non-zero angle already
  // selects the anisotropic filter.
  if (world.rotation.z == 0.0f && world.scale.x == 1.0f && world.scale.y == 1.0f) {
    renderState.filter = ZS_RENDER_STATE::FILTER_POINT;
    return 0;
  }
  renderState.filter = ZS_RENDER_STATE::FILTER_ANISOTROPIC;
  return 1;
}

void ZC_QUAD_SPRITE::fDrawRect(float x, float y, float l, float t, float r, float b, int width, int height) {
  if (transform == nullptr) return;
  transform->position.x = x;
  transform->position.y = y;
  fSetUvRect(l, t, r, b);
  fSetSize(width, height);
  // Comes after fSetSize because the pivot is worked out from the new size. Position, crop, size
  // and pivot all persist after the draw, also for others sharing this transform.
  fSetHotSpot(HS_UL, 0, 0);
  fDrawWorld();
}

// The corners replace the quad's shape, so fGetWidth and later hot spots measure them afterwards.
// Their texture coordinates bypass the atlas frame.
void ZC_QUAD_SPRITE::fDrawQuad(const ZS_QUAD_CORNER (&corners)[4]) {
  for (int i = 0; i < 4; ++i) {
    quad[i].x = corners[i].x;
    quad[i].y = corners[i].y;
    quad[i].fSetUv(corners[i].u, corners[i].v);
    quad[i].fSetColor(corners[i].argb);
  }
  fDraw();
}

void ZC_QUAD_SPRITE::fGetWorldCorners(ZS_VECTOR2& c0, ZS_VECTOR2& c1, ZS_VECTOR2& c2, ZS_VECTOR2& c3) const {
  const ZS_TRANSFORM3 world = transform ? transform->fGetWorld() : ZS_TRANSFORM3();
  ZS_VECTOR2* corners[4] = {&c0, &c1, &c2, &c3};
  for (int i = 0; i < 4; ++i) {
    // Taking the pivot off first makes the turn about the origin a turn about the pivot. Unturned,
    // a 64 x 32 quad from (0, 0) with pivot (32, 16) at (100, 100) spans (68, 84) to (132, 116).
    ZS_VECTOR2 corner(quad[i].x - world.pivot.x, quad[i].y - world.pivot.y);
    fRotateVector2InPlace(0, 0, corner, world.rotation.z);
    corners[i]->fSet(corner.x + world.position.x, corner.y + world.position.y);
  }
}

bool fIsMouseInCentredQuad(const ZC_QUAD_SPRITE* quad) {
  if (quad == nullptr || quad->fGetTransform() == nullptr || zcMOUSE_POSITION == nullptr) return false;
  const float x = quad->fGetTransform()->position.x;
  const float y = quad->fGetTransform()->position.y;
  const float w = quad->fGetWidth();
  const float h = quad->fGetHeight();
  const float mx = static_cast<float>(zcMOUSE_POSITION->x);
  const float my = static_cast<float>(zcMOUSE_POSITION->y);
  // Both edges count as inside: centred at 100 with width 50, x from 75 to 125 hits.
  return x - w / 2 <= mx && mx <= x - w / 2 + w && y - h / 2 <= my && my <= y - h / 2 + h;
}

}  // namespace ZAN
