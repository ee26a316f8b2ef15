#pragma once

#include <pugixml.hpp>

#include "engine/math/transform.h"

namespace ZAN {

// The reference screen size that auto factors are fractions of.
extern int zcAUTO_WIDTH;   // 1024 until set
extern int zcAUTO_HEIGHT;  // 768 until set

// A transform whose position x and y may be given as fractions of the
// reference size, for elements that follow the screen size. The factors are
// applied when read or set; a later change of the reference size moves
// nothing until fSetAuto is called again.
struct ZS_TRANSFORM3_AUTO : ZS_TRANSFORM3 {
  float auto_x = 0.0f;
  float auto_y = 0.0f;

  ZS_TRANSFORM3_AUTO() = default;
  explicit ZS_TRANSFORM3_AUTO(pugi::xml_node node) { fReadXml(node); }

  // The text as twelve numbers (the transform reset first), then the
  // attributes "auto_x" and "auto_y" where present.
  void fReadXml(pugi::xml_node node);
  void fSetAuto(float x, float y);
  static void fSetReferenceSize(int width, int height);
};

}  // namespace ZAN
