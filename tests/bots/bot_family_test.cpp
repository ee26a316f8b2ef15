/*
 * Puts the different animator kinds through one set of shared rules, driven by a table of
 * factories. The tests walk kKinds, build each animator on the same few targets and check its list
 * settings, its finish callback or its silent deletion. A new kind is covered by adding a row,
 * provided its timing fits the limits the loops set. Ownership of a made animator passes to
 * whoever called make: a unique_ptr in the first test, the list in the others.
 */
#include <functional>
#include <memory>
#include <string>

#include "bots/bot_fixture.h"
#include "engine/bots/bot_blinkers.h"
#include "engine/bots/bot_colors.h"
#include "engine/bots/bot_curves.h"
#include "engine/bots/bot_followers.h"
#include "engine/bots/bot_movers.h"
#include "engine/bots/bot_rotate_scale.h"
#include "engine/bots/bot_timers.h"
#include "engine/bots/bot_tweens.h"
#include "engine/render/geometry.h"

namespace ZAN {
namespace {

// What every animator kind shares: its list settings, one finish callback on
// the tick that answers RC_FINISHED, and none when deleted unfinished.
class BotFamily : public test::BotTest {
 protected:
  BotFamily() { quad.fAllocate(4); }
  // The animators go first, while their targets still exist. The base destructor also empties the
  // list, but it runs only after the members below have been destroyed.
  ~BotFamily() override {
    list.fDeleteAll();
    quad.fFreeVertices();
  }

  // Targets shared by the animators; a factory picks the ones it needs and ignores the rest.
  ZS_TRANSFORM3 transform, other;
  ZS_GEOMETRY quad;
  float value = 0;
  uint32_t word = 0xffffffff;
};

// One row of the table: the list settings an animator must have straight after construction,
// whether its record fires, and how to make it.
struct Kind {
  const char* name;
  float key;
  uint8_t renderByte;
  bool firesOnFinish;  // ends by itself within a few seconds and fires its record
  // Takes all five targets so that the rows share one signature. The factories return different
  // pointer types, which convert to ZC_BASE* here.
  std::function<ZC_BASE*(ZS_TRANSFORM3*, ZS_TRANSFORM3*, ZS_GEOMETRY*, float*, uint32_t*)> make;
};

// Two patterns of settings occur: the "nonamed" kinds have key 0 and render byte 1, the others
// BOT_ORDER_KEY and 0. A false in the fourth column covers kinds that run on without end as well
// as the blinkers, which do end but leave their record unfired. The timings differ between rows on
// purpose of coverage: some use a duration, some a speed or neither, with and without a delay.
const Kind kKinds[] = {
    {"bot_move", BOT_ORDER_KEY, 0, true, [](auto t, auto, auto, auto, auto) { return fCreateBotMove(t, 1, 0, 5, 5, 0, 0.5f); }},
    {"nonamed", 0, 1, true, [](auto t, auto, auto, auto, auto) { return fCreateBotMoveOn(t, 1, 0, 5, 5, 0, 0); }},
    {"bot_move_loop", BOT_ORDER_KEY, 0, false,
     [](auto t, auto, auto, auto, auto) { return fCreateBotMoveLoop(t, 1, 0, 0, 0, 0, 9, 9, 0, 0); }},
    {"bot_move_quadbezier", BOT_ORDER_KEY, 0, true,
     [](auto t, auto, auto, auto, auto) { return fCreateBotMoveQuadBezier(t, {1, 1, 0}, {2, 2, 0}, 1, 0, 0.5f); }},
    {"bot_move_cubebezier", BOT_ORDER_KEY, 0, true,
     [](auto t, auto, auto, auto, auto) { return fCreateBotMoveCubeBezier(t, {1, 1, 0}, {2, 1, 0}, {2, 2, 0}, 0, 0, 0); }},
    {"bot_move_bezier", BOT_ORDER_KEY, 0, true,
     [](auto t, auto, auto, auto, auto) { return fCreateBotMoveBezier(t, {{1, 1, 0}}, {2, 2, 0}, 0, 10, 0); }},
    {"bot_transform", BOT_ORDER_KEY, 0, true,
     [](auto t, auto, auto, auto, auto) { return fCreateBotTransform(t, ZS_TRANSFORM3{}, 1, 0.5f); }},
    {"bot_switch", BOT_ORDER_KEY, 0, false,
     [](auto t, auto, auto, auto, auto) { return fCreateBotSwitch(t, 1, ZS_TRANSFORM3{}, ZS_TRANSFORM3{}, 0); }},
    {"nonamed", 0, 1, true, [](auto t, auto, auto, auto, auto) { return fCreateBotZoomInto(t, {900, 700}, 1); }},
    {"bot_rotate", BOT_ORDER_KEY, 0, true,
     [](auto t, auto, auto, auto, auto) { return fCreateBotRotateOn(t, 1, 0, 0, 0, 1, 0.5f); }},
    {"bot_rotate", BOT_ORDER_KEY, 0, true,
     [](auto t, auto, auto, auto, auto) { return fCreateBotRotateTo(t, 0, 0, 0, 0, 1, 0); }},
    {"bot_scale", BOT_ORDER_KEY, 0, true,
     [](auto t, auto, auto, auto, auto) { return fCreateBotScale(t, 1, 0, 2, 2, 2, 0.5f); }},
    {"bot_blob", BOT_ORDER_KEY, 0, true,
     [](auto t, auto, auto, auto, auto) { return fCreateBotBlob(t, 1, 0.2f, 2, 1, 0.5f, 1, 0.5f, false); }},
    {"bot_color", BOT_ORDER_KEY, 0, true,
     [](auto, auto, auto g, auto, auto) { return fCreateBotColor(g, 1, 0xff000000, 0.5f); }},
    {"bot_color", BOT_ORDER_KEY, 0, true,
     [](auto, auto, auto, auto, auto w) { return fCreateBotColorZs(w, 1, 0xff000000, 0); }},
    {"bot_blink_analog", BOT_ORDER_KEY, 0, false,
     [](auto, auto, auto g, auto, auto) { return fCreateBotBlinkAnalog(g, 0, 255, 0.1f, 0.2f, 2, 0.5f, false, 1, 0); }},
    {"bot_blink_pulse", BOT_ORDER_KEY, 0, false,
     [](auto, auto, auto g, auto, auto) { return fCreateBotBlinkPulse(g, 0, 255, 0.1f, 0.2f, 2, 0.5f, false, 1, 0); }},
    {"bot_lazy_blinker", BOT_ORDER_KEY, 0, false,
     [](auto, auto, auto g, auto, auto) { return fCreateBotLazyBlinker(g, 0, 1, 1, 0); }},
    {"bot_sleep", BOT_ORDER_KEY, 0, true,
     [](auto, auto, auto, auto f, auto) { return fCreateBotSleep(f, nullptr, 1, 3); }},
    {"bot_sleep_template", BOT_ORDER_KEY, 0, true,
     [](auto, auto, auto, auto, auto w) { return new ZT_BOT_SLEEP<uint32_t>(w, 5u, 1); }},
    {"bot_blink_change_float", BOT_ORDER_KEY, 0, true,
     [](auto, auto, auto, auto f, auto) { return fCreateBotChangeFloat(f, 10, 0, 0, 0.5f); }},
    {"bot_swing", BOT_ORDER_KEY, 0, false,
     [](auto, auto, auto, auto f, auto) { return fCreateBotSwing(f, 1, 0, 1, 0); }},
    {"nonamed", 0, 1, false, [](auto, auto, auto, auto, auto) { return fCreateBotChartBoost("a", "b", 3); }},
    {"bot_follow", BOT_ORDER_KEY, 0, true,
     [](auto t, auto o, auto, auto, auto) { return fCreateBotFollow(t, o, 1, 1, false, 0.5f); }},
    {"bot_distance_joint", BOT_ORDER_KEY, 0, true,
     [](auto t, auto o, auto, auto, auto) { return fCreateBotDistanceJoint(t, o, 1, 0.5f); }},
    {"bot_rigid_joint", BOT_ORDER_KEY, 0, true,
     [](auto t, auto o, auto, auto, auto) { return fCreateBotRigidJoint(t, o, 1, 0); }},
};

TEST_F(BotFamily, EveryKindStartsWithItsListSettings) {
  for (const Kind& kind : kKinds) {
    // Never added to the list or updated, so the values checked are those set by construction; the
    // animator is deleted at the end of each turn.
    std::unique_ptr<ZC_BASE> bot(kind.make(&transform, &other, &quad, &value, &word));
    SCOPED_TRACE(kind.name);
    EXPECT_EQ(bot->name, kind.name);
    EXPECT_EQ(bot->orderKey, kind.key);
    EXPECT_EQ(bot->renderFilter, kind.renderByte);
  }
}

TEST_F(BotFamily, FinishingKindsFireOnceOnTheTickTheyAreDeleted) {
  for (const Kind& kind : kKinds) {
    if (!kind.firesOnFinish) continue;
    SCOPED_TRACE(kind.name);
    finished = 0;
    // Only the count and the transforms start afresh. The quad, the value and the word keep what
    // the previous kind left in them, so a row's finish must not depend on their starting values.
    transform = other = ZS_TRANSFORM3{};
    fStart(kind.make(&transform, &other, &quad, &value, &word));
    // Our finish record counts; the list is empty right after the tick that fired it.
    int firedOnPass = 0;
    // Forty passes are 10 s of animation, which bounds the loop if a kind never ends. A row marked
    // as firing has to finish within that time.
    for (int pass = 1; pass <= 40 && !list.objects.empty(); ++pass) {
      list.fUpdate();
      if (finished == 1 && firedOnPass == 0) {
        firedOnPass = pass;
        // Checked inside the loop to tie the two events together: a callback fired one pass before
        // the deletion would fail here, though the checks after the loop would still hold.
        EXPECT_TRUE(list.objects.empty());
      }
    }
    EXPECT_TRUE(list.objects.empty());
    // An exact count, so it catches a record that fires twice as well as one that never fires.
    EXPECT_EQ(finished, 1);
  }
}

// All kinds run side by side on the same targets, and their mixed results do not matter here. The
// single pass gets them under way without letting any finish, so a row that fires within its first
// 0.25 s would break this test.
TEST_F(BotFamily, DeletingUnfinishedAnimatorsFiresNothing) {
  for (const Kind& kind : kKinds) fStart(kind.make(&transform, &other, &quad, &value, &word));
  list.fUpdate();
  list.fDeleteAll();
  EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace ZAN
