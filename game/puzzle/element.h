#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/transform.h"
#include "engine/math/vector.h"
#include "engine/objects/animation.h"
#include "engine/objects/quad_sprite.h"
#include "engine/objects/sprite.h"
#include "game/puzzle/cell_state.h"

namespace game {

class GG_GRID_OWNER;

// One cell of the puzzle grid: its place, its solution and what it shows.
// A claim opens a closed cell at once for every rule; the visible reveal may
// lag by a delay, so that the cells of one line flip one after another. The
// yes, no and end animations and the locked sprite hang on the cell's
// transform; cells hold no texture of their own until fLoadGraphics.
class GG_ELEMENT {
 public:
  GG_ELEMENT();
  GG_ELEMENT(const GG_ELEMENT&) = delete;
  GG_ELEMENT& operator=(const GG_ELEMENT&) = delete;

  void fInit(int32_t type, int32_t row, int32_t col);
  void fSetSize(const ZAN::ZS_VECTOR2& newSize);
  void fSetPosition(const ZAN::ZS_VECTOR2& centre);
  ZAN::ZS_VECTOR2 fGetCentre() const { return transform.fGetPositionXY(); }
  float fGetCentreX() const { return transform.position.x; }
  float fGetCentreY() const { return transform.position.y; }

  void fSetBonus(bool on) { bonus = on ? 1 : 0; }
  bool fIsBonus() const { return bonus != 0; }
  void fSetBlocked(bool on) { blocked = on ? 1 : 0; }
  bool fIsBlocked() const { return blocked != 0; }
  bool fIsFilled() const { return solution == GG_CELL_FILLED; }
  // Shown equals solution: locked cells are opened from the start.
  bool fIsOpened() const { return shown == solution; }

  // 0: already opened or locked, nothing changes; 1: the claim matched the
  // solution; 2: it did not. Either way the cell shows its solution, at once
  // when the delay is 0, else after `delay` seconds of frames.
  int fClaimFilled(float delay) { return fClaim(GG_CELL_FILLED, delay); }
  int fClaimEmpty(float delay) { return fClaim(GG_CELL_EMPTY, delay); }
  void fShow(int32_t state);
  // The click sound the pending reveal plays when it shows.
  void fSetDelayedSound(const std::string& name) { delayedSound = name; }

  // Counts a pending reveal down (showing it and playing its sound through
  // the owner when it runs out); otherwise advances the animations. 0.
  int fUpdate(GG_GRID_OWNER& owner);
  void fDrawFilled();
  void fDrawEmpty();
  void fDrawLocked();
  void fDrawEndAnimation();
  // -109 for key 1 or 2 with the mouse on the cell rectangle (edges
  // included) while not blocked, else 0.
  int fHitTest(int key) const;
  // The same answer as an 8-bit value; nothing calls it.
  int8_t fHitTestByte(int key) const { return static_cast<int8_t>(fHitTest(key)); }
  // Always 0; nothing calls it.
  int fUnusedQuery() const { return 0; }

  // Copies the templates' looks at the templates' own sizes.
  void fLoadGraphics(const ZAN::G_ANIMATION& yesTemplate, const ZAN::G_ANIMATION& noTemplate,
                     const ZAN::G_SPRITE& lockedTemplate);
  void fReleaseGraphics();
  void fSetEndAnimation(const ZAN::G_ANIMATION& animation);
  // The end wave starts the end animation once per wave.
  void fStartEndAnimation();
  bool fIsEndAnimationPlaying() const { return endAnimation.playing != 0; }
  bool fIsEndStarted() const { return endStarted != 0; }
  void fClearEndStarted() { endStarted = 0; }

  int32_t fGetRow() const { return row; }
  int32_t fGetCol() const { return col; }
  int32_t fGetSolution() const { return solution; }
  int32_t fGetShown() const { return shown; }
  ZAN::ZS_POINT fGetTopLeft() const { return topLeft; }
  float fGetRevealDelay() const { return revealDelay; }
  const ZAN::G_ANIMATION& fGetYesAnimation() const { return yesAnimation; }
  const ZAN::G_ANIMATION& fGetNoAnimation() const { return noAnimation; }

 private:
  int fClaim(int32_t tool, float delay);
  void fUpdateTopLeft();
  // Hangs an animation on the cell's transform.
  void fAttach(ZAN::G_ANIMATION& animation);
  // Where the yes and no animations sit, relative to the cell's centre.
  void fPlaceRevealed(float offset);

  uint8_t blocked = 0;
  int32_t row = 0;
  int32_t col = 0;
  ZAN::ZS_TRANSFORM3 transform;
  ZAN::ZS_POINT topLeft;
  ZAN::ZS_VECTOR2 size;
  int32_t solution = GG_CELL_EMPTY;
  int32_t shown = GG_CELL_CLOSED;
  uint8_t bonus = 0;
  ZAN::G_ANIMATION yesAnimation;
  ZAN::G_ANIMATION noAnimation;
  ZAN::ZC_QUAD_SPRITE lockedSprite;
  ZAN::G_ANIMATION endAnimation;
  uint8_t endStarted = 0;
  float revealDelay = 0.0f;
  std::string delayedSound;
};

// The cells of a grid in row-major order (index = col + row x columns).
using GG_CELLS = std::vector<std::unique_ptr<GG_ELEMENT>>;

}  // namespace game
