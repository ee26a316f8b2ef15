/*
 * Turns pointer and key input into enter, leave, drag, press and click events, and draws panels
 * either as one picture or as nine parts around a stretched centre. Movement keeps the inside
 * flag, which press and release rely on instead of testing the pointer again, so movement must be
 * dispatched first. A press records the grab offset that later movement uses to drag. The
 * nine-part panel is built once, at the first load or from given textures, and its hit area then
 * also marks it as built.
 */
#include "engine/gui/gui_panels.h"

#include <algorithm>

#include "engine/gui/gui_input.h"
#include "engine/render/texture.h"

namespace ZAN {

namespace {

// Row by row from the top left; the textures and the two tables below are indexed in this order.
enum ZE_PART { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTRE, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT };

// Corners clamp, top and bottom repeat across, left and right repeat down,
// the centre repeats both ways.
constexpr uint32_t kAddressModes[ZC_GUI_PANEL9::PARTS] = {0, 1, 0, 2, 3, 2, 0, 1, 0};

// The hot spot that makes each part touch the centre, and the centre's
// half sizes (-1, 0, 1) added to it.
constexpr struct {
  int hotSpot;
  int dx;
  int dy;
} kPlaces[ZC_GUI_PANEL9::PARTS] = {{HS_DR, 1, 1},  {HS_MD, 0, 1},  {HS_DL, -1, 1},
                                   {HS_MR, 1, 0},  {HS_MID, 0, 0}, {HS_ML, -1, 0},
                                   {HS_UR, 1, -1}, {HS_MU, 0, -1}, {HS_UL, -1, -1}};

}  // namespace

ZS_GUI_EVENT_RECORD* ZC_GUI_PANEL_BASE::fOnMouseMove() {
  record.event = 0;
  const bool over = fHitsPointer();
  if (over && !inside) {
    fFireScript(ZE_GUI_SCRIPT::ENTER);
    record.event = GE_ENTER;
    inside = true;
  } else if (!over && inside) {
    fFireScript(ZE_GUI_SCRIPT::LEAVE);
    record.event = GE_LEAVE;
    inside = false;
  }
  if (dragging && movable) {
    // Keeps the grabbed point under the pointer: a press at x 130 on a panel at 100 stores 30, and
    // a pointer at 150 then puts the panel at 120.
    fSetPosition(static_cast<float>(static_cast<int>(fMouseX()) - grabX),
                 static_cast<float>(static_cast<int>(fMouseY()) - grabY), 0.0f);
    ZAN::fFire(dragCallback.get(), this);
    // Replaces an enter or leave code set above, though the script for that change has already
    // fired.
    record.event = GE_DRAG;
  }
  return fReport();
}

ZS_GUI_EVENT_RECORD* ZC_GUI_PANEL_BASE::fOnKeyDown() {
  record.event = 0;
  if (!fGuiKeyWentDown(GUI_PRIMARY_KEY)) return nullptr;
  if (!inside) {
    active = false;
    return nullptr;
  }
  // Dragging starts either way; only a movable panel follows.
  dragging = true;
  active = true;
  grabX = static_cast<int>(fMouseX() - transform->position.x);
  grabY = static_cast<int>(fMouseY() - transform->position.y);
  fFireScript(ZE_GUI_SCRIPT::PRESS);
  record.event = GE_PRESS;
  return fReport();
}

ZS_GUI_EVENT_RECORD* ZC_GUI_PANEL_BASE::fOnKeyUp() {
  record.event = 0;
  // A click needs the earlier press to have left the panel active and the pointer to be over it at
  // the release.
  if (!inside || !active || !fGuiKeyWentUp(GUI_PRIMARY_KEY)) return nullptr;
  dragging = false;
  fFireScript(ZE_GUI_SCRIPT::CLICK);
  record.event = GE_CLICK;
  return fReport();
}

ZC_GUI_PANEL::ZC_GUI_PANEL(int id, const std::string& textureName)
    : ZC_GUI_PANEL_BASE(id, true), picture(textureName, 1, false) {
  type = GT_PANEL;
}

ZC_GUI_PANEL::ZC_GUI_PANEL(int id, ZS_TEXTURE* texture) : ZC_GUI_PANEL(id) {
  picture.fBuild(texture, transform.get(), 0);
  width = static_cast<int>(picture.fGetWidth());
  height = static_cast<int>(picture.fGetHeight());
}

void ZC_GUI_PANEL::fSetSpriteTexture(ZS_TEXTURE* texture) {
  if (texture == nullptr) return;
  if (ZC_QUAD_SPRITE* sprite = picture.fGetSprite()) sprite->fSetTexture(texture, transform.get());
  fSetSize(texture->size.x, texture->size.y);
}

void ZC_GUI_PANEL::fSetSize(int w, int h) {
  width = w;
  height = h;
  picture.fResize(static_cast<float>(w), static_cast<float>(h));
}

void ZC_GUI_PANEL::fLoadResources() {
  // Read before the load, which builds the picture: the first load adopts the picture's own size,
  // later ones leave the stored size alone.
  const bool first = !picture.fIsBuilt();
  picture.fLoad(transform.get(), 0);
  if (!first) return;
  width = static_cast<int>(picture.fGetWidth());
  height = static_cast<int>(picture.fGetHeight());
}

ZC_GUI_PANEL9::ZC_GUI_PANEL9(int id, const ZT_NAMES& textureNames) : ZC_GUI_PANEL_BASE(id, false) {
  type = GT_PANEL9;
  for (int i = 0; i < PARTS; ++i) {
    parts[i] = std::make_unique<ZC_GUI_STRIP>(textureNames[i], 1, false);
    partTransforms[i] = std::make_unique<ZS_TRANSFORM3>();
  }
}

ZC_GUI_PANEL9::ZC_GUI_PANEL9(int id, const ZT_TEXTURES& textures) : ZC_GUI_PANEL9(id) { fBuild(&textures); }

ZC_GUI_PANEL9::~ZC_GUI_PANEL9() = default;

void ZC_GUI_PANEL9::fBuild(const ZT_TEXTURES* textures) {
  for (int i = 0; i < PARTS; ++i) {
    if (textures != nullptr) {
      parts[i]->fBuild((*textures)[i], partTransforms[i].get(), 0);
    } else {
      parts[i]->fLoad(partTransforms[i].get(), 0);
    }
    parts[i]->fGetSprite()->fSetAddressMode(kAddressModes[i]);
    partTransforms[i]->parent = transform.get();
  }
  // Corners are not stretched, so their sum is the smallest size: two corners 16 wide give 32,
  // which keeps the inner width in fStretch from going below 0.
  minWidth = static_cast<int>(parts[TOP_LEFT]->fGetWidth() + parts[TOP_RIGHT]->fGetWidth());
  minHeight = static_cast<int>(parts[TOP_LEFT]->fGetHeight() + parts[BOTTOM_LEFT]->fGetHeight());
  // A size asked for before the corners were known may lie below them.
  width = std::max(width, minWidth);
  height = std::max(height, minHeight);
  hitArea = std::make_unique<ZS_HIT_AREA>(ZS_HIT_AREA::SHAPE_RECTANGLE, transform.get(), static_cast<float>(width),
                                          static_cast<float>(height));
  fStretch();
}

void ZC_GUI_PANEL9::fStretch() {
  const float innerWidth =
      static_cast<float>(width) - parts[TOP_LEFT]->fGetWidth() - parts[TOP_RIGHT]->fGetWidth();
  const float innerHeight =
      static_cast<float>(height) - parts[TOP_LEFT]->fGetHeight() - parts[BOTTOM_LEFT]->fGetHeight();
  // Sizes first, hot spots second, because the places depend on the centre's final size. A 200 by
  // 100 panel with corners of 16 gets a centre of 168 by 68.
  for (int i = 0; i < PARTS; ++i) {
    ZC_QUAD_SPRITE* sprite = parts[i]->fGetSprite();
    const bool across = i == TOP || i == CENTRE || i == BOTTOM;
    const bool down = i == LEFT || i == CENTRE || i == RIGHT;
    if (across || down) {
      sprite->fSetSize(across ? innerWidth : sprite->fGetWidth(), down ? innerHeight : sprite->fGetHeight());
      sprite->fFitUvToSize();
    }
  }
  const float halfWidth = parts[CENTRE]->fGetWidth() / 2.0f;
  const float halfHeight = parts[CENTRE]->fGetHeight() / 2.0f;
  for (int i = 0; i < PARTS; ++i) {
    // Moves a part's hot spot past its own edge by half the centre. In that 200 by 100 panel the
    // top-left corner uses its lower right plus (84, 34), so that point lies 84 left of and 34
    // above the panel's middle.
    parts[i]->fGetSprite()->fSetHotSpot(kPlaces[i].hotSpot, static_cast<float>(kPlaces[i].dx) * halfWidth,
                                        static_cast<float>(kPlaces[i].dy) * halfHeight);
  }
}

void ZC_GUI_PANEL9::fDraw() {
  for (const auto& part : parts) part->fDraw();
}

void ZC_GUI_PANEL9::fSetSize(int w, int h) {
  width = std::max(w, minWidth);
  height = std::max(h, minHeight);
  // Before the build just the wished size is kept; fBuild raises it to the corners' minimum and
  // applies it.
  if (!hitArea) return;
  fStretch();
  hitArea->fSetWidth(static_cast<float>(width));
  hitArea->fSetHeight(static_cast<float>(height));
}

void ZC_GUI_PANEL9::fLoadResources() {
  if (!hitArea) {
    fBuild(nullptr);
    return;
  }
  for (int i = 0; i < PARTS; ++i) parts[i]->fLoad(partTransforms[i].get(), 0);
}

void ZC_GUI_PANEL9::fReleaseResources() {
  for (const auto& part : parts) part->fRelease();
}

}  // namespace ZAN
