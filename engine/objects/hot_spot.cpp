/*
 * Turns anchor names into the numbers 0 to 8 and such a number into a point of a rectangle.
 */
#include "engine/objects/hot_spot.h"

#include <cstring>

namespace ZAN {

int fParseHotSpot(const char* name) {
  static const char* const names[] = {"HS_UL", "HS_MU", "HS_UR", "HS_ML", "HS_MID",
                                      "HS_MR", "HS_DL", "HS_MD", "HS_DR"};
  if (name == nullptr) return HS_MID;
  for (int kind = HS_UL; kind <= HS_DR; ++kind) {
    if (std::strcmp(name, names[kind]) == 0) return kind;
  }
  return HS_MID;
}

bool fHotSpotPivot(int kind, float width, float height, float dx, float dy, ZS_VECTOR2& pivot) {
  if (kind < HS_UL || kind > HS_DR) return false;
  // The remainder picks the column and the quotient the row: kind 5 gives column 1.0 and row 0.5,
  // the middle of the right edge.
  const float column = static_cast<float>(kind % 3) * 0.5f;
  const float row = static_cast<float>(kind / 3) * 0.5f;
  pivot.fSet(dx + width * column, dy + height * row);
  return true;
}

}  // namespace ZAN
