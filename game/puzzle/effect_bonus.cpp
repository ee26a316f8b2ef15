/*
 * Reads, moves and draws a flying coin that is later replaced by a number. fReadXml fills the
 * template; the speed, deflection, end position and text motion it reads are static, so a second
 * read changes them for existing coins too. textShown picks one of two pictures: the trail and the
 * coin until fSetAmount runs, the text alone afterwards. Nothing here switches it back, so a new
 * flight needs a fresh copy of the template.
 */
#include "game/puzzle/effect_bonus.h"

#include <array>

#include "engine/objects/bitmap_font.h"
#include "engine/objects/string_table.h"
#include "engine/text/wide_format.h"
#include "game/app/game_services.h"

namespace game {

using namespace ZAN;

namespace {

// Where a trail waits while its coin is not flying.
constexpr float kOffScreen = -500.0f;
// The alignment code of text centred on its point.
constexpr int kCentred = 4;

}  // namespace

bool GG_EFFECT_BONUS::fReadXml(pugi::xml_node element) {
  // A missing "font" element still counts as success; the result turns false only through the
  // font's own reader.
  bool fontFound = true;
  if (const pugi::xml_attribute a = element.attribute("speed")) speed = a.as_float();
  if (const pugi::xml_attribute a = element.attribute("deflection")) deflection = static_cast<int32_t>(a.as_float());
  if (const pugi::xml_attribute a = element.attribute("endpos")) endPosition.fParse(a.value());
  if (const pugi::xml_node sprite = element.child("sprite_tolmen")) coin.fReadXml(sprite);
  if (const pugi::xml_node fontElement = element.child("font")) {
    fontFound = font.fReadXml(fontElement, fGetFontList());
    textColor = font.color.fToArgb();
    if (const pugi::xml_node motion = fontElement.child("motion")) {
      if (const pugi::xml_attribute a = motion.attribute("time")) motionTime = a.as_float();
      if (const pugi::xml_attribute a = motion.attribute("start")) {
        ZS_VECTOR2 start = textTransform.fGetPositionXY();
        start.fParse(a.value());
        textTransform.fSetPositionXY(start);
      }
      if (const pugi::xml_attribute a = motion.attribute("endoffset")) endOffset.fParse(a.value());
    }
    if (const pugi::xml_node format = fontElement.child("text")) {
      if (const ZC_STRING_TABLE* strings = fGetStringTable()) text = strings->fGetWideText(format.attribute("value").value());
    }
  }
  if (const pugi::xml_node particles = element.child("particles_follow")) trail.fReadXml(particles);
  trail.emitter.fMoveAreaTo(kOffScreen, kOffScreen);
  return fontFound;
}

void GG_EFFECT_BONUS::fStartTrail() {
  const ZS_VECTOR2 at = coin.fGetTransform()->fGetPositionXY();
  trail.emitter.fMoveAreaTo(at.x, at.y);
  trail.emitter.fStart();
}

void GG_EFFECT_BONUS::fSetAmount(int32_t amount) {
  // The format comes from data: the typed formatter prints a conversion
  // that does not take this one integer as nothing instead of reading memory.
  std::array<wchar_t, kMaxTextLength + 1> buffer{};
  // text is both the format and the result: "+%d" with 25 becomes "+25", after which no conversion
  // is left for a second call to fill.
  fFormatWide(buffer.data(), static_cast<int>(buffer.size()), text.c_str(), amount);
  text = buffer.data();
  textShown = 1;
}

void GG_EFFECT_BONUS::fUpdate() {
  trail.fUpdate();
  coin.fUpdate();
}

void GG_EFFECT_BONUS::fDraw() {
  if (textShown) {
    // Without a font nothing is drawn; the coin does not come back in the text's place.
    if (font.font == nullptr) return;
    // Colour and alignment are set on the font object, not kept per coin, so they are written
    // again before each draw.
    font.font->fSetColor(textColor);
    font.font->alignment = font.hotSpot;
    font.font->fDrawInTransform(&textTransform, kCentred, text.c_str());
    return;
  }
  const ZS_VECTOR2 at = coin.fGetTransform()->fGetPositionXY();
  // The emission area catches up with the coin here, not in fUpdate. The trail is drawn first so
  // that the coin covers it.
  trail.emitter.fMoveAreaTo(at.x, at.y);
  trail.fDraw();
  coin.fDraw();
}

void GG_EFFECT_BONUS::fLoadGraphics() {
  trail.fLoadTexture();
  coin.fLoadTexture();
}

void GG_EFFECT_BONUS::fReleaseGraphics() {
  trail.fReleaseTexture();
  coin.fReleaseTexture();
}

}  // namespace game
