#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "support/recording_device.h"

namespace ZAN::test {

// What draws showed, as text to compare: each draw's texture, then every
// vertex it drew with its texture coordinates.
inline std::string fDrawingText(const std::vector<ZC_RECORDING_DEVICE::ZS_DRAW>& draws) {
  std::ostringstream text;
  for (const auto& draw : draws) {
    text << "texture " << draw.texture << ":";
    for (const ZS_VERTEX& v : draw.vertices) text << " (" << v.x << " " << v.y << " " << v.u << " " << v.v << ")";
    text << "\n";
  }
  return text.str();
}

}  // namespace ZAN::test
