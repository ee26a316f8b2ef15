/*
 * Assembles a scroll bar from frames of one texture strip and lays it out once, in the
 * constructor. The parts hang on their own transforms, and the hit areas of the two end buttons
 * and the thumb use those same transforms, so placing a part also places its area. Drawing changes
 * nothing in the layout.
 */
#include "engine/gui/gui_scroll_bar.h"

#include <cmath>

#include "engine/SERVICE/callback.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace ZAN {

namespace {

// The bar's own approximations of pi and pi / 2.
constexpr float HALF_TURN = 3.14f;
constexpr float QUARTER_TURN = 1.57f;
constexpr float DEBUG_SQUARE = 5.0f;

}  // namespace

ZC_GUI_SCROLL_BAR12::ZC_GUI_SCROLL_BAR12(int id, ZS_TEXTURE* texture) : ZC_GUI_OBJECT(id), texture(texture) {
  for (int i = 0; i < PARTS; ++i) {
    partTransforms[i] = std::make_unique<ZS_TRANSFORM3>();
    partTransforms[i]->parent = transform.get();
    parts[i] = std::make_unique<ZC_QUAD_SPRITE>(texture, partTransforms[i].get());
  }
  for (int i = 0; i < BUTTONS; ++i) {
    hitAreas[i] = std::make_unique<ZS_HIT_AREA>(ZS_HIT_AREA::SHAPE_CIRCLE, partTransforms[i].get(), HIT_RADIUS, 0.0f);
  }
  fLayOut();
}

ZC_GUI_SCROLL_BAR12::~ZC_GUI_SCROLL_BAR12() { fFire(zcON_RELEASE_OBJECT, texture); }

void ZC_GUI_SCROLL_BAR12::fLayOut() {
  const float side = 2.0f * HIT_RADIUS;
  // Listed in the order of the enum, so i picks both part and frame. Buttons have three frames
  // each, chosen by state: a thumb in state 1 shows 6 + 1 = 7. Frame 10 is left out because the
  // track uses it.
  const int frames[] = {states[START], 3 + states[END], 6 + states[THUMB], 9, 11};
  for (int i = START; i <= END_CAP; ++i) {
    parts[i]->fSetSize(side, side);
    parts[i]->fSetFrame(FRAMES, 1, frames[i], false);
    parts[i]->fSetHotSpot(HS_MID, 0.0f, 0.0f);
  }
  const ZS_VECTOR2 start = partTransforms[START]->fGetPositionXY();
  const ZS_VECTOR2 end = partTransforms[END]->fGetPositionXY();
  // Three button widths are taken off the distance between the centres: 300 apart leaves 300 - 3 *
  // 30 = 210.
  const float length = std::hypot(end.x - start.x, end.y - start.y) - 3.0f * side;
  // The track repeats the strip's eleventh frame at one texel per pixel.
  ZC_QUAD_SPRITE& track = *parts[TRACK];
  const float frameWidth = texture != nullptr ? static_cast<float>(texture->size.x) / FRAMES : 0.0f;
  // The frame's own width is set first so that the UV fit works in texels; the width of the
  // buttons follows once the UVs are fixed.
  track.fSetSize(frameWidth, length);
  track.fFitUvToSize();
  const ZT_QUAD& quad = track.fGetQuad();
  const float shift = 10.0f / FRAMES;
  track.fSetVertexUvs(quad[0].u + shift, quad[0].v, quad[2].u + shift, quad[2].v);
  track.fSetSize(side, length);
  track.fSetHotSpot(HS_MID, 0.0f, 0.0f);
  partTransforms[START_CAP]->fSetPosition(start.x + startCapOffset.x, start.y + startCapOffset.y, 0.0f);
  partTransforms[END_CAP]->fSetPosition(end.x - direction.x * side, end.y - direction.y * side, 0.0f);
  partTransforms[TRACK]->fSetPosition((start.x + end.x) / 2.0f, (start.y + end.y) / 2.0f, 0.0f);
  // acos covers only half a turn, so a line that does not run towards larger y is measured from
  // its opposite and half a turn is added: direction (0, -1) gives 1.57 + 3.14 = 4.71.
  const float angle = end.y > start.y ? std::acos(direction.x) : std::acos(-direction.x) + HALF_TURN;
  for (int i = 0; i < PARTS; ++i) partTransforms[i]->fSetRotationZ(i == TRACK ? angle - QUARTER_TURN : angle);
}

void ZC_GUI_SCROLL_BAR12::fDraw() {
  // Later parts cover earlier ones, so the buttons lie over the track and the thumb over both.
  for (int i : {START_CAP, END_CAP, TRACK, START, END, THUMB}) parts[i]->fDrawWorld();
  if (zcRENDERER == nullptr) return;
  for (int i : {START, THUMB, END}) {
    const ZS_HIT_AREA& area = *hitAreas[i];
    const int x = static_cast<int>(area.transform->position.x);
    const int y = static_cast<int>(area.transform->position.y);
    const int w = static_cast<int>(area.width / 2.0f);
    const int h = static_cast<int>(area.height / 2.0f);
    zcRENDERER->fDrawFilledSquare(x, y, 0xFFFF0000u, DEBUG_SQUARE);
    zcRENDERER->fDrawFilledSquare(x + w, y + h, 0xFF00FF00u, DEBUG_SQUARE);
    zcRENDERER->fDrawFilledSquare(x + w, y - h, 0xFF00FF00u, DEBUG_SQUARE);
    zcRENDERER->fDrawFilledSquare(x - w, y + h, 0xFF0000FFu, DEBUG_SQUARE);
    zcRENDERER->fDrawFilledSquare(x - w, y - h, 0xFF0000FFu, DEBUG_SQUARE);
  }
}

}  // namespace ZAN
