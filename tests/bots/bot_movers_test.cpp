/*
 * Runs the bots that move a transform through the fixture's list, one fUpdate per simulated frame,
 * and checks positions, pass counts and how often the finish record fires. fStart puts a new bot
 * in the list, fPassesUntilDone counts the updates until it is gone, and finished counts its
 * finish calls. Where a test does not call fSetDelta, the expected numbers rest on a frame of 0.25
 * s. Leaving the list takes a pass of its own, so pass counts run one above the moving ticks.
 */
#include "engine/bots/bot_movers.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "bots/bot_fixture.h"

namespace ZAN {
namespace {

using BotMovers = test::BotTest;

bool fIsFinite(const ZS_VECTOR3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The first tick writes the start at elapsed 0, so a move of one second takes five moving ticks
// (0, 0.25, 0.5, 0.75, 1) and a sixth pass to finish. The speed case covers 500 units at 100 per
// second, which is 5 s: 21 moving ticks and one more pass. A duration that comes out zero or
// negative jumps to the end in a single pass.
TEST_F(BotMovers, MoveReachesItsEndExactlyAfterItsTime) {
  struct Case {
    const char* what;
    float duration, speed;
    ZS_VECTOR3 from, to;
    float delta;
    int passes;
  };
  const Case cases[] = {
      {"duration", 1, 0, {0, 0, 0}, {100, 0, 0}, 0.25f, 6},
      {"speed", 0, 100, {0, 0, 0}, {300, 400, 0}, 0.25f, 22},  // 5 s
      {"neither: one second", 0, 0, {0, 0, 0}, {300, 400, 0}, 0.25f, 6},
      {"frame longer than the move", 0.1f, 0, {1, 2, 3}, {7, 8, 9}, 0.25f, 2},
      {"no length at a speed", 0, 50, {4, 4, 0}, {4, 4, 0}, 0.25f, 1},
      {"no length, frame delta 0", 0, 50, {4, 4, 0}, {4, 4, 0}, 0, 1},
      {"negative duration", -1, 0, {0, 0, 0}, {10, 0, 0}, 0.25f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fSetDelta(c.delta);
    // The counter belongs to the fixture and carries over between cases, so each case starts it
    // again.
    finished = 0;
    ZS_TRANSFORM3 transform;
    transform.position = c.from;
    fStart(fCreateBotMove(&transform, c.duration, c.speed, c.to.x, c.to.y, c.to.z, 0));
    int passes = 0;
    // The cap turns a bot that never finishes into a wrong pass count instead of an endless loop.
    while (!list.objects.empty() && passes < 100) {
      list.fUpdate();
      ++passes;
      // Checked after every pass, because a zero length at a speed with a zero frame delta is
      // where 0 / 0 would put NaN into the position.
      ASSERT_TRUE(fIsFinite(transform.position));
    }
    EXPECT_EQ(passes, c.passes);
    EXPECT_EQ(transform.position, c.to);
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(BotMovers, MoveInterpolatesFromTheStartOnItsFirstTick) {
  ZS_TRANSFORM3 transform;
  auto* move = fStart(fCreateBotMove(&transform, 1, 0, 100, -40, 8, 0));
  EXPECT_EQ(move->orderKey, BOT_ORDER_KEY);
  EXPECT_EQ(move->renderFilter, 0);
  list.fUpdate();
  EXPECT_EQ(transform.position, ZS_VECTOR3(0, 0, 0));
  list.fUpdate();
  // A quarter of the way: 100, -40 and 8 times 0.25.
  EXPECT_EQ(transform.position, ZS_VECTOR3(25, -10, 2));
}

TEST_F(BotMovers, MoveTakesItsStartWhenTheDelayRunsOut) {
  ZS_TRANSFORM3 transform;
  fStart(fCreateBotMove(&transform, 0, 100, 300, 400, 0, 0.5f));
  list.fUpdate();
  transform.position = {0, 200, 0};  // moved during the delay
  list.fUpdate();                    // the delay runs out: start and distance taken here
  // This is the first moving tick, at elapsed 0, so it writes the start that was just taken.
  list.fUpdate();
  EXPECT_EQ(transform.position, ZS_VECTOR3(0, 200, 0));
  // 360.6 px at 100 px/s from the new start: 15 moving ticks, one done.
  EXPECT_EQ(fPassesUntilDone(), 14 + 1);
  EXPECT_EQ(transform.position, ZS_VECTOR3(300, 400, 0));
}

TEST_F(BotMovers, FinishMessageJumpsToTheEndAndFiresOnce) {
  ZS_TRANSFORM3 transform;
  auto* move = fStart(fCreateBotMove(&transform, 10, 0, 5, 6, 7, 0));
  list.fUpdate();
  move->fHandleMessage(MSG_FINISH, 0, 0, 0, nullptr);
  EXPECT_EQ(transform.position, ZS_VECTOR3(5, 6, 7));
  EXPECT_EQ(finished, 1);
  // Moving the transform away shows that the remaining pass only removes the bot: it neither
  // writes the end again nor fires a second time.
  transform.position = {0, 0, 0};
  EXPECT_EQ(fPassesUntilDone(), 1);
  EXPECT_EQ(transform.position, ZS_VECTOR3(0, 0, 0));
  EXPECT_EQ(finished, 1);
}

// Unlike the absolute move, this one already moves on its first tick. One second at 0.25 s a frame
// is four additions of 25 for an offset of 100, then the finishing pass. The sums may round, hence
// the tolerance.
TEST_F(BotMovers, MoveOnAddsItsOffsetAtAConstantRate) {
  struct Case {
    const char* what;
    float time, speed, dx, dy, delta;
    int movingTicks;
  };
  const Case cases[] = {
      {"time", 1, 0, 100, 0, 0.25f, 4},
      {"speed", 0, 50, 60, 80, 0.25f, 8},  // 100 px at 50 px/s
      {"neither: one second", 0, 0, 60, 80, 0.25f, 4},
      {"no length at a speed", 0, 50, 0, 0, 0.25f, 0},
      {"no length, frame delta 0", 0, 50, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fSetDelta(c.delta);
    finished = 0;
    ZS_TRANSFORM3 transform;
    transform.position = {10, 10, 3};
    // The two values of 99 must show up neither in z nor as extra passes.
    fStart(fCreateBotMoveOn(&transform, c.time, c.speed, c.dx, c.dy, 99, 99));
    EXPECT_EQ(fPassesUntilDone(), c.movingTicks + 1);
    EXPECT_NEAR(transform.position.x, 10 + c.dx, 1e-3);
    EXPECT_NEAR(transform.position.y, 10 + c.dy, 1e-3);
    EXPECT_EQ(transform.position.z, 3);
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(BotMovers, MoveOnComposesWithOtherMovesAndKeepsTheObjectDefaults) {
  ZS_TRANSFORM3 transform;
  auto* first = fStart(fCreateBotMoveOn(&transform, 1, 0, 100, 0, 0, 0));
  EXPECT_EQ(first->orderKey, 0);
  EXPECT_EQ(first->renderFilter, 1);
  // The message returns 0 and changes nothing: the move still runs its full second below.
  EXPECT_EQ(first->fHandleMessage(MSG_FINISH, 0, 0, 0, nullptr), 0);
  fStart(fCreateBotMoveOn(&transform, 1, 0, 0, -40, 0, 0));
  list.fUpdate();
  // Both bots add their own share to the same position in one pass. If either wrote an absolute
  // position, it would wipe out the other's step.
  EXPECT_EQ(transform.position, ZS_VECTOR3(25, -10, 0));
  fPassesUntilDone();
  EXPECT_EQ(transform.position, ZS_VECTOR3(100, -40, 0));
  EXPECT_EQ(finished, 2);
}

TEST_F(BotMovers, LoopGoesToBThenAThenBAndStopsOnlyWhenFinished) {
  ZS_TRANSFORM3 transform;
  transform.position = {50, 50, 0};
  auto* loop = fStart(fCreateBotMoveLoop(&transform, 0.5f, 0, 0, 0, 0, 100, 0, 0, 0));
  std::vector<ZS_VECTOR3> ends;
  for (int pass = 0; pass < 40 && ends.size() < 3; ++pass) {
    list.fUpdate();
    if (transform.position == ZS_VECTOR3(0, 0, 0) || transform.position == ZS_VECTOR3(100, 0, 0)) {
      // A leg's end can stay in place for more than one pass, so only a change of end is recorded.
      if (ends.empty() || ends.back() != transform.position) ends.push_back(transform.position);
    }
  }
  EXPECT_EQ(ends, (std::vector<ZS_VECTOR3>{{100, 0, 0}, {0, 0, 0}, {100, 0, 0}}));
  EXPECT_EQ(finished, 0);

  // The legs that ended so far fired nothing; only this message makes the loop finish, and the
  // next pass removes it without firing again.
  loop->fHandleMessage(MSG_FINISH, 0, 0, 0, nullptr);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(fPassesUntilDone(), 1);
  EXPECT_EQ(finished, 1);
}

TEST_F(BotMovers, LoopAheadRunsBetweenThePositionAndThePointAhead) {
  EXPECT_EQ(fCreateBotMoveLoopAhead(nullptr, 1, 0, 10, 0), nullptr);
  struct Case {
    float rotation;
    ZS_VECTOR3 ahead;
  };
  // At rotation 0 ahead means negative y, so 10 units from (5, 5) lead to (5, -5). A quarter turn
  // points along positive x, to (15, 5). The position's z of 7 is dropped at both ends.
  for (const Case& c : {Case{0, {5, -5, 0}}, Case{std::numbers::pi_v<float> / 2, {15, 5, 0}}}) {
    SCOPED_TRACE(c.rotation);
    ZS_TRANSFORM3 transform;
    transform.position = {5, 5, 7};
    transform.rotation.z = c.rotation;
    ZC_BOT_MOVE_LOOP* loop = fCreateBotMoveLoopAhead(&transform, 1, 0, 10, 0);
    EXPECT_EQ(loop->a, ZS_VECTOR3(5, 5, 0));
    EXPECT_NEAR(loop->b.x, c.ahead.x, 1e-5);
    EXPECT_NEAR(loop->b.y, c.ahead.y, 1e-5);
    EXPECT_EQ(loop->b.z, 0);
    EXPECT_EQ(loop->leg->end, loop->b);  // the first leg goes ahead
    // The loop was never put into the list, so the test has to free it.
    delete loop;
  }
}

}  // namespace
}  // namespace ZAN
