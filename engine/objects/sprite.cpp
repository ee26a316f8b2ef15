/*
 * Runs a sprite's life from placeholder to loaded image and back. Construction installs the
 * default texture, which also builds the quad; fLoadTexture swaps in the repository's texture for
 * file, and fReleaseTexture returns it and restores the placeholder. Texture changes go through
 * fSetTexture, which sizes a sprite that has no size yet, and size changes re-apply the stored hot
 * spot so the pivot keeps matching the quad.
 */
#include "engine/objects/sprite.h"

#include "engine/SERVICE/game.h"
#include "engine/math/transform.h"
#include "engine/platform/input.h"
#include "engine/render/renderer.h"
#include "engine/resources/repository.h"

namespace ZAN {

G_SPRITE::G_SPRITE() {
  // Needed before fSetTexture, whose last step writes the pivot into the transform.
  transform = new ZS_TRANSFORM3();
  renderState = fQuadRenderState();
  fSetTexture(fDefaultTexture());
}

G_SPRITE::G_SPRITE(const std::string& file) : G_SPRITE() { this->file = file; }

G_SPRITE::G_SPRITE(pugi::xml_node node) : G_SPRITE() { G_SPRITE::fReadXml(node); }

G_SPRITE::G_SPRITE(const G_SPRITE& source) : ZC_MESH() { fCopyFrom(source); }

G_SPRITE& G_SPRITE::operator=(const G_SPRITE& source) {
  if (this == &source) return *this;
  // Release and free come first, while texture and ownsTransform still describe the old state;
  // fCopyFrom overwrites both. Emptying the geometry makes fSetTexture rebuild the vertices, white
  // and at the copied size.
  fReleaseTexture();
  fFreeOwnedTransform();
  geometry.fSet(nullptr, 0, nullptr, 0);
  fCopyFrom(source);
  if (source.fHasTexture()) fLoadTexture();
  return *this;
}

G_SPRITE::~G_SPRITE() {
  G_SPRITE::fReleaseTexture();
  fFreeOwnedTransform();
}

void G_SPRITE::fCopyFrom(const G_SPRITE& source) {
  ownsTransform = source.ownsTransform;
  // An owned transform is cloned so that each sprite frees its own; a borrowed one is shared by
  // pointer.
  transform = source.ownsTransform && source.transform ? new ZS_TRANSFORM3(*source.transform) : source.transform;
  renderState = source.renderState;
  file = source.file;
  width = source.width;
  height = source.height;
  hotSpot = source.hotSpot;
  // Follows the size and hot spot, since it builds the quad and pivot from them.
  fSetTexture(fDefaultTexture());
  // The copy constructor calls this before a derived part exists, so this
  // is the sprite's own loading there; operator= loads through the override.
  if (source.fHasTexture()) G_SPRITE::fLoadTexture();
}

void G_SPRITE::fFreeOwnedTransform() {
  if (ownsTransform) delete transform;
  transform = nullptr;
}

ZS_TEXTURE* G_SPRITE::fDefaultTexture() { return zcRENDERER ? zcRENDERER->fGetDefaultTexture() : nullptr; }

bool G_SPRITE::fHasTexture() const { return texture != nullptr && texture != fDefaultTexture(); }

void G_SPRITE::fReadXml(pugi::xml_node node) {
  if (!node) return;
  // Only stores the name, unlike fSetFile: nothing is loaded, and a texture already held stays.
  if (pugi::xml_node child = node.child("FILE")) file = child.text().as_string();
  if (pugi::xml_node child = node.child("HOT_SPOT")) fSetHotSpot(fParseHotSpot(child.text().as_string()), 0, 0);
  if (pugi::xml_node child = node.child("POS")) {
    ZS_VECTOR2 position;
    position.fParse(child.text().as_string());
    transform->fSetPosition(position.x, position.y, 0);
  }
  if (pugi::xml_node child = node.child("TRANSFORM")) transform->fParse(child.text().as_string());
  if (pugi::xml_node child = node.child("COLOR")) {
    ZS_COLOR color;
    color.fParse(child.text().as_string());
    fSetColor(color);
  }
  if (pugi::xml_node child = node.child("SIZE")) {
    ZS_VECTOR2 size;
    size.fParse(child.text().as_string());
    // Re-applies the hot spot, so the pivot fits this size even though HOT_SPOT was read earlier.
    fSetSize(size.x, size.y);
  }
}

void G_SPRITE::fLoadTexture() {
  if (fHasTexture() || file.empty() || zcAPP_REPOSITORY == nullptr) return;
  // A null result counts as no image, so a later call tries again.
  fSetTexture(zcAPP_REPOSITORY->fGetTexture(file));
}

void G_SPRITE::fReleaseTexture() {
  if (!fHasTexture()) return;
  if (zcAPP_REPOSITORY != nullptr) zcAPP_REPOSITORY->fReleaseTexture(texture);
  fSetTexture(fDefaultTexture());
}

void G_SPRITE::fSetFile(const std::string& name) {
  if (!fHasTexture()) {
    file = name;
    return;
  }
  fReleaseTexture();
  file = name;
  // With an empty name this does nothing, and the sprite is left on the default texture.
  fLoadTexture();
}

void G_SPRITE::fSetTexture(ZS_TEXTURE* newTexture) {
  texture = newTexture;
  // True on the first call and after operator= has emptied the geometry; otherwise the vertices
  // keep their colours and texture coordinates.
  if (geometry.fIsEmpty()) {
    for (ZS_VERTEX& vertex : quad) {
      vertex.fSetPosition(0, 0, 0);
      vertex.nx = vertex.ny = vertex.nz = 0;
      vertex.fSetColor(0xFFFFFFFFu);
    }
    fSetQuadWidth(quad, width);
    fSetQuadHeight(quad, height);
    fSetUvRect(0, 0, 1, 1);
    geometry.fSet(quad.data(), 4, fQuadIndices(), 6);
  }
  // One missing dimension is enough to replace both: width 50 and height -1 with a 128 x 64 image
  // become 128 x 64.
  if (fHasTexture() && (width == -1.0f || height == -1.0f)) {
    fSetSize(static_cast<float>(texture->size.x), static_cast<float>(texture->size.y));
  }
  fSetHotSpot(hotSpot, 0, 0);
}

void G_SPRITE::fSetWidth(float newWidth) {
  width = newWidth;
  fSetQuadWidth(quad, width);
  // Passes zero offsets, as the other size setters and fSetTexture do, so any dx and dy given to
  // fSetHotSpot earlier are lost.
  fSetHotSpot(hotSpot, 0, 0);
}

void G_SPRITE::fSetHeight(float newHeight) {
  height = newHeight;
  fSetQuadHeight(quad, height);
  fSetHotSpot(hotSpot, 0, 0);
}

void G_SPRITE::fSetSize(float newWidth, float newHeight) {
  width = newWidth;
  height = newHeight;
  fSetQuadWidth(quad, width);
  fSetQuadHeight(quad, height);
  fSetHotSpot(hotSpot, 0, 0);
}

void G_SPRITE::fSetHotSpot(int kind, float dx, float dy) {
  hotSpot = kind;
  ZS_VECTOR2 pivot;
  if (transform == nullptr || !fHotSpotPivot(kind, fQuadWidth(quad), fQuadHeight(quad), dx, dy, pivot)) return;
  transform->pivot.x = pivot.x;
  transform->pivot.y = pivot.y;
}

void G_SPRITE::fSetUvRectPixels(int l, int t, int r, int b) {
  if (texture == nullptr) return;
  fSetUvRect(texture->fPixelToU(l), texture->fPixelToV(t), texture->fPixelToU(r), texture->fPixelToV(b));
}

void G_SPRITE::fSetGridCell(int cols, int rows, int index) {
  if (cols < 1 || rows < 1) return;
  // Cell 6 of a 4 x 2 sheet is column 2, row 1, which shows (0.5, 0.5) to (0.75, 1).
  const float c = static_cast<float>(index % cols) / static_cast<float>(cols);
  const float r = static_cast<float>(index / cols) / static_cast<float>(rows);
  fSetUvRect(c, r, c + 1.0f / static_cast<float>(cols), r + 1.0f / static_cast<float>(rows));
}

void G_SPRITE::fFitUvToSize() {
  if (texture == nullptr) return;
  fSetUvRect(0, 0, texture->fPixelToU(static_cast<int>(fQuadWidth(quad))),
             texture->fPixelToV(static_cast<int>(fQuadHeight(quad))));
}

bool G_SPRITE::fIsMouseOver() const {
  if (transform == nullptr || zcMOUSE_POSITION == nullptr) return false;
  const ZS_TRANSFORM3 world = transform->fGetWorld();
  const float x0 = world.position.x - world.pivot.x;
  const float y0 = world.position.y - world.pivot.y;
  const float mx = static_cast<float>(zcMOUSE_POSITION->x);
  const float my = static_cast<float>(zcMOUSE_POSITION->y);
  // Uses the stored size, so a sprite still at -1 is never hit. Both edges count as inside.
  return x0 <= mx && mx <= x0 + width && y0 <= my && my <= y0 + height;
}

void G_SPRITE::fAdoptTransform(ZS_TRANSFORM3* newTransform) {
  // A sprite with a borrowed transform ignores the argument, which then remains the caller's to
  // free.
  if (!ownsTransform) return;
  delete transform;
  transform = newTransform;
}

}  // namespace ZAN
