#pragma once

#include <cstdint>

#include "engine/bots/bot_common.h"
#include "engine/math/color.h"

namespace ZAN {

struct ZS_GEOMETRY;

// Fades a colour to an end colour: every vertex colour of a geometry
// (ZC_BOT_COLOR) or a plain ARGB word (ZC_BOT_COLOR_ZS). The start colour is
// taken when the delay runs out (at construction without a delay); the end
// colour is written exactly when the time is up.
template <typename TARGET>
class ZT_BOT_COLOR_FADE : public ZC_BOT {
 public:
  ZT_BOT_COLOR_FADE(TARGET* target, float duration, uint32_t endArgb, float delay);

  TARGET* target;
  ZS_COLOR end;
  int deltaRed = 0;
  int deltaGreen = 0;
  int deltaBlue = 0;
  int deltaAlpha = 0;
  ZS_COLOR start;
  float elapsed = 0;
  float duration;
  float remaining;

 protected:
  int fStep(float delta) override;
  void fCapture() override;
  bool fSettle() override;
};

using ZC_BOT_COLOR = ZT_BOT_COLOR_FADE<ZS_GEOMETRY>;
using ZC_BOT_COLOR_ZS = ZT_BOT_COLOR_FADE<uint32_t>;

extern template class ZT_BOT_COLOR_FADE<ZS_GEOMETRY>;
extern template class ZT_BOT_COLOR_FADE<uint32_t>;

ZC_BOT_COLOR* fCreateBotColor(ZS_GEOMETRY* geometry, float duration, uint32_t argb, float delay);
ZC_BOT_COLOR_ZS* fCreateBotColorZs(uint32_t* color, float duration, uint32_t argb, float delay);

}  // namespace ZAN
