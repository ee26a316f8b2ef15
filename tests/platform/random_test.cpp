/*
 * Checks the shared random generator against fixed numbers and ranges. A ZC_RANDOM registers
 * itself in zcRANDOM when constructed, and each draw advances one 32-bit state that fGetSeed reads
 * back, so the tests can tell both what was drawn and how many steps it took. The expected values
 * start from seed 0, so a change to the step formula breaks them.
 */
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace ZAN {
namespace {

// The inner scope ends both generators before the last check, which expects zcRANDOM to be null
// again.
TEST(Random, SeedZeroGivesTheFixedSequenceAndPublishesItself) {
  {
    ZC_RANDOM random(0);
    EXPECT_EQ(zcRANDOM, &random);
    EXPECT_EQ(random.fNext(), 1013904223);
    EXPECT_EQ(random.fNextU(), 1196435762u);
    EXPECT_EQ(random.fNext(), 1372387049) << "low 31 bits of 3519870697";
    EXPECT_EQ(random.fNextU(), 2868466484u);

    ZC_RANDOM other(0);  // a second run draws the same
    EXPECT_EQ(zcRANDOM, &other);
    EXPECT_EQ(other.fNext(), 1013904223);
    random.fSetSeed(0);
    EXPECT_EQ(zcRANDOM, &other) << "reseeding does not republish";
    EXPECT_EQ(random.fNext(), 1013904223);
  }
  EXPECT_EQ(zcRANDOM, nullptr);
}

TEST(Random, FloatFromTheFirstStep) {
  ZC_RANDOM random(0);
  // The float uses the top 16 bits of the step: 1013904223 >> 16 = 15470, divided by 65535.
  EXPECT_FLOAT_EQ(random.fRandomFloat(0.0f, 1.0f), 15470.0f * (1.0f / 65535.0f));
  EXPECT_NEAR(random.fRandomFloat(0.0f, 1.0f), 0.28f, 0.01f);  // 1196435762 >> 16 = 18256
  for (int i = 0; i < 1000; ++i) {
    float value = random.fRandomFloat(-2.0f, 3.0f);
    ASSERT_GE(value, -2.0f);
    ASSERT_LE(value, 3.0f);
  }
  float wide = random.fRandomFloatWide();
  EXPECT_GE(wide, -10000.0f);
  EXPECT_LE(wide, 10000.0f);
}

TEST(Random, IntegerRanges) {
  ZC_RANDOM random(0);
  EXPECT_EQ(random.fRandomInt(3, 3), 3);
  EXPECT_EQ(random.fGetSeed(), 0u) << "equal bounds take no step";
  EXPECT_EQ(random.fRandomUIntRange(9, 9), 9u);
  EXPECT_EQ(random.fGetSeed(), 0u);

  // Separate loops: the low bits of the generator have short periods, so
  // interleaving draws of different kinds would pin some of them.
  std::set<int> up, down, bools;
  for (int i = 0; i < 200; ++i) up.insert(random.fRandomInt(0, 10));
  // Swapped bounds count upward from the first one by the distance between them: 5 plus 0, 1 or 2.
  for (int i = 0; i < 200; ++i) down.insert(random.fRandomInt(5, 2));
  for (int i = 0; i < 200; ++i) bools.insert(random.fRandomBool());
  for (int i = 0; i < 200; ++i) {
    uint32_t u = random.fRandomUIntRange(4000000000u, 4000000010u);
    ASSERT_GE(u, 4000000000u);
    ASSERT_LT(u, 4000000010u);
  }
  EXPECT_EQ(up, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(down, (std::set<int>{5, 6, 7}));
  EXPECT_EQ(bools, (std::set<int>{0, 1}));
  // Extreme bounds must not overflow.
  int extreme = random.fRandomInt(-2147483647 - 1, 2147483647);
  EXPECT_LT(extreme, 2147483647);
}

TEST(Random, PointDrawsXThenY) {
  ZC_RANDOM random(0);
  // The y range holds one value, 100, yet still costs a step, unlike equal bounds. x is 1013904223
  // % 1000 = 223.
  ZS_POINT point = random.fRandomPoint(0, 100, 1000, 101);
  EXPECT_EQ(point.x, 1013904223 % 1000);
  EXPECT_EQ(point.y, 100);
  EXPECT_EQ(random.fGetSeed(), 1196435762u) << "two steps, x first";
}

TEST(Random, DrawsFromSeveralThreadsLoseNoStep) {
  ZC_RANDOM shared(0), alone(0);
  constexpr int kThreads = 4, kDraws = 5000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < kDraws; ++i) shared.fNextU();
    });
  for (auto& thread : threads) thread.join();
  for (int i = 0; i < kThreads * kDraws; ++i) alone.fNextU();
  // Threads may interleave freely, since the state depends just on the number of steps, here
  // 20000. A lost update would leave shared behind alone.
  EXPECT_EQ(shared.fGetSeed(), alone.fGetSeed());
}

}  // namespace
}  // namespace ZAN
