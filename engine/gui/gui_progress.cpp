/*
 * Keeps a value as a fraction of its range and shows that fraction as a two-sprite bar or as a
 * cell of an animation sheet. A setter stores value, fraction and the reached flag together, then
 * calls the virtual fRefresh, which updates the sprites and ends in fComplete, where the
 * completion record may fire. The bar builds its sprites on first load and its fRefresh returns
 * early until then, so no completion fires before that; the sheet has its sprite from
 * construction.
 */
#include "engine/gui/gui_progress.h"

#include <algorithm>

#include "engine/gui/gui_textures.h"
#include "engine/render/texture.h"

namespace ZAN {

ZC_BASEPROGRESS::ZC_BASEPROGRESS(int id, float min, float max) : ZC_GUI_OBJECT(id), min(min), max(max), value(min) {}

ZC_BASEPROGRESS::~ZC_BASEPROGRESS() = default;

void ZC_BASEPROGRESS::fSetRange(float newMin, float newMax) {
  // The stored fraction still belongs to the old range until the next fSetValue or fSetPercent.
  min = newMin;
  max = newMax;
}

void ZC_BASEPROGRESS::fSetValue(float v) {
  // With min 10 and max 0, a 5 is raised to 10 and then lowered to 0, so the fraction becomes (0 -
  // 10) / (0 - 10) = 1.
  value = v;
  if (value < min) value = min;
  if (value > max) value = max;
  // An empty range is full at its one value and empty below it.
  fraction = max != min ? (value - min) / (max - min) : (value >= max ? 1.0f : 0.0f);
  reachedMax = fraction >= 1.0f;
  fRefresh();
}

void ZC_BASEPROGRESS::fSetPercent(float p) {
  // Here the fraction leads and the value follows: 25 percent of a range from 50 to 150 gives 0.25
  // and 75.
  fraction = std::clamp(p / 100.0f, 0.0f, 1.0f);
  value = min + fraction * (max - min);
  reachedMax = fraction >= 1.0f;
  fRefresh();
}

void ZC_BASEPROGRESS::fComplete() {
  if (!reachedMax) {
    armed = true;
  } else if (armed) {
    // Disarmed before firing, so a callback that sets the maximum again does not fire a second
    // time.
    armed = false;
    ZAN::fFire(completion.get(), this);
  }
}

ZC_GUI_PROGRESS_BAR::ZC_GUI_PROGRESS_BAR(int id, const std::string& textureName)
    : ZC_BASEPROGRESS(id), textureName(textureName) {
  type = GT_PROGRESS_BAR;
}

ZC_GUI_PROGRESS_BAR::ZC_GUI_PROGRESS_BAR(int id, ZS_TEXTURE* texture) : ZC_GUI_PROGRESS_BAR(id, std::string()) {
  fBuild(texture);
}

void ZC_GUI_PROGRESS_BAR::fBuild(ZS_TEXTURE* texture) {
  const float halfWidth = texture != nullptr ? static_cast<float>(static_cast<int>(texture->size.x * 0.5f)) : 0.0f;
  const float textureHeight = texture != nullptr ? static_cast<float>(texture->size.y) : 0.0f;
  track = std::make_unique<ZC_QUAD_SPRITE>(texture, transform.get());
  track->fSetSize(halfWidth, textureHeight);
  track->fSetHotSpot(HS_MID, 0.0f, 0.0f);
  track->fSetFrame(2, 1, 0, false);
  fillTransform = std::make_unique<ZS_TRANSFORM3>();
  fillTransform->parent = transform.get();
  fill = std::make_unique<ZC_QUAD_SPRITE>(texture, fillTransform.get());
  fill->fSetSize(0.0f, textureHeight);
  fill->fSetUvRect(0.5f, 0.0f, 0.5f, 1.0f);
  fill->fSetFrame(2, 1, 1, false);
  // A size asked for earlier wins over the texture's own. It passes through fRefresh, so a bar
  // already at its maximum can fire here.
  if (sizeSet) {
    fSetSize(width, height);
  } else {
    width = static_cast<int>(halfWidth);
    height = static_cast<int>(textureHeight);
  }
}

void ZC_GUI_PROGRESS_BAR::fRefresh() {
  if (!fill) return;
  const float fraction = fGetFraction();
  // The width is cut to whole pixels while u is not: width 50 at fraction 0.33 gives 16 pixels and
  // a right edge at u 0.665.
  fill->fSetSize(static_cast<float>(static_cast<int>(static_cast<float>(width) * fraction)),
                 static_cast<float>(height));
  fill->fSetUvRect(0.5f, 0.0f, 0.5f + 0.5f * fraction, 1.0f);
  fill->fSetHotSpot(HS_ML, static_cast<float>(width) * 0.5f, 0.0f);
  fComplete();
}

void ZC_GUI_PROGRESS_BAR::fDraw() {
  if (!track) return;
  track->fDrawWorld();
  fill->fDrawWorld();
}

void ZC_GUI_PROGRESS_BAR::fSetSize(int w, int h) {
  width = w;
  height = h;
  if (!track) {
    sizeSet = true;
    return;
  }
  track->fSetSize(static_cast<float>(w), static_cast<float>(h));
  track->fSetHotSpot(HS_MID, 0.0f, 0.0f);
  fRefresh();
}

void ZC_GUI_PROGRESS_BAR::fLoadResources() {
  if (!track) {
    fBuild(fAcquireGuiTexture(textureName));
  } else if (track->fGetTexture() == fGuiDefaultTexture()) {
    // Both halves share the one reference.
    ZS_TEXTURE* texture = fAcquireGuiTexture(textureName);
    track->ZC_MESH::fSetTexture(texture);
    fill->ZC_MESH::fSetTexture(texture);
  }
}

void ZC_GUI_PROGRESS_BAR::fReleaseResources() {
  if (!track || !fill) return;
  ZS_TEXTURE* shown = fGiveBackGuiTexture(track->fGetTexture());
  track->ZC_MESH::fSetTexture(shown);
  fill->ZC_MESH::fSetTexture(shown);
}

ZC_GUI_ANIMATION_BAR::ZC_GUI_ANIMATION_BAR(int id, ZS_TEXTURE* texture, int columns, int rows, int frames)
    : ZC_BASEPROGRESS(id),
      columns(std::max(columns, 1)),
      rows(std::max(rows, 1)),
      lastFrame(std::max(frames, 1) - 1),
      sprite(std::make_unique<ZC_QUAD_SPRITE>(texture, transform.get())) {
  if (texture != nullptr) {
    // The member is the clamped count; the parameter of the same name may still be 0.
    width = texture->size.x / this->columns;
    height = texture->size.y / this->rows;
  }
  sprite->fSetSize(static_cast<float>(width), static_cast<float>(height));
  sprite->fSetHotSpot(HS_MID, 0.0f, 0.0f);
  sprite->fSetFrame(this->columns, this->rows, 0, false);
}

void ZC_GUI_ANIMATION_BAR::fRefresh() {
  // Truncation keeps the last cell for a full bar: with lastFrame 9, a fraction of 0.95 gives cell
  // 8.
  sprite->fSetFrame(columns, rows, static_cast<int>(static_cast<float>(lastFrame) * fGetFraction()), false);
  fComplete();
}

void ZC_GUI_ANIMATION_BAR::fSetSize(int w, int h) {
  width = w;
  height = h;
  sprite->fSetSize(static_cast<float>(w), static_cast<float>(h));
  sprite->fSetHotSpot(HS_MID, 0.0f, 0.0f);
}

}  // namespace ZAN
