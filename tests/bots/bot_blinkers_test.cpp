/*
 * Steps alpha blinkers over a four-vertex quad and reads the result back from the quad's colour.
 * The fixture's frame delta of 0.25 s makes a setting of one second span four ticks. fStart hands
 * a blinker the counting finish record and puts it in the list, and list.fUpdate then advances it.
 * A blinker works on the quad it was given by address, so the quad has to outlive the last update.
 */
#include "engine/bots/bot_blinkers.h"

#include <vector>

#include "bots/bot_fixture.h"
#include "engine/render/geometry.h"

namespace ZAN {
namespace {

using BotBlinkers = test::BotTest;

struct ZS_TEST_QUAD : ZS_GEOMETRY {
  explicit ZS_TEST_QUAD(uint32_t argb = 0xffffffff) {
    fAllocate(4);
    fSetColor(argb);
  }
  ~ZS_TEST_QUAD() { fFreeVertices(); }
  // Alpha is the top byte of the packed ARGB word: 0x80ffffff gives 128.
  uint32_t fAlpha() const { return fGetColor() >> 24; }
};

TEST_F(BotBlinkers, AnalogBlinkerGlidesToTargetsDrawnFromTheSeedZeroGenerator) {
  ZS_TEST_QUAD quad(0x80ffffff);
  auto* blink = fStart(fCreateBotBlinkAnalog(&quad, 0, 256, 1, 1, 0, 0, true, 10, 0));
  EXPECT_EQ(blink->current, 128);
  ZC_RANDOM expected(0);
  // Set before the first update, because the blinker makes its draws during that tick.
  zcRANDOM = &random;  // the blinker draws from the engine's generator
  // The result is dropped: the call only keeps this generator in step with the blinker, which
  // draws its interval before its target.
  expected.fRandomFloat(1, 1);
  const float target = static_cast<float>(expected.fRandomInt(0, 256));
  list.fUpdate();
  EXPECT_EQ(blink->target, target);
  // One quarter of the way in the first quarter second.
  EXPECT_EQ(quad.fAlpha(), static_cast<uint32_t>(128 + (target - 128) / 4));
  EXPECT_EQ(quad.fGetColor() & 0xffffff, 0xffffffu);
}

// With intervals of 0.25 s each blink takes one tick, and the pause of 1 s takes four. The analog
// count reaches 3 on tick 3, holds through tick 7 and starts again at 1 on tick 8.
TEST_F(BotBlinkers, SeriesOfThreeBlinksThenAPauseOfOneSecond) {
  ZS_TEST_QUAD quad;
  auto* analog = fStart(fCreateBotBlinkAnalog(&quad, 0, 255, 0.25f, 0.25f, 3, 1, true, 0, 0));
  auto* pulse = fStart(fCreateBotBlinkPulse(&quad, 0, 255, 0.25f, 0.25f, 3, 1, true, 0, 0));
  std::vector<int> analogCounts, pulseCounts;
  for (int tick = 0; tick < 10; ++tick) {
    list.fUpdate();
    analogCounts.push_back(analog->count);
    pulseCounts.push_back(pulse->count);
  }
  // The pulse drew its first interval at construction, so it starts one tick later.
  EXPECT_EQ(analogCounts, (std::vector<int>{1, 2, 3, 3, 3, 3, 3, 1, 2, 3}));
  EXPECT_EQ(pulseCounts, (std::vector<int>{0, 1, 2, 3, 3, 3, 3, 3, 1, 2}));
}

TEST_F(BotBlinkers, BlinkersEndOpaqueWhenTheirDurationIsSpent) {
  for (bool pulse : {false, true}) {
    SCOPED_TRACE(pulse);
    ZS_TEST_QUAD quad(0x20406080);
    // The cast gives both branches of the conditional one pointer type; the two factories return
    // different ones.
    ZC_BASE* blinker = pulse ? static_cast<ZC_BASE*>(fCreateBotBlinkPulse(&quad, 0, 10, 0.1f, 0.1f, 2, 0, false, 0, 0))
                             : fCreateBotBlinkAnalog(&quad, 0, 10, 0.1f, 0.1f, 2, 0, false, 0, 0);
    fStart(blinker);
    EXPECT_EQ(fPassesUntilDone(), 1);  // spent before its first step
    // The whole colour turns opaque white, so the 0x406080 the quad started with is not kept.
    EXPECT_EQ(quad.fGetColor(), 0xffffffffu);
  }
  ZS_TEST_QUAD quad;
  fStart(fCreateBotBlinkPulse(&quad, 0, 10, 0.1f, 0.1f, 2, 0, false, 1, 0.5f));
  // Two ticks of the 0.5 s delay, four of the 1 s duration, and one that finishes.
  EXPECT_EQ(fPassesUntilDone(), 2 + 4 + 1);
  EXPECT_EQ(quad.fAlpha(), 255u);
  EXPECT_EQ(finished, 0);  // blinkers keep their record but never fire it
}

TEST_F(BotBlinkers, AlphaStaysInRangeWithoutIntervalsOrWithSettingsBeyondAByte) {
  struct Case {
    int alphaMin, alphaMax;
    float interval;
    uint32_t low, high;
  };
  // Columns are the alpha settings, the interval and the accepted alpha range. Settings of 300 to
  // 400 must clamp to 255 and negative ones to 0. The quad starts at 255, so the upper bounds of
  // 254 and 0 also require a zero interval to take effect on the very first tick.
  const Case cases[] = {{0, 255, 0, 0, 254}, {300, 400, 0.5f, 255, 255}, {-100, -50, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alphaMin);
    for (bool pulse : {false, true}) {
      ZS_TEST_QUAD quad;
      ZC_BASE* blinker =
          pulse ? static_cast<ZC_BASE*>(fCreateBotBlinkPulse(&quad, c.alphaMin, c.alphaMax, c.interval, c.interval, 0,
                                                             0, true, 0, 0))
                : fCreateBotBlinkAnalog(&quad, c.alphaMin, c.alphaMax, c.interval, c.interval, 0, 0, true, 0, 0);
      fStart(blinker);
      for (int tick = 0; tick < 12; ++tick) {
        list.fUpdate();
        EXPECT_GE(quad.fAlpha(), c.low);
        EXPECT_LE(quad.fAlpha(), c.high);
      }
      // These blinkers repeat without end, so they must leave the list before their quad goes out
      // of scope.
      list.fDeleteAll();
    }
  }
}

// A fade of 0.5 s shows two steps, at its start and half way. The end value is not written, so
// alpha rests at 128 after the first fade, and the second one runs from there to 64.
TEST_F(BotBlinkers, LazyBlinkerFadesHoldsAndFlipsAsOftenAsTriggered) {
  ZS_TEST_QUAD quad(0x00ffffff);
  auto* lazy = fCreateBotLazyBlinker(&quad, 0, 0.5f, 0.25f, 3);
  list.fAdd(lazy);
  list.fUpdate();  // idle until triggered
  EXPECT_EQ(quad.fAlpha(), 0u);

  lazy->fTrigger(2, 0);
  std::vector<uint32_t> alphas;
  for (int tick = 0; tick < 10; ++tick) {
    list.fUpdate();
    alphas.push_back(quad.fAlpha());
  }
  // Towards opaque, hold, flip; towards transparent, hold, flip; then still.
  EXPECT_EQ(alphas, (std::vector<uint32_t>{0, 128, 128, 128, 128, 64, 64, 64, 64, 64}));
  EXPECT_EQ(lazy->state, 0);
  // Once its two flips are used up the blinker goes idle but stays in the list.
  EXPECT_EQ(list.objects.size(), 1u);
  EXPECT_EQ(lazy->fHandleMessage(MSG_SET_FINISH_CALLBACK, 0, 0, 0, &record), 0);
}

TEST_F(BotBlinkers, LazyBlinkerWaitsItsTriggerDelayAndTakesTheColourThen) {
  ZS_TEST_QUAD quad(0xffffffff);
  auto* lazy = fCreateBotLazyBlinker(&quad, 0, 0.5f, 0, 0);
  list.fAdd(lazy);
  lazy->fToggleBlink(0.25f);  // state 1: towards transparent
  quad.fSetColor(0xff000000);
  list.fUpdate();
  list.fUpdate();
  list.fUpdate();
  // The first tick uses up the delay, the second shows the start and the third is half way: 255
  // falls to 128. The black set during the delay survives, so the colour was not remembered from
  // the toggle.
  EXPECT_EQ(quad.fGetColor(), 0x80000000u);
}

}  // namespace
}  // namespace ZAN
