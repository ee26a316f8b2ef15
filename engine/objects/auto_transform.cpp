/*
 * Places a transform at fractions of a shared reference size: with the initial 1024x768, factors
 * of 0.5 and 0.25 give x 512 and y 192.
 */
#include "engine/objects/auto_transform.h"

namespace ZAN {

int zcAUTO_WIDTH = 1024;
int zcAUTO_HEIGHT = 768;

void ZS_TRANSFORM3_AUTO::fReadXml(pugi::xml_node node) {
  fParse(node.text().as_string());
  // Comes after fParse so that a factor replaces the parsed coordinate; without the attribute the
  // parsed one stays.
  if (pugi::xml_attribute x = node.attribute("auto_x")) {
    auto_x = x.as_float();
    position.x = auto_x * static_cast<float>(zcAUTO_WIDTH);
  }
  if (pugi::xml_attribute y = node.attribute("auto_y")) {
    auto_y = y.as_float();
    position.y = auto_y * static_cast<float>(zcAUTO_HEIGHT);
  }
}

void ZS_TRANSFORM3_AUTO::fSetAuto(float x, float y) {
  auto_x = x;
  auto_y = y;
  position.x = auto_x * static_cast<float>(zcAUTO_WIDTH);
  position.y = auto_y * static_cast<float>(zcAUTO_HEIGHT);
}

void ZS_TRANSFORM3_AUTO::fSetReferenceSize(int width, int height) {
  zcAUTO_WIDTH = width;
  zcAUTO_HEIGHT = height;
}

}  // namespace ZAN
