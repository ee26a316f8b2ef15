/*
 * Keeps one cell's state and turns a claim into a visible reveal. The rules compare shown with
 * solution, which become equal the moment fClaim accepts; the player sees the result when fShow
 * places and plays the matching animation, either straight away or from fUpdate once revealDelay
 * has run out. fInit puts the cell back at the origin, so fSetPosition has to follow it. Changes
 * of position or size refresh topLeft, the corner that fHitTest measures from.
 */
#include "game/puzzle/element.h"

#include <cmath>

#include "engine/platform/input.h"
#include "engine/platform/timer.h"
#include "engine/render/renderer.h"
#include "game/puzzle/grid_owner.h"

namespace game {

using namespace ZAN;

namespace {

// Where the yes and no animations wait while a reveal is pending.
constexpr float kHiddenOffset = -1000.0f;

ZS_TEXTURE* fDefaultTexture() { return zcRENDERER ? zcRENDERER->fGetDefaultTexture() : nullptr; }

}  // namespace

GG_ELEMENT::GG_ELEMENT() {
  lockedSprite.fSetTransform(nullptr);
  lockedSprite.fSetTexture(fDefaultTexture(), lockedSprite.fGetTransform());
  lockedSprite.fGetTransform()->parent = &transform;
  for (G_ANIMATION* animation : {&yesAnimation, &noAnimation, &endAnimation}) fAttach(*animation);
}

void GG_ELEMENT::fInit(int32_t type, int32_t newRow, int32_t newCol) {
  blocked = 0;
  row = newRow;
  col = newCol;
  // Only the value is replaced: the animations and the locked sprite hold this member's address as
  // their parent, so they stay attached.
  transform = ZS_TRANSFORM3();
  solution = type;
  shown = type == GG_CELL_LOCKED ? GG_CELL_LOCKED : GG_CELL_CLOSED;
  bonus = 0;
  endStarted = 0;
  revealDelay = 0.0f;
  delayedSound.clear();
  fUpdateTopLeft();
}

void GG_ELEMENT::fSetSize(const ZS_VECTOR2& newSize) {
  size = newSize;
  fUpdateTopLeft();
}

void GG_ELEMENT::fSetPosition(const ZS_VECTOR2& centre) {
  transform.fSetPosition(centre.x, centre.y, 0);
  fUpdateTopLeft();
}

// Truncation goes toward zero: a centre at 100 with a width of 33 gives 83.5, stored as 83, while
// -0.5 would become 0.
void GG_ELEMENT::fUpdateTopLeft() {
  // The level reader keeps every cell rectangle inside the int range.
  topLeft.fSet(static_cast<int32_t>(std::trunc(transform.position.x - size.x / 2)),
               static_cast<int32_t>(std::trunc(transform.position.y - size.y / 2)));
}

void GG_ELEMENT::fAttach(G_ANIMATION& animation) { animation.fGetTransform()->parent = &transform; }

void GG_ELEMENT::fPlaceRevealed(float offset) {
  yesAnimation.fGetTransform()->fSetPosition(offset, offset, 0);
  noAnimation.fGetTransform()->fSetPosition(offset, offset, 0);
}

int GG_ELEMENT::fClaim(int32_t tool, float delay) {
  // An accepted claim makes shown equal to solution, so a second claim ends here with 0 even while
  // the first reveal is still waiting.
  if (fIsOpened() || solution == GG_CELL_LOCKED) return 0;
  revealDelay = delay;
  shown = solution;
  // shown already holds the solution and the draw methods test nothing else, so the animations
  // must sit far from the cell until fShow brings them back. Without this a delayed cell would
  // give its answer away early.
  fPlaceRevealed(kHiddenOffset);
  if (delay == 0.0f) fShow(solution);
  return tool == solution ? 1 : 2;
}

void GG_ELEMENT::fShow(int32_t state) {
  shown = state;
  fPlaceRevealed(0);
  if (solution == GG_CELL_FILLED) {
    yesAnimation.fPlay(0);
  } else if (solution == GG_CELL_EMPTY) {
    noAnimation.fPlay(0);
  }
}

int GG_ELEMENT::fUpdate(GG_GRID_OWNER& owner) {
  // The animations stand still while a reveal is pending. With 0.05 seconds left and frames of
  // 0.02, the third frame takes the delay below zero, shows the cell and plays its sound.
  if (revealDelay > 0.0f) {
    revealDelay -= zcFRAME_DELTA;
    if (revealDelay <= 0.0f) {
      revealDelay = 0.0f;
      fShow(solution);
      owner.fPlaySound(delayedSound);
    }
    return 0;
  }
  endAnimation.fUpdate();
  yesAnimation.fUpdate();
  noAnimation.fUpdate();
  return 0;
}

void GG_ELEMENT::fDrawFilled() {
  if (shown == GG_CELL_FILLED) yesAnimation.fDraw();
}

void GG_ELEMENT::fDrawEmpty() {
  if (shown == GG_CELL_EMPTY) noAnimation.fDraw();
}

// A blocked cell shows the lock only while closed: a cell the player has
// opened keeps showing what it is when a tutorial step blocks the grid.
void GG_ELEMENT::fDrawLocked() {
  if (shown == GG_CELL_LOCKED || (blocked && shown == GG_CELL_CLOSED)) lockedSprite.fDrawWorld();
}

void GG_ELEMENT::fDrawEndAnimation() {
  if (shown == GG_CELL_FILLED && endAnimation.playing) endAnimation.fDraw();
}

int GG_ELEMENT::fHitTest(int key) const {
  if (blocked || (key != 1 && key != 2) || zcMOUSE_POSITION == nullptr) return 0;
  const float x = static_cast<float>(zcMOUSE_POSITION->x);
  const float y = static_cast<float>(zcMOUSE_POSITION->y);
  const float left = static_cast<float>(topLeft.x);
  const float top = static_cast<float>(topLeft.y);
  // The full width is added to the truncated corner: a left edge of 80 and a width of 32 accept 80
  // to 112. Touching cells therefore both accept their shared edge.
  const bool inside = left <= x && x <= left + size.x && top <= y && y <= top + size.y;
  return inside ? -109 : 0;
}

void GG_ELEMENT::fLoadGraphics(const G_ANIMATION& yesTemplate, const G_ANIMATION& noTemplate,
                               const G_SPRITE& lockedTemplate) {
  // The offset is saved before the templates overwrite the animations and is put back afterwards,
  // so a cell with a pending reveal stays hidden when graphics are loaded. One coordinate is
  // enough because fPlaceRevealed uses the same value for x and y.
  const float offset = yesAnimation.fGetTransform()->position.x;
  for (auto [animation, source] : {std::pair{&yesAnimation, &yesTemplate}, std::pair{&noAnimation, &noTemplate}}) {
    // A copy holds a texture reference of its own, given back on release.
    *animation = *source;
    animation->fSetSize(source->fGetWidth(), source->fGetHeight());
    animation->fSetHotSpot(source->fGetHotSpot(), 0, 0);
    // The assignment replaced the whole animation, so its link to this cell's transform is made
    // again.
    fAttach(*animation);
  }
  fPlaceRevealed(offset);
  lockedSprite.fSetTexture(lockedTemplate.fGetTexture(), lockedSprite.fGetTransform());
  lockedSprite.fSetSize(static_cast<int>(lockedTemplate.fGetWidth()), static_cast<int>(lockedTemplate.fGetHeight()));
  lockedSprite.fSetHotSpot(lockedTemplate.fGetHotSpot(), 0, 0);
  endAnimation.fLoadTexture();
}

void GG_ELEMENT::fReleaseGraphics() {
  yesAnimation.fReleaseTexture();
  noAnimation.fReleaseTexture();
  // The locked sprite goes back to the default texture it had after construction and so no longer
  // refers to the template's.
  lockedSprite.fSetTexture(fDefaultTexture(), lockedSprite.fGetTransform());
  endAnimation.fReleaseTexture();
}

void GG_ELEMENT::fSetEndAnimation(const G_ANIMATION& animation) {
  endAnimation = animation;
  fAttach(endAnimation);
}

void GG_ELEMENT::fStartEndAnimation() {
  endAnimation.fPlay(0);
  // This flag stays set after the animation ends, until fClearEndStarted or fInit, so a finished
  // cell differs from one not yet started.
  endStarted = 1;
}

}  // namespace game
