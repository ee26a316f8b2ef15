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
  const float column = static_cast<float>(kind % 3) * 0.5f;
  const float row = static_cast<float>(kind / 3) * 0.5f;
  pivot.fSet(dx + width * column, dy + height * row);
  return true;
}

uint16_t* fQuadIndices() {
  static uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
  return indices;
}

void fSetQuadWidth(ZT_QUAD& quad, float width) {
  quad[1].x = quad[0].x + width;
  quad[2].x = quad[0].x + width;
}

void fSetQuadHeight(ZT_QUAD& quad, float height) {
  quad[2].y = quad[0].y + height;
  quad[3].y = quad[0].y + height;
}

void fSetQuadUvs(ZT_QUAD& quad, float l, float t, float r, float b) {
  quad[0].fSetUv(l, t);
  quad[1].fSetUv(r, t);
  quad[2].fSetUv(r, b);
  quad[3].fSetUv(l, b);
}

}  // namespace ZAN
