#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

#include "engine/math/transform.h"
#include "engine/math/vector.h"
#include "engine/objects/animation.h"
#include "engine/objects/font_list.h"
#include "engine/objects/particles.h"

namespace game {

// A bonus coin: it rises from a bonus cell, flies to the currency counter
// with a trail of particles and turns into the amount it brought, which
// drifts off and fades. The level screen keeps one read from its effects
// file as a template and flies copies of it.
class GG_EFFECT_BONUS {
 public:
  // The longest amount text, in characters.
  static constexpr int kMaxTextLength = 500;

  // Shared by every coin, set by the template's reader.
  static inline float speed = 1.0f;
  static inline int32_t deflection = 0;
  static inline ZAN::ZS_VECTOR2 endPosition{0.0f, 0.0f};
  static inline float motionTime = 1.0f;
  static inline ZAN::ZS_VECTOR2 endOffset{0.0f, 0.0f};

  // A white font reference without a font, nothing to show.
  GG_EFFECT_BONUS() = default;
  // The level screen clones the template for each coin.
  GG_EFFECT_BONUS(const GG_EFFECT_BONUS& source) = default;
  GG_EFFECT_BONUS& operator=(const GG_EFFECT_BONUS&) = delete;

  // The attributes "speed", "deflection" and "endpos", the coin
  // "sprite_tolmen", the amount's "font" with its "motion" and "text" (a key
  // of the string table) and the trail "particles_follow", each only when
  // present. The trail then waits off the screen. False when the amount's
  // font is not in the font list (the coin then shows no amount).
  bool fReadXml(pugi::xml_node element);
  // The trail starts emitting where the coin is.
  void fStartTrail();
  // The amount replaces the coin: the format text with that number.
  void fSetAmount(int32_t amount);
  void fUpdate();
  // The amount text once shown, else the trail and the coin.
  void fDraw();
  void fLoadGraphics();
  void fReleaseGraphics();

  ZAN::G_ANIMATION& fGetCoin() { return coin; }
  const ZAN::G_ANIMATION& fGetCoin() const { return coin; }
  ZAN::ZS_TRANSFORM3& fGetTextTransform() { return textTransform; }
  // The word the amount's fade works on.
  uint32_t* fGetTextColor() { return &textColor; }
  bool fIsTextShown() const { return textShown != 0; }
  bool fHasFont() const { return font.font != nullptr; }
  const std::wstring& fGetText() const { return text; }
  const ZAN::G_PARTICLES& fGetTrail() const { return trail; }

 private:
  ZAN::ZS_FONT_REF font;
  ZAN::G_ANIMATION coin;
  ZAN::G_PARTICLES trail;
  uint8_t textShown = 0;
  std::wstring text;
  ZAN::ZS_TRANSFORM3 textTransform;
  // The font reference's colour as the text fades; the reference keeps its own.
  uint32_t textColor = 0xFFFFFFFFu;
};

}  // namespace game
