/*
 * Writes the four channels in order, with no clamping to a range.
 */
#include "engine/render/lit_colors.h"

namespace ZAN {

void fSetChannels(float (&target)[4], float r, float g, float b, float a) {
  target[0] = r;
  target[1] = g;
  target[2] = b;
  target[3] = a;
}

}  // namespace ZAN
