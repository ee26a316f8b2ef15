/*
 * Ties one transform to another through followers, rigid joints and distance joints, and checks
 * how each tie moves, ends and answers MSG_FINISH. A follower closes a share of its gap per tick,
 * a rigid joint keeps an offset, and a distance joint keeps a length but lets the direction
 * change. A duration of 0 means no end by time.
 */
#include "engine/bots/bot_followers.h"

#include <cmath>
#include <numbers>

#include "bots/bot_fixture.h"

namespace ZAN {
namespace {

using BotFollowers = test::BotTest;

// Angles run from 0 up to a full turn, so (0, -1) gives 3 pi / 2 and not -pi / 2. The zero vector,
// which has no direction, gives 0.
TEST(BotDirectionAngle, CoversTheFullTurn) {
  constexpr double pi = std::numbers::pi;
  struct Case {
    float x, y;
    double angle;
  };
  for (const Case& c : {Case{1, 0, 0}, Case{0, 1, pi / 2}, Case{-1, 0, pi}, Case{0, -1, 3 * pi / 2},
                        Case{1, -1, 7 * pi / 4}, Case{0, 0, 0}}) {
    EXPECT_NEAR(fDirectionAngle(c.x, c.y), c.angle, 1e-5) << c.x << " " << c.y;
  }
}

// Speed 2 times 0.25 s closes half the gap per tick: 64, 32, 16, 8, 4. Those four ticks use up the
// duration of 1 s, and a fifth finishes.
TEST_F(BotFollowers, FollowerHalvesItsGapEveryFrameAtSpeedTwo) {
  ZS_TRANSFORM3 follower, leader;
  leader.position = {64, -32, 16};
  fStart(fCreateBotFollow(&follower, &leader, 2, 1, false, 0));
  for (float gap : {32.0f, 16.0f, 8.0f, 4.0f}) {
    list.fUpdate();
    EXPECT_FLOAT_EQ(leader.position.x - follower.position.x, gap);
  }
  EXPECT_EQ(fPassesUntilDone(), 1);
  EXPECT_EQ(finished, 1);
}

TEST_F(BotFollowers, FollowerWithoutEndStopsOnTheTickAfterComingClose) {
  ZS_TRANSFORM3 follower, leader;
  leader.position = {8, 0, 0};
  // With duration 0, the true flag is what lets closeness end the follower.
  fStart(fCreateBotFollow(&follower, &leader, 2, 0, true, 0));
  // Gaps seen: 8, 4, 2, 1, 0.5 (close) -> the next tick finishes.
  EXPECT_EQ(fPassesUntilDone(), 6);
  EXPECT_EQ(finished, 1);
}

TEST_F(BotFollowers, AnimatorsWithoutEndIgnoreFinish) {
  // Both transforms stand at the origin, so the follower is close from the start; with its flag
  // false that does not end it either.
  ZS_TRANSFORM3 a, b;
  ZC_BASE* bots[] = {fCreateBotFollow(&a, &b, 1, 0, false, 0), fCreateBotDistanceJoint(&a, &b, 0, 0),
                     fCreateBotRigidJoint(&a, &b, 0, 0)};
  for (ZC_BASE* bot : bots) {
    fStart(bot)->fHandleMessage(MSG_FINISH, 0, 0, 0, nullptr);
  }
  for (int tick = 0; tick < 20; ++tick) list.fUpdate();
  EXPECT_EQ(list.objects.size(), 3u);
  EXPECT_EQ(finished, 0);
}

TEST_F(BotFollowers, FinishEndsAFollowerOrRigidJointWithADuration) {
  ZS_TRANSFORM3 a, b;
  ZC_BASE* bots[] = {fCreateBotFollow(&a, &b, 1, 5, false, 0), fCreateBotRigidJoint(&a, &b, 5, 0)};
  for (ZC_BASE* bot : bots) fStart(bot)->fHandleMessage(MSG_FINISH, 0, 0, 0, nullptr);
  // The records fire inside the message call, before any update. The next pass only removes the
  // animators and must not fire them again.
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(fPassesUntilDone(), 1);
  EXPECT_EQ(finished, 2);
}

TEST_F(BotFollowers, RigidJointCarriesAAndTakesItsOffsetDuringTheDelay) {
  ZS_TRANSFORM3 a, b;
  a.position = {10, 0, 1};
  fStart(fCreateBotRigidJoint(&a, &b, 1, 0.25f));
  a.position = {20, 5, 2};  // changed during the delay: a new offset
  list.fUpdate();
  b.position = {100, 100, 100};
  list.fUpdate();
  // The offset retaken during the delay is (20, 5, 2), and it is added to b on all three axes.
  EXPECT_EQ(a.position, ZS_VECTOR3(120, 105, 102));
  EXPECT_EQ(fPassesUntilDone(), 4);
  EXPECT_EQ(finished, 1);
}

TEST_F(BotFollowers, DistanceJointKeepsTheDistanceAndLetsATurn) {
  ZS_TRANSFORM3 a, b;
  a.position = {3, 4, 9};
  auto* joint = fStart(fCreateBotDistanceJoint(&a, &b, 0.5f, 0));
  // Unlike the other two kinds, a distance joint with a duration ignores the message and keeps
  // working until its 0.5 s are over.
  EXPECT_EQ(joint->fHandleMessage(MSG_FINISH, 0, 0, 0, nullptr), 0);
  list.fUpdate();
  EXPECT_NEAR(a.position.x, 3, 1e-5);
  EXPECT_NEAR(a.position.y, 4, 1e-5);
  // The length is measured in x and y only: (3, 4) gives 5, while counting the z of 9 would give
  // about 10.3.
  EXPECT_EQ(a.position.z, 0);
  a.position = {0, 1, 0};  // pulled in and turned: back out to distance 5 that way
  list.fUpdate();
  EXPECT_NEAR(a.position.x, 0, 1e-5);
  EXPECT_NEAR(a.position.y, 5, 1e-5);
  EXPECT_EQ(fPassesUntilDone(), 1);
  EXPECT_EQ(finished, 1);
}

TEST_F(BotFollowers, DistanceJointWithAOnBKeepsAOnB) {
  ZS_TRANSFORM3 a, b;
  a.position = b.position = {7, 7, 0};
  fStart(fCreateBotDistanceJoint(&a, &b, 0, 0));
  b.position = {9, 8, 0};
  list.fUpdate();
  // A kept distance of 0 puts a exactly on b, whatever direction it lay in.
  EXPECT_EQ(a.position, ZS_VECTOR3(9, 8, 0));
}

}  // namespace
}  // namespace ZAN
