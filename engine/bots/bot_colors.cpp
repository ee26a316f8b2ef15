/*
 * Fades a colour kept either in a geometry or in a plain ARGB word, using one template for both.
 * The fReadColor and fWriteColor overloads hide which target it is. fCapture fixes the start and
 * the channel differences, fStep writes a colour worked out from the elapsed time, and fSettle
 * writes the end colour.
 */
#include "engine/bots/bot_colors.h"

#include "engine/render/geometry.h"

namespace ZAN {

namespace {

uint32_t fReadColor(const ZS_GEOMETRY* geometry) { return geometry->fGetColor(); }
uint32_t fReadColor(const uint32_t* word) { return *word; }
void fWriteColor(ZS_GEOMETRY* geometry, uint32_t argb) { geometry->fSetColor(argb); }
void fWriteColor(uint32_t* word, uint32_t argb) { *word = argb; }

}  // namespace

template <typename TARGET>
ZT_BOT_COLOR_FADE<TARGET>::ZT_BOT_COLOR_FADE(TARGET* target, float duration, uint32_t endArgb, float delay)
    : ZC_BOT("bot_color", delay), target(target), end(endArgb), duration(duration), remaining(duration) {
  if (delay == 0) fCapture();
}

template <typename TARGET>
void ZT_BOT_COLOR_FADE<TARGET>::fCapture() {
  start = fReadColor(target);
  // The differences are signed: going from 200 to 50 gives -150, which a colour byte could not
  // hold.
  deltaRed = end.r - start.r;
  deltaGreen = end.g - start.g;
  deltaBlue = end.b - start.b;
  deltaAlpha = end.a - start.a;
}

template <typename TARGET>
int ZT_BOT_COLOR_FADE<TARGET>::fStep(float delta) {
  if (remaining > 0) {
    const auto channel = [this](uint8_t from, int difference) {
      // Each value is worked out from the start, so rounding does not build up. From 200 to 50
      // over 2 s, 0.5 s in, gives 162.5, cut to 162.
      return static_cast<int>(static_cast<float>(from) + elapsed * static_cast<float>(difference) / duration);
    };
    const ZS_COLOR color(channel(start.a, deltaAlpha), channel(start.r, deltaRed), channel(start.g, deltaGreen),
                         channel(start.b, deltaBlue));
    fWriteColor(target, color.fToArgb());
    elapsed += delta;
    remaining -= delta;
    return 0;
  }
  // A duration of 0 comes straight here, so the division above is never reached with it.
  return fEnd();
}

template <typename TARGET>
bool ZT_BOT_COLOR_FADE<TARGET>::fSettle() {
  remaining = 0;
  fWriteColor(target, end.fToArgb());
  return true;
}

template class ZT_BOT_COLOR_FADE<ZS_GEOMETRY>;
template class ZT_BOT_COLOR_FADE<uint32_t>;

ZC_BOT_COLOR* fCreateBotColor(ZS_GEOMETRY* geometry, float duration, uint32_t argb, float delay) {
  return new ZC_BOT_COLOR(geometry, duration, argb, delay);
}

ZC_BOT_COLOR_ZS* fCreateBotColorZs(uint32_t* color, float duration, uint32_t argb, float delay) {
  return new ZC_BOT_COLOR_ZS(color, duration, argb, delay);
}

}  // namespace ZAN
