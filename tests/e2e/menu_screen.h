#pragma once

#include <cstdint>

#include "support/window_driver.h"

// What the game's title and menus draw where: boxes and points of the
// logical screen read from their window files, colours as the art draws
// them. The tests that drive the real game tell its screens apart by these.
namespace ZAN::test {

// The menu bar, a button's face, the padlock of a closed pack, the newest
// level's tile, the black of a fade.
inline constexpr uint32_t kBarColor = 0x173F47;
inline constexpr uint32_t kButtonColor = 0x2A9D8F;
inline constexpr uint32_t kPadlockColor = 0xE9B949;
inline constexpr uint32_t kNewestTileColor = 0xFBE3B0;
inline constexpr uint32_t kBlack = 0x000000;

inline constexpr ZS_LOGICAL_BOX kScreen = {0, 0, 1024, 768};
inline constexpr ZS_LOGICAL_BOX kBar = {0, 700, 1024, 768};
// The bar's last rows, below the note a level's tutorial may open with,
// whose border is near the bar's colour.
inline constexpr ZS_LOGICAL_BOX kBarFoot = {0, 756, 1024, 768};
// The title's Play button, and the second pack's padlock.
inline constexpr ZS_LOGICAL_BOX kPlay = {452, 460, 572, 488};
inline constexpr ZS_LOGICAL_BOX kPackOneLock = {480, 340, 544, 420};

// The title's Play; the bar's buttons; the first pack tiles; the first row
// of level tiles; yes and no of a question.
inline constexpr int kPlayX = 512, kPlayY = 474;
inline constexpr int kBarY = 726, kPacksX = 92, kTrophiesX = 260, kHowToPlayX = 428, kOptionsX = 596, kShopX = 764,
                     kBackX = 932;
inline constexpr int kPackY = 380, kPackZeroX = 196, kPackOneX = 512;
inline constexpr int kLevelY = 277, kLevelOneX = 284, kLevelTwoX = 512, kLevelThreeX = 740;
inline constexpr int kAnswerY = 444, kYesX = 402, kNoX = 622;

}  // namespace ZAN::test
