#include "game/app/screen_bars.h"

#include <gtest/gtest.h>

namespace game {
namespace {

const ZAN::ZS_POINT kScreen{1024, 768};

struct BarCase {
  ZAN::ZS_POINT desktop;
  int kind;
  ZAN::ZS_POINT tile;
};

class ScreenBarsTest : public ::testing::TestWithParam<BarCase> {};

// The bars of common desktops; 800x700 would need a bar of negative height
// and a 0x0 desktop has no aspect at all.
TEST_P(ScreenBarsTest, KindAndTileSizeFollowTheDesktop) {
  const BarCase& bars = GetParam();
  const int kind = fChooseBarKind(bars.desktop, kScreen);
  EXPECT_EQ(kind, bars.kind);
  const ZAN::ZS_POINT tile = fBarTileSize(kind, bars.desktop, kScreen);
  EXPECT_EQ(tile.x, bars.tile.x);
  EXPECT_EQ(tile.y, bars.tile.y);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ScreenBarsTest,
                         ::testing::Values(BarCase{{1280, 720}, BARS_LEFT_RIGHT, {510, 768}},
                                           BarCase{{1280, 1024}, BARS_TOP_BOTTOM, {1024, 128}},
                                           BarCase{{1024, 768}, BARS_LEFT_RIGHT, {0, 768}},
                                           BarCase{{800, 700}, BARS_TOP_BOTTOM, {1024, 0}},
                                           BarCase{{0, 0}, BARS_NONE, {0, 0}},
                                           BarCase{{1280, 0}, BARS_NONE, {0, 0}}));

}  // namespace
}  // namespace game
