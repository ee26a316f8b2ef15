/*
 * Plays a sprite sheet by moving the sprite's texture rectangle from cell to cell. fSetGrid turns
 * column and row counts into cell fractions, fSetFrame turns a frame index into a rectangle, and
 * fUpdate gathers elapsed time until the next step is due. Playback needs fPlay or fResume first,
 * since fUpdate does nothing while playing is 0.
 */
#include "engine/objects/animation.h"

#include <algorithm>

#include "engine/platform/timer.h"
#include "engine/render/texture.h"

namespace ZAN {

G_ANIMATION::G_ANIMATION() { fSetDefaults(); }

G_ANIMATION::G_ANIMATION(const std::string& file) : G_SPRITE(file) { fSetDefaults(); }

// The defaults come before the reading, or they would overwrite what the element sets.
G_ANIMATION::G_ANIMATION(pugi::xml_node node) : G_SPRITE(node) {
  fSetDefaults();
  G_ANIMATION::fReadXml(node);
}

G_ANIMATION::G_ANIMATION(const G_ANIMATION& source) : G_SPRITE(source) { fCopyMembers(source); }

G_ANIMATION& G_ANIMATION::operator=(const G_ANIMATION& source) {
  if (this == &source) return *this;
  G_SPRITE::operator=(source);
  fCopyMembers(source);
  // The sprite's loading sized the sheet by the grid this animation had before.
  if (fHasTexture()) fSetGrid(grid);
  return *this;
}

void G_ANIMATION::fSetDefaults() {
  fGetRenderState().addressMode = ZS_RENDER_STATE::ADDRESS_WRAP;
  fSetGrid(ZS_POINT(1, 1));
  frameCount = 1;
  fps = 1.0f;
  step = 1;
  frame = 0;
  loop = 1;
  forward = 1;
  flip = 0;
  pingPong = 0;
  accumulator = 0.0f;
  playing = 0;
  // Reads the grid, flip and frameCount, so it comes after them.
  fSetFrame(0);
  startDelay = 0.0f;
}

void G_ANIMATION::fCopyMembers(const G_ANIMATION& source) {
  forward = source.forward;
  pingPong = source.pingPong;
  loop = source.loop;
  flip = source.flip;
  playing = source.playing;
  grid = source.grid;
  frame = source.frame;
  frameCount = source.frameCount;
  step = source.step;
  fps = source.fps;
  accumulator = source.accumulator;
  // Copied along with the grid because the copy constructor does not call fSetGrid, which derives
  // them.
  cellWidth = source.cellWidth;
  cellHeight = source.cellHeight;
}

void G_ANIMATION::fReadXml(pugi::xml_node node) {
  G_SPRITE::fReadXml(node);
  const pugi::xml_node animation = node.child("ANIMATION");
  if (!animation) return;
  if (pugi::xml_attribute a = animation.attribute("loop")) loop = a.as_bool();
  if (pugi::xml_attribute a = animation.attribute("flip")) flip = a.as_bool();
  if (pugi::xml_attribute a = animation.attribute("ping_pong")) pingPong = a.as_bool();
  if (pugi::xml_attribute a = animation.attribute("reverese")) forward = a.as_bool();
  if (pugi::xml_attribute a = animation.attribute("grid")) {
    // Starts from the present grid, so a text with fewer than two numbers changes nothing.
    ZS_POINT cells = grid;
    cells.fParse(a.value());
    fSetGrid(cells);
  }
  // A sheet of no frames would divide by zero when a frame is shown.
  if (pugi::xml_attribute a = animation.attribute("frames")) frameCount = std::max(1, a.as_int());
  if (pugi::xml_attribute a = animation.attribute("fps")) fps = static_cast<float>(a.as_int());
  // Grid, flip and frame count may have changed: this wraps the index into the new count and
  // computes the rectangle again.
  fSetFrame(frame);
}

void G_ANIMATION::fLoadTexture() {
  G_SPRITE::fLoadTexture();
  fSetGrid(grid);
}

// A 512x256 sheet with a 4x2 grid gives cells of 0.25 by 0.5 and a sprite size of 128x128. Callers
// may pass grid itself, as both values are taken before fSet writes.
void G_ANIMATION::fSetGrid(const ZS_POINT& cells) {
  grid.fSet(std::max(1, cells.x), std::max(1, cells.y));
  cellWidth = 1.0f / static_cast<float>(grid.x);
  cellHeight = 1.0f / static_cast<float>(grid.y);
  if (ZS_TEXTURE* sheet = fGetTexture()) {
    fSetSize(static_cast<float>(sheet->size.x / grid.x), static_cast<float>(sheet->size.y / grid.y));
  }
}

// Frames run row by row: on a 4x2 grid with 8 frames, index 5 is column 1, row 1, so u runs from
// 0.25 to 0.5 and v from 0.5 to 1. Flip swaps the two u values.
void G_ANIMATION::fSetFrame(int index) {
  frame = index % frameCount;
  accumulator = 0.0f;
  const float col = static_cast<float>(frame % grid.x);
  const float row = static_cast<float>(frame / grid.x);
  if (!flip) {
    fSetUvRect(cellWidth * col, cellHeight * row, cellWidth * (col + 1), cellHeight * (row + 1));
  } else {
    fSetUvRect(cellWidth * (col + 1), cellHeight * row, cellWidth * col, cellHeight * (row + 1));
  }
}

void G_ANIMATION::fPlay(float delay) {
  playing = 1;
  startDelay = delay;
  frame = forward ? 0 : frameCount - 1;
  fSetFrame(frame);
}

int G_ANIMATION::fUpdate() {
  if (!playing) return 0;
  const float dt = zcFRAME_DELTA;
  if (dt == 0.0f) return 0;
  if (startDelay > 0.0f) {
    startDelay -= dt;
    if (startDelay > 0.0f) return 0;
  }
  // Counts in frames, not seconds: at 10 fps and 0.04 s per update it reaches 0.4, 0.8, 1.2 and
  // steps on the third.
  accumulator += dt * fps;
  if (accumulator <= 1.0f) return 0;
  // Shows the current frame, then steps; the accumulator starts again at 0.
  fSetFrame(frame);
  frame += step;
  const int last = frameCount - 1;
  // Squares compare the distance from 0 whatever the sign. With 4 frames, a looping ping-pong
  // reaches 4, turns step to -1 and goes on at 2, since 3 has just been shown.
  if (frame * frame > last * last) {
    if (loop && pingPong) {
      step = -step;
      frame += 2 * step;
    } else if (loop && forward) {
      frame = 0;
      return 1;
    } else if (!loop && pingPong && forward) {
      step = -step;
      frame += 2 * step;
    } else if (!loop && (pingPong || forward)) {
      playing = 0;
    }
  }
  if (frame < 0) fEndOfSheet();
  return 1;
}

// Below the first frame: bounce, wrap or stop by the play mode.
void G_ANIMATION::fEndOfSheet() {
  if (loop && pingPong) {
    step = -step;
    frame = 1;
  } else if (loop && !forward) {
    frame = frameCount - 1;
  } else if (!loop && pingPong && forward) {
    // A step of -1 means the way back is done, which ends the single there-and-back run.
    if (step == -1) playing = 0;
  } else if (!loop && pingPong) {
    step = -step;
    frame += 2 * step;
  } else if (!loop && !forward) {
    playing = 0;
  }
}

}  // namespace ZAN
