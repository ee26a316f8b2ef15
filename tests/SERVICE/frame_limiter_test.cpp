/*
 * Tests how ZC_GAME::fFrame paces updates and draws against targetUps and targetFps, where 0 means
 * no limit. Time comes from a fake clock, so gaps and sleeps are exact. The limiter adds elapsed
 * time to a sum per rate, compares it with the slot of the next update or frame, and publishes the
 * measured rates when a sum reaches one second. Some tests set up that state for one or two
 * passes; others run many passes and look at the resulting rates.
 */
#include <gtest/gtest.h>

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "stand_in_services.h"

namespace ZAN {
namespace {

using test::zcSTAND_IN;

int gUpdates = 0, gDraws = 0;
// The draw callback is a plain function registered without a context, so it reaches the fixture's
// clock through this pointer, which SetUp renews for each test.
test::ZC_FAKE_CLOCK* gClock = nullptr;
int gDrawWorkMs = 0;
int fCountUpdate(void*) { return ++gUpdates; }
int fCountDraw(void*) {
  // Spending the draw's cost on the fake clock makes the next pass measure it as elapsed time.
  gClock->fAdvance(static_cast<uint32_t>(gDrawWorkMs));
  return ++gDraws;
}

class FrameLimiter : public testing::Test {
 protected:
  void SetUp() override {
    game = ZC_GAME::fGetGame();
    zcGAME = game;
    game->fStartUp("");
    gClock = &fixture.clock;
    gUpdates = gDraws = 0;
    gDrawWorkMs = 0;
    zcON_UPDATE = fCreateCallback(&fCountUpdate, nullptr, nullptr);
    zcON_DRAW = fCreateCallback(&fCountDraw, nullptr, nullptr);
    // The tests call fFrame directly instead of fRun, and fFrame refuses to work while running is
    // false.
    game->running = true;
  }
  void TearDown() override {
    // Shut down first, while the callbacks still exist, and only then free the slots this fixture
    // filled.
    game->fShutDown();
    for (ZS_CALLBACK** slot : {&zcON_UPDATE, &zcON_DRAW}) {
      delete *slot;
      *slot = nullptr;
    }
  }
  // The two timers last ticked gapMs ago (the frame timer frameGapMs ago).
  void fSetGaps(uint32_t gapMs, uint32_t frameGapMs) {
    // Moving lastMs back creates a gap without moving the clock: at a reading of 5000, a gap of 17
    // stores 4983, and the next tick measures 17 ms.
    game->ownTimer.lastMs = fixture.clock.fNow() - gapMs;
    zcAPP_TIMER->lastMs = fixture.clock.fNow() - frameGapMs;
  }

  test::ZC_APP_FIXTURE fixture;
  ZC_GAME* game = nullptr;
};

// One pass from a given state of both limiters.
TEST_F(FrameLimiter, OnePassTable) {
  struct Case {
    const char* name;
    int ups, fps;
    float updateAcc;
    int updateCount;
    float drawAcc;
    int drawCount;
    float lastDelta;  // zcFRAME_DELTA before the pass
    uint32_t gapMs;   // time since the previous pass (and frame timer tick)
    int begin;        // what the renderer's begin-frame answers
    // expected
    bool updated;
    std::vector<int> sleeps;
    bool drew;
    int updateCountAfter, drawCountAfter;
    int measuredUps, measuredFps;
    float drawAccAfter;
  };
  // At 60 per second, update number n is due when the sum reaches n/60 s. From an empty sum, a 5
  // ms gap leaves 16.67 - 5 = 11.67 ms, slept as 11. With one update done and a sum of 20 ms, a 10
  // ms gap leaves 33.33 - 30 = 3.33 ms, slept as 3. The fraction is dropped, which is why 0.67 ms
  // gives a sleep of 0.
  const Case cases[] = {
      {"no limits: every pass updates and draws, no sleep", 0, 0, 0, 0, 0, 0, 0, 5, RC_OK,
       true, {}, true, 1, 1, 7, 7, 0.005f},
      {"update due when its slot is reached", 60, 60, 0, 0, 0, 0, 0, 17, RC_OK,
       true, {}, true, 1, 1, 7, 7, 0.017f},
      {"early pass sleeps the rest of the slot and skips the update", 60, 60, 0, 0, 0.010f, 0, 0.010f, 5, RC_OK,
       false, {11}, false, 0, 0, 7, 7, 0.010f},
      {"the second slot of the second", 60, 60, 0.020f, 1, 0.020f, 1, 0.010f, 10, RC_OK,
       false, {3}, false, 1, 1, 7, 7, 0.020f},
      {"a gap under 1 ms sleeps 0", 60, 0, 0.016f, 0, 0, 0, 0, 0, RC_OK,
       false, {0}, true, 0, 1, 7, 7, 0.0f},
      {"a pass that only slept still draws when unlimited", 60, 0, 0, 0, 0, 0, 0.02f, 1, RC_OK,
       false, {15}, true, 0, 1, 7, 7, 0.0f},
      {"a frame not yet due is not drawn", 0, 60, 0, 0, 0, 0, 0, 10, RC_OK,
       true, {}, false, 1, 0, 7, 7, 0.010f},
      {"a failed begin-frame counts no frame and keeps the sum", 0, 60, 0, 0, 0, 0, 0, 20, RC_SKIPPED,
       true, {}, false, 1, 0, 7, 7, 0.020f},
      {"a full second publishes both measured rates", 60, 60, 0.99f, 59, 0.99f, 59, 0, 15, RC_OK,
       true, {}, true, 0, 0, 60, 60, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gUpdates = gDraws = 0;
    game->targetUps = c.ups;
    game->targetFps = c.fps;
    game->updateAccumulator = c.updateAcc;
    game->updateCount = c.updateCount;
    game->drawAccumulator = c.drawAcc;
    game->drawCount = c.drawCount;
    // A marker value: a rate that is still 7 after the pass was not published by it.
    game->measuredUps = game->measuredFps = 7;
    zcFRAME_DELTA = c.lastDelta;
    // Assigning replaces the whole list, so an answer left unused by a pass that drew nothing
    // cannot leak into the next case.
    zcSTAND_IN.beginResults = {c.begin};
    fixture.clock.fClearSleeps();
    fSetGaps(c.gapMs, c.gapMs);

    EXPECT_EQ(ZC_GAME::fFrame(nullptr), RC_OK);
    EXPECT_EQ(gUpdates, c.updated ? 1 : 0);
    EXPECT_EQ(fixture.clock.fSleeps(), c.sleeps);
    EXPECT_EQ(gDraws, c.drew ? 1 : 0);
    EXPECT_EQ(game->updateCount, c.updateCountAfter);
    EXPECT_EQ(game->drawCount, c.drawCountAfter);
    EXPECT_EQ(game->measuredUps, c.measuredUps);
    EXPECT_EQ(game->measuredFps, c.measuredFps);
    // A pass that skips its update adds no time to the draw sum: the early pass starts at 0.010
    // with an old delta of 0.010 and stays at 0.010, not 0.020. A full second sets the sum to 0,
    // so the 5 ms of 0.99 + 0.015 beyond 1 are dropped.
    EXPECT_NEAR(game->drawAccumulator, c.drawAccAfter, 1e-6f);
  }
}

TEST_F(FrameLimiter, FrameRefusedByTheDeviceIsDrawnInTheNextPass) {
  game->targetUps = 0;
  game->targetFps = 60;
  zcSTAND_IN.beginResults = {RC_FAIL, RC_OK};
  fSetGaps(20, 20);
  ZC_GAME::fFrame(nullptr);
  EXPECT_EQ(gDraws, 0);
  // No further time passes, but the 20 ms kept from the refused pass already exceed the 16.67 ms
  // slot.
  fSetGaps(0, 0);
  ZC_GAME::fFrame(nullptr);
  EXPECT_EQ(gDraws, 1) << "the sum still holds the refused frame's time";
  EXPECT_EQ(game->drawCount, 1);
}

TEST_F(FrameLimiter, FrameDeltaIsClampedByTheFrameTimer) {
  zcAPP_TIMER->maxDelta = 1.0f / 30.0f;
  game->targetUps = 0;
  fSetGaps(2000, 2000);
  ZC_GAME::fFrame(nullptr);
  EXPECT_FLOAT_EQ(zcFRAME_DELTA, 1.0f / 30.0f);
  EXPECT_EQ(zcAPP_TIMER->deltaMs, 33u);
  EXPECT_FLOAT_EQ(game->ownTimer.deltaSeconds, 2.0f) << "the limiter's own timer is never clamped";
  EXPECT_EQ(game->measuredUps, 1) << "a two-second pass fills the second at once";
}

// A simulated second and a bit on the fake clock: each pass costs 1 ms,
// each drawn frame 4 ms more, and sleeps move the clock.
TEST_F(FrameLimiter, OneSimulatedSecondKeepsBothRates) {
  struct Case {
    const char* name;
    int ups, fps;
    int minUpdates, maxUpdates, minDraws, maxDraws;
  };
  // The ranges follow from the costs. With unlimited updates, 60 frames use 60 * 4 = 240 ms, which
  // leaves about 760 passes of 1 ms and so about 760 updates, well inside 150 to 1000.
  const Case cases[] = {
      // Without vsync a pass that only slept must not count the last frame
      // again: 60 updates give 60 frames, not 120.
      {"60 updates, 60 frames", 60, 60, 59, 61, 59, 61},
      {"60 updates, frames unlimited", 60, 0, 59, 61, 59, 1000},
      {"updates unlimited, 60 frames", 0, 60, 150, 1000, 59, 61},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->fSetUpdateRate(c.ups);
    game->fSetFrameRate(c.fps);
    gUpdates = gDraws = 0;
    gDrawWorkMs = 4;
    fSetGaps(0, 0);
    const uint32_t start = fixture.clock.fNow();
    while (fixture.clock.fNow() - start < 1000) {
      fixture.clock.fAdvance(1);
      ZC_GAME::fFrame(nullptr);
    }
    // Counts are taken at the one-second mark. The loop below runs on for 100 ms because the
    // sixtieth slot falls right at that mark and the rates are published only once it has been
    // handled.
    const int updatesInASecond = gUpdates, drawsInASecond = gDraws;
    while (fixture.clock.fNow() - start < 1100) {
      fixture.clock.fAdvance(1);
      ZC_GAME::fFrame(nullptr);
    }
    EXPECT_GE(updatesInASecond, c.minUpdates);
    EXPECT_LE(updatesInASecond, c.maxUpdates);
    EXPECT_GE(drawsInASecond, c.minDraws);
    EXPECT_LE(drawsInASecond, c.maxDraws);
    if (c.ups) {
      EXPECT_EQ(game->measuredUps, c.ups) << "published once the second was full";
    }
    if (c.fps) {
      EXPECT_EQ(game->measuredFps, c.fps);
    }
  }
}

TEST_F(FrameLimiter, MeasuredRatesHoldBetweenSeconds) {
  game->fSetUpdateRate(60);
  game->fSetFrameRate(60);
  game->measuredUps = game->measuredFps = 0;
  std::vector<int> seenUps;
  fSetGaps(0, 0);
  const uint32_t start = fixture.clock.fNow();
  while (fixture.clock.fNow() - start < 2500) {
    fixture.clock.fAdvance(1);
    ZC_GAME::fFrame(nullptr);
    // Records changes only: the second full second publishes 60 again and adds nothing, while any
    // other value in between would show up as an extra entry.
    if (seenUps.empty() || seenUps.back() != game->measuredUps) seenUps.push_back(game->measuredUps);
  }
  EXPECT_EQ(seenUps, (std::vector<int>{0, 60})) << "changes only when a second is full";
}

}  // namespace
}  // namespace ZAN
