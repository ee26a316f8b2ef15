// Hearts on a clock the test sets.
#include <gtest/gtest.h>

#include "engine/platform/timer.h"
#include "players_fixture.h"

namespace game::test {
namespace {

// The time in seconds that fClock reports. It outlives a test, so each test sets it before its
// first spend or update.
int32_t gNow = 0;
int32_t fClock() { return gNow; }

class Hearts : public testing::Test {
 protected:
  // The setter hands back the clock it replaces; TearDown restores that one so that tests run
  // later do not read gNow.
  void SetUp() override { previous = fSetHeartsClock(fClock); }
  void TearDown() override { fSetHeartsClock(previous); }

  // A player with the maximum, count and period.
  static std::unique_ptr<GG_PLAYER> fPlayer(int maximum, int count, int period) {
    // The maximum is the count of the item 'health', apart from the hearts held, so a test can
    // raise it through fSetItemCount.
    return fPlayerFromXml("<p><playeritems><item name='health' count='" + std::to_string(maximum) +
                          "'/></playeritems><health count='" + std::to_string(count) + "' time_refill_heart='" +
                          std::to_string(period) + "'/></p>");
  }

  ZT_UNIX_CLOCK previous = nullptr;
};

TEST_F(Hearts, SpendTwiceThenRefillByTheClock) {
  auto player = fPlayer(5, 5, 600);
  GG_HEARTS& hearts = player->fGetHearts();
  gNow = 1000;
  ASSERT_TRUE(hearts.fSpend());
  ASSERT_TRUE(hearts.fSpend());
  EXPECT_EQ(hearts.fGetCount(), 3);
  // An entry is the start of one heart's period. The second spend queues behind the first, at 1000
  // + 600 = 1600, so the hearts come one after the other, at 1600 and 2200.
  EXPECT_EQ(hearts.fGetPending(), (std::deque<int32_t>{1000, 1600}));
  EXPECT_EQ(hearts.fGetCountdown(), 600.0);
  EXPECT_TRUE(hearts.fIsRefilling());

  gNow = 1700;
  EXPECT_TRUE(hearts.fUpdate());
  EXPECT_EQ(hearts.fGetCount(), 4);
  EXPECT_EQ(hearts.fGetPending(), std::deque<int32_t>{1600});
  EXPECT_EQ(hearts.fGetCountdown(), 500.0);

  gNow = 2200;
  // The result tells whether a heart is still pending, not whether one was added: this update adds
  // the last heart and returns false.
  EXPECT_FALSE(hearts.fUpdate());
  EXPECT_EQ(hearts.fGetCount(), 5);
  EXPECT_TRUE(hearts.fGetPending().empty());
  EXPECT_EQ(hearts.fGetCountdown(), 0.0);
  EXPECT_FALSE(hearts.fIsRefilling());
  EXPECT_FALSE(hearts.fAddHeart());
}

TEST_F(Hearts, SpendAtNoHeartChangesNothing) {
  auto player = fPlayer(5, 0, 600);
  gNow = 1000;
  EXPECT_FALSE(player->fGetHearts().fSpend());
  EXPECT_EQ(player->fGetHearts().fGetCount(), 0);
  EXPECT_TRUE(player->fGetHearts().fGetPending().empty());
}

// Away for three periods, or 50,000, or across the wrap of 32-bit time:
// the first update catches up.
TEST_F(Hearts, CatchUpAfterTimeAway) {
  struct ZS_CASE {
    const char* what;
    int maximum, spends;
    int32_t start;
    int64_t away;
  };
  const ZS_CASE cases[] = {
      {"three periods", 5, 3, 1000, 3 * 600},
      {"50,000 periods", 50000, 50000, 1000, int64_t(50000) * 600},
      {"across 2038", 5, 3, 0x7FFFFFF0, 3 * 600},
  };
  for (const ZS_CASE& c : cases) {
    SCOPED_TRACE(c.what);
    auto player = fPlayer(c.maximum, c.maximum, 600);
    GG_HEARTS& hearts = player->fGetHearts();
    gNow = c.start;
    for (int i = 0; i < c.spends; ++i) hearts.fSpend();
    EXPECT_EQ(hearts.fGetCount(), c.maximum - c.spends);
    // One second before the last heart is due: three spends at 1000 refill at 1600, 2200 and 2800,
    // so at 2799 two are back. The sum is unsigned because 0x7FFFFFF0 is 15 seconds below the
    // largest int32_t and signed overflow is undefined.
    gNow = static_cast<int32_t>(static_cast<uint32_t>(c.start) + static_cast<uint32_t>(c.away - 1));
    EXPECT_TRUE(hearts.fUpdate());
    EXPECT_EQ(hearts.fGetCount(), c.maximum - 1);
    EXPECT_EQ(hearts.fGetCountdown(), 1.0);
    gNow = static_cast<int32_t>(static_cast<uint32_t>(gNow) + 1);
    EXPECT_FALSE(hearts.fUpdate());
    EXPECT_EQ(hearts.fGetCount(), c.maximum);
  }
}

TEST_F(Hearts, ClockSetBackOnlyLengthensTheWait) {
  auto player = fPlayer(5, 5, 600);
  GG_HEARTS& hearts = player->fGetHearts();
  gNow = 100000;
  hearts.fSpend();
  gNow = 100000 - 3600;
  // True although no heart came: the entry stays at 100000, so the wait is 100000 + 600 - 96400 =
  // 4200 seconds.
  EXPECT_TRUE(hearts.fUpdate());
  EXPECT_EQ(hearts.fGetCount(), 4);
  EXPECT_EQ(hearts.fGetCountdown(), 4200.0);
}

// Below the maximum with nothing pending nothing refills, also after the
// maximum was raised; a spend then refills only to the count before it,
// and the countdown brings no heart after that.
TEST_F(Hearts, WaitingWithoutAClock) {
  auto player = fPlayer(5, 4, 600);
  GG_HEARTS& hearts = player->fGetHearts();
  gNow = 1000;
  EXPECT_FALSE(hearts.fUpdate());
  player->fSetItemCount("health", 7);
  EXPECT_FALSE(hearts.fUpdate());
  EXPECT_EQ(hearts.fGetCount(), 4);
  // The count drops to 3 with one entry at 1000, which is used up at 1600.
  hearts.fSpend();
  gNow = 1600;
  EXPECT_FALSE(hearts.fUpdate());
  EXPECT_EQ(hearts.fGetCount(), 4);
  EXPECT_EQ(hearts.fGetCountdown(), 0.0);
  ZAN::zcFRAME_DELTA = 1.0f / 30;
  for (int frame = 0; frame < 30 * 700; ++frame) player->fUpdate();
  EXPECT_EQ(hearts.fGetCount(), 4);
}

TEST_F(Hearts, TickRunsTheCountdownDownAndAddsTheHeart) {
  auto player = fPlayer(5, 5, 2);
  GG_HEARTS& hearts = player->fGetHearts();
  gNow = 1000;
  hearts.fSpend();
  ZAN::zcFRAME_DELTA = 0.5f;
  // Frames take their own time off the countdown while the clock stands still: 2 - 3 * 0.5 = 0.5.
  for (int frame = 0; frame < 3; ++frame) player->fUpdate();
  EXPECT_EQ(hearts.fGetCount(), 4);
  EXPECT_EQ(hearts.fGetCountdown(), 0.5);
  // The heart is due at 1000 + 2, so the clock must stand there when the fourth frame takes the
  // countdown to 0.
  gNow = 1002;
  player->fUpdate();
  EXPECT_EQ(hearts.fGetCount(), 5);
  EXPECT_FALSE(hearts.fIsRefilling());
}

}  // namespace
}  // namespace game::test
