#pragma once

#include "engine/math/vector.h"

namespace ZAN {

// Anchor kinds, counted row by row from the top left. The anchor point
// becomes the pivot of the object's transform, so it lands on the position.
// Fonts use the same numbering for their alignments.
inline constexpr int HS_UL = 0;
inline constexpr int HS_MU = 1;
inline constexpr int HS_UR = 2;
inline constexpr int HS_ML = 3;
inline constexpr int HS_MID = 4;
inline constexpr int HS_MR = 5;
inline constexpr int HS_DL = 6;
inline constexpr int HS_MD = 7;
inline constexpr int HS_DR = 8;

// The kind of an "HS_..." name, compared exactly; any other text gives HS_MID.
int fParseHotSpot(const char* name);

// The anchor point of a width x height rectangle, plus (dx, dy); false for
// a kind outside 0..8, which has no anchor.
bool fHotSpotPivot(int kind, float width, float height, float dx, float dy, ZS_VECTOR2& pivot);

}  // namespace ZAN
