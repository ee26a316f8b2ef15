/*
 * Queues error icons and moves them one at a time from pending to shown, where the index decides
 * the grid cell. fAddError counts an error at once and fUpdate reveals it later, so count equals
 * the sizes of both lists together. fLoadGraphics has to run before fDraw, because the spacing
 * uses the icon size measured there.
 */
#include "game/puzzle/error_panel.h"

#include "engine/platform/timer.h"

namespace game {

using namespace ZAN;

bool GG_ERROR_PANEL::fReadXml(pugi::xml_node element) {
  if (!element) return false;
  const pugi::xml_node sprite = element.child("sprite");
  const pugi::xml_node spriteLock = element.child("sprite_lock");
  if (!sprite || !spriteLock) return false;
  pos.fParse(element.attribute("pos").value());
  grid.fParse(element.attribute("grid").value());
  interval.fParse(element.attribute("interval").value());
  ping = element.attribute("ping").as_float();
  // fDraw divides by grid.x to find a cell, so a zero must not get past this point.
  if (grid.x <= 0 || grid.y <= 0) return false;
  icon.fReadXml(sprite);
  lock.fReadXml(spriteLock);
  if (const pugi::xml_node node = element.child("background")) background.fReadXml(node);
  return true;
}

void GG_ERROR_PANEL::fAddError() {
  if (count + 1 > allowed) return;
  ++count;
  pending.insert(pending.begin(), std::make_unique<G_ANIMATION>(icon));
}

void GG_ERROR_PANEL::fUpdate() {
  background.fUpdate();
  for (const auto& animation : shown) animation->fUpdate();
  if (pending.empty()) return;
  timer += zcFRAME_DELTA;
  if (timer < ping) return;
  // New icons enter at the front, so the back is the oldest and errors appear in the order they
  // were made.
  pending.back()->fPlay(0);
  shown.push_back(std::move(pending.back()));
  pending.pop_back();
  timer = 0.0f;
}

void GG_ERROR_PANEL::fDraw() {
  if (background.fHasTexture()) background.fDraw();
  // With pos.x 10, three columns, icons 20 wide and an interval of 5, index 4 falls in column 1
  // and gives x = 35.
  auto cellX = [this](int32_t k) { return static_cast<float>(pos.x + (k % grid.x) * (iconWidth + interval.x)); };
  auto cellY = [this](int32_t k) { return static_cast<float>(pos.y + (k / grid.x) * (iconHeight + interval.y)); };
  for (size_t k = 0; k < shown.size(); ++k) {
    const int32_t cell = static_cast<int32_t>(k);
    shown[k]->fDrawAt(cellX(cell), cellY(cell), 0, 1, 1);
  }
  // Padlocks fill the cells from the last down to allowed: 8 cells with 6 allowed lock 7 and 6.
  // The test against 0 stops the loop if allowed is negative.
  for (int32_t k = grid.x * grid.y - 1; k >= allowed && k >= 0; --k) lock.fDrawAt(cellX(k), cellY(k), 0, 1, 1);
}

void GG_ERROR_PANEL::fClear() {
  shown.clear();
  pending.clear();
  count = 0;
}

void GG_ERROR_PANEL::fLoadGraphics() {
  for (G_ANIMATION* animation : {&icon, &background, &lock}) animation->fLoadTexture();
  iconWidth = static_cast<int32_t>(icon.fGetWidth());
  iconHeight = static_cast<int32_t>(icon.fGetHeight());
}

void GG_ERROR_PANEL::fReleaseGraphics() {
  for (G_ANIMATION* animation : {&icon, &background, &lock}) animation->fReleaseTexture();
}

float GG_ERROR_PANEL::fGetTimeToShow() const {
  // Two pending icons with a run time of 0.5 and a ping of 0.3 give 1.6 seconds; an empty queue
  // gives 0.
  return static_cast<float>(pending.size()) * (icon.fGetRunTime() + ping);
}

}  // namespace game
