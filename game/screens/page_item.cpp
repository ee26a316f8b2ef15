/*
 * Turns the engine's numbered messages into calls on a tile that owns its background and picture
 * sprites. The constructor builds both from the element and hangs the picture on the background,
 * so moving the background moves everything, text included. fLoadResources cuts the background to
 * one frame's width, which the drawing, the size messages and the hit test then share. Subclasses
 * override the virtual methods behind the messages and reuse fTextPoint and fTextFont for their
 * own printing.
 */
#include "game/screens/page_item.h"

#include <cstdint>

#include "engine/SERVICE/result_codes.h"
#include "engine/math/transform.h"
#include "engine/render/texture.h"
#include "engine/platform/input.h"
#include "game/app/game_services.h"

namespace game {

namespace {

constexpr int FRAMES = 3;
constexpr int FRAME_PLAIN = 0;
constexpr int FRAME_NEWEST = 1;
constexpr int FRAME_LOCK = 2;
constexpr uint32_t WHITE = 0xffffffffu;
constexpr int CENTRED_ACROSS = 1;

// A missing attribute reads as 0, so shifts can be left out of the element.
int fLeadingInt(pugi::xml_attribute attribute) { return attribute.as_int(); }

}  // namespace

GG_PAGE_ITEM::GG_PAGE_ITEM(pugi::xml_node element, int index) {
  id = static_cast<uint32_t>(index);
  if (pugi::xml_attribute name = element.attribute("background")) {
    background = std::make_unique<ZAN::G_SPRITE>(std::string(name.value()));
  }
  if (pugi::xml_attribute name = element.attribute("picture")) {
    picture = std::make_unique<ZAN::G_SPRITE>(std::string(name.value()));
    ZAN::ZS_TRANSFORM3* place = picture->fGetTransform();
    if (pugi::xml_attribute x = element.attribute("pic_shift_x")) place->fSetPosition(fLeadingInt(x), 0.0f, 0.0f);
    // Setting y passes the current x back in, because fSetPosition takes all the coordinates and
    // would otherwise discard the x shift.
    if (pugi::xml_attribute y = element.attribute("pic_shift_y")) {
      place->fSetPosition(place->position.x, fLeadingInt(y), 0.0f);
    }
  }
  textShiftX = fLeadingInt(element.attribute("text_shift_x"));
  textShiftY = fLeadingInt(element.attribute("text_shift_y"));
  const ZAN::ZC_FONT_LIST* fonts = fGetFontList();
  // The list is tested as well as the name: without a font list the attribute is ignored and font
  // stays null.
  if (pugi::xml_attribute name = element.attribute("font"); name && fonts) font = fonts->fFind(name.value());
  if (pugi::xml_node reference = element.child("font")) fontRef.fReadXml(reference, fonts);
  // From here the picture's position is relative to the tile: a shift of 10 on a tile at 200 puts
  // it at 210, if nothing is scaled or rotated. The parent is a raw pointer into the background
  // sprite, so the background must not be replaced on its own.
  if (background && picture) picture->fGetTransform()->parent = background->fGetTransform();
  fSetState(0);
}

int GG_PAGE_ITEM::fHandleMessage(int message, float a, float b, float, void* data) {
  // Small integers travel inside the data pointer itself. The cases that use value must not treat
  // data as an address; MSG_SET_PARENT does the reverse and takes it as a real transform pointer.
  const int value = static_cast<int>(reinterpret_cast<intptr_t>(data));
  switch (message) {
    case ZAN::MSG_TICK: fUpdate(); return -1;
    case ZAN::MSG_DRAW: fDraw(); return -1;
    case ZAN::MSG_SET_POSITION:
      if (background) background->fGetTransform()->fSetPosition(a, b, 0.0f);
      return 1;
    case ZAN::MSG_GET_WIDTH: return background ? static_cast<int>(background->fGetWidth()) : 0;
    case ZAN::MSG_GET_HEIGHT: return background ? static_cast<int>(background->fGetHeight()) : 0;
    case ZAN::MSG_SET_HOT_SPOT:
      if (background) background->fSetHotSpot(value, 0.0f, 0.0f);
      if (picture) picture->fSetHotSpot(value, 0.0f, 0.0f);
      return -1;
    case ZAN::MSG_SET_PARENT:
      // Only the background is attached to the new parent; the picture follows through its own
      // parent link.
      if (background) background->fGetTransform()->parent = static_cast<ZAN::ZS_TRANSFORM3*>(data);
      return -1;
    case ZAN::MSG_BUTTON_DOWN: return fOnKeyDown(value);
    case ZAN::MSG_BUTTON_UP: return fOnKeyUp(value);
    case ZAN::MSG_POINTER_MOVE: return fOnMouseMove();
    case ZAN::MSG_LOAD_RESOURCES: fLoadResources(); return 1;
    case ZAN::MSG_RELEASE_RESOURCES: fReleaseResources(); return 1;
    case ZAN::MSG_SET_STATE: fSetState(value); return -1;
    default: return -1;
  }
}

void GG_PAGE_ITEM::fDraw() {
  if (!background) return;
  if (state == 0) {
    background->fSetGridCell(FRAMES, 1, FRAME_PLAIN);
    background->fDraw();
    // The same sprite is drawn twice with a different cell, so the lock must come second to lie on
    // top.
    background->fSetGridCell(FRAMES, 1, FRAME_LOCK);
    background->fDraw();
  } else {
    background->fSetGridCell(FRAMES, 1, state == 2 ? FRAME_NEWEST : FRAME_PLAIN);
    background->fDraw();
    if (picture) picture->fDraw();
  }
  if (text.empty()) return;
  int x = 0;
  int y = 0;
  fTextPoint(x, y);
  if (ZAN::ZC_BITMAP_FONT* printer = fTextFont(CENTRED_ACROSS)) printer->fDrawTextW(x, y, text.c_str());
}

// Reads the background without a check, so callers must have made sure there is one. Adding the
// shift before the cast truncates the sum once.
void GG_PAGE_ITEM::fTextPoint(int& x, int& y) const {
  const ZAN::ZS_TRANSFORM3 world = background->fGetTransform()->fGetWorld();
  x = static_cast<int>(world.position.x + static_cast<float>(textShiftX));
  y = static_cast<int>(world.position.y + static_cast<float>(textShiftY));
}

// Colour and alignment are stored on the font object, not passed to the print call, so they are
// set again at each request. A caller should print before the font is prepared for another text.
ZAN::ZC_BITMAP_FONT* GG_PAGE_ITEM::fTextFont(int attributeAlignment) const {
  if (font) {
    font->fSetColor(WHITE);
    font->alignment = attributeAlignment;
    return font;
  }
  if (!fontRef.fIsValid()) return nullptr;
  fontRef.font->fSetColor(fontRef.color.fToArgb());
  fontRef.font->alignment = fontRef.hotSpot;
  return fontRef.font;
}

int GG_PAGE_ITEM::fOnKeyUp(int key) { return key == 1 && fHitTest() ? ZAN::RC_STOP : -1; }

void GG_PAGE_ITEM::fLoadResources() {
  if (background) {
    background->fLoadTexture();
    if (background->fHasTexture()) {
      // Integer division drops a remainder: a strip 305 pixels wide gives frames of 101. The
      // height is kept as it is.
      const int frameWidth = background->fGetTexture()->size.x / FRAMES;
      background->fSetSize(static_cast<float>(frameWidth), background->fGetHeight());
    }
  }
  if (picture) picture->fLoadTexture();
  // Applies the current state again, which changes nothing here but lets an override of fSetState
  // act once the textures have been asked for.
  fSetState(state);
}

void GG_PAGE_ITEM::fReleaseResources() {
  if (background) background->fReleaseTexture();
  if (picture) picture->fReleaseTexture();
}

int GG_PAGE_ITEM::fSetState(int value) {
  if (background && value >= 0 && value <= 2) state = value;
  // The return value does not show whether the state was taken: 5 comes back as 5 while state
  // stays unchanged. Use fGetState to learn the result.
  return value;
}

bool GG_PAGE_ITEM::fHitTest() const {
  if (!background || !ZAN::zcMOUSE_POSITION) return false;
  const ZAN::ZS_VECTOR3 centre = background->fGetTransform()->fGetWorld().position;
  const int wx = static_cast<int>(centre.x);
  const int wy = static_cast<int>(centre.y);
  // Half sizes are truncated: a width of 101 gives 50, so a tile centred at 200 is hit from 150 to
  // 250.
  const int hw = static_cast<int>(background->fGetWidth() * 0.5f);
  const int hh = static_cast<int>(background->fGetHeight() * 0.5f);
  const int mx = ZAN::zcMOUSE_POSITION->x;
  const int my = ZAN::zcMOUSE_POSITION->y;
  return wx - hw <= mx && mx <= wx + hw && wy - hh <= my && my <= wy + hh;
}

}  // namespace game
