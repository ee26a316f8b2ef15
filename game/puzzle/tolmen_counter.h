#pragma once

#include <pugixml.hpp>

#include <cstdint>

#include "engine/math/vector.h"
#include "engine/objects/font_list.h"

namespace game {

// The currency earned in the running level, printed at a fixed place in a
// font of the font list.
class GG_TOLMEN_COUNTER {
 public:
  // A font reference whose font the list holds, and "pos"; false otherwise.
  bool fReadXml(pugi::xml_node element);
  void fAdd(int32_t value) { amount += value; }
  void fSet(int32_t value) { amount = value; }
  int32_t fGetAmount() const { return amount; }
  // Nothing before a successful read.
  void fDraw();

 private:
  uint8_t ready = 0;
  int32_t amount = 0;
  ZAN::ZS_FONT_REF font;
  ZAN::ZS_POINT pos;
};

}  // namespace game
