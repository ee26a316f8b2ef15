#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/trophy_list.h"
#include "game/puzzle/level_screen_fixture.h"
#include "support/drawn_quads.h"

// The level's flights on the shipped effects file, a frame at a time: the
// bonus coin from its cell to the counter and its amount, the hint's star
// to its cell, and what a restart, an unload or another level leaves of
// them. Pack 1 pays 1 coin per filled cell and 5 per bonus cell.
namespace game::test {
namespace {

using ZAN::test::fQuads;
using ZAN::test::ZS_QUAD;

constexpr int kP1First = 0;
constexpr int kP1Second = 1;
constexpr int kPack1 = 0;
constexpr int kBonus = 5;
// The shipped coin: 8 frames at 16 a second wait at the cell, then it flies
// to the counter; its amount starts below the counter and drifts up.
constexpr float kCoinWaitFrames = 30;
const ZAN::ZS_VECTOR2 kCounterPlace{966, 30};
const ZAN::ZS_VECTOR2 kAmountStart{966, 64};
constexpr float kAmountRise = 24;
constexpr uint32_t kHidden = 0x00FFFFFFu;

class GameplayEffects : public GG_LEVEL_SCREEN_TEST {
 protected:
  int32_t fCounter() { return level->fGetAmbient().fGetCounter().fGetAmount(); }
  // One bonus cell, the others cleared, claimed by a fill.
  GG_EFFECT_BONUS& fClaimBonus(int row, int col) {
    fFilledCells();
    level->fGetGrid().fGetCell(row, col)->fSetBonus(true);
    fClaim(row, col, 1);
    EXPECT_FALSE(level->fGetFlyingCoins().empty());
    return *level->fGetFlyingCoins().back();
  }
  // The quads drawn in one frame.
  std::vector<ZS_QUAD> fDrawnInAFrame() {
    std::vector<ZS_QUAD> quads;
    for (const auto& drawn : fDrawnQuadsInAFrame()) quads.push_back(drawn.second);
    return quads;
  }
};

TEST_F(GameplayEffects, TheShippedFlightsFindTheirArtAndFont) {
  fStartLevel(kP1First, kPack1);
  EXPECT_TRUE(level->fGetHintSprite().fHasTexture());
  EXPECT_TRUE(level->fGetHintFinishParticles().fHasTexture());
  EXPECT_TRUE(level->fGetHintFollowParticles().fHasTexture());
  const GG_EFFECT_BONUS& coin = fClaimBonus(1, 0);
  EXPECT_TRUE(coin.fGetCoin().fHasTexture());
  EXPECT_TRUE(coin.fGetTrail().fHasTexture());
  EXPECT_TRUE(coin.fHasFont());
  // Invisible until the first hint.
  EXPECT_EQ(level->fGetHintSprite().fGetColor(), kHidden);
}

TEST_F(GameplayEffects, ACoinWaitsAtItsCellFliesToTheCounterAndBecomesItsAmount) {
  fStartLevel(kP1First, kPack1);
  const GG_ELEMENT* cell = level->fGetGrid().fGetCell(1, 0);
  GG_EFFECT_BONUS& coin = fClaimBonus(1, 0);
  const ZAN::ZS_TRANSFORM3& place = *coin.fGetCoin().fGetTransform();
  // The bonus is earned at the claim and shown when the coin arrives.
  EXPECT_EQ(level->fGetResult().currencyEarned, 1 + kBonus);
  EXPECT_EQ(fCounter(), 1);

  fFrames(kCoinWaitFrames - 1);
  EXPECT_FLOAT_EQ(place.position.x, cell->fGetCentreX());
  EXPECT_FLOAT_EQ(place.position.y, cell->fGetCentreY());
  EXPECT_FALSE(coin.fGetTrail().emitter.emitting);
  fFrames(2);
  EXPECT_TRUE(coin.fGetTrail().emitter.emitting);

  int frames = 0;
  while (!coin.fIsTextShown() && frames < 600) {
    ASSERT_EQ(fCounter(), 1) << frames;
    fFrame();
    ++frames;
  }
  ASSERT_TRUE(coin.fIsTextShown());
  EXPECT_GT(frames, 10);
  EXPECT_FLOAT_EQ(place.position.x, kCounterPlace.x);
  EXPECT_FLOAT_EQ(place.position.y, kCounterPlace.y);
  EXPECT_EQ(fCounter(), 1 + kBonus);
  EXPECT_EQ(coin.fGetText(), L"+5");
  EXPECT_FLOAT_EQ(coin.fGetTextTransform().position.x, kAmountStart.x);
  EXPECT_FLOAT_EQ(coin.fGetTextTransform().position.y, kAmountStart.y);

  // Halfway through its second the amount has risen half its way and is
  // half faded; its two glyphs are drawn there in that colour.
  fFrames(29);
  const std::vector<ZS_QUAD> quads = fDrawnInAFrame();
  const float y = coin.fGetTextTransform().position.y;
  EXPECT_NEAR(y, kAmountStart.y - kAmountRise / 2, 1.0f);
  const uint32_t color = *coin.fGetTextColor();
  EXPECT_NEAR(static_cast<int>(color >> 24), 128, 8);
  std::vector<ZS_QUAD> glyphs;
  for (const ZS_QUAD& quad : quads) {
    if (quad.color == color) glyphs.push_back(quad);
  }
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_LT(glyphs[0].x, kAmountStart.x);
  EXPECT_GT(glyphs[1].x, kAmountStart.x);
  for (const ZS_QUAD& glyph : glyphs) EXPECT_NEAR(glyph.y, y, glyph.height / 2 + 2);

  ASSERT_TRUE(fRunOutEffects());
  EXPECT_TRUE(level->fGetFlyingCoins().empty());
  EXPECT_EQ(fCounter(), 1 + kBonus);
}

TEST_F(GameplayEffects, TwoCoinsOfTheWinningLineEachPayOnArrivalAndHoldTheFinishWindowBack) {
  // A player who has won coins before: no first-coins trophy pops up and
  // pauses the level while the coins fly.
  fStartLevel(kP1First, kPack1, [](GG_PLAYER& player) {
    player.fGetStatistics().fAddScore(1);
    gTrophyEvent earned;
    earned.uint_value = player.fGetStatistics().maxScore;
    fGetTrophyList()->fCheckTrophy("tr_bronze_coin", earned);
  });
  const std::vector<GG_ELEMENT*> filled = fFilledCells();
  for (GG_ELEMENT* cell : filled) {
    if (cell->fGetRow() != 1) fClaim(cell->fGetRow(), cell->fGetCol(), 1);
  }
  level->fGetGrid().fGetCell(1, 0)->fSetBonus(true);
  level->fGetGrid().fGetCell(1, 4)->fSetBonus(true);
  level->fGetGrid().fApplyLine(1, 0, 1, 4, 1);
  ASSERT_TRUE(level->fIsLevelOver());
  ASSERT_EQ(level->fGetFlyingCoins().size(), 2u);
  const int32_t cells = static_cast<int32_t>(filled.size());
  EXPECT_EQ(fCounter(), cells);

  std::vector<int32_t> counts;
  int frames = 0;
  while (level->fGetEffectCount() != 0 && frames < 1200) {
    EXPECT_FALSE(fGetWindowManager()->fIsOpen("GP_Finish")) << frames;
    if (counts.empty() || counts.back() != fCounter()) counts.push_back(fCounter());
    fFrame();
    ++frames;
  }
  ASSERT_EQ(level->fGetEffectCount(), 0u);
  EXPECT_TRUE(level->fGetFlyingCoins().empty());
  // The nearer coin first, then the other: one bonus each.
  EXPECT_EQ(counts, (std::vector<int32_t>{cells, cells + kBonus, cells + 2 * kBonus}));
  // The finish window asks again every 0.12 s.
  for (int i = 0; i < 20 && !fGetWindowManager()->fIsOpen("GP_Finish"); ++i) fFrame();
  EXPECT_TRUE(fGetWindowManager()->fIsOpen("GP_Finish"));
}

TEST_F(GameplayEffects, TheHintClaimsItsCellOnlyWhenTheStarArrivesThere) {
  fStartLevel(kP1First, kPack1);
  fFilledCells();
  level->fUseHint();
  ASSERT_EQ(level->fGetEffectCount(), 1u);
  const ZAN::G_ANIMATION& star = level->fGetHintSprite();
  EXPECT_TRUE(star.playing);
  EXPECT_EQ(star.fGetColor(), 0xFFFFFFFFu);
  EXPECT_TRUE(level->fGetHintFollowParticles().emitter.emitting);
  const ZAN::ZS_VECTOR3 start = star.fGetTransform()->position;

  int frames = 0;
  while (level->fGetGrid().fGetOpenedFilledCells().empty() && frames < 600) {
    fFrame();
    ++frames;
  }
  ASSERT_EQ(level->fGetGrid().fGetOpenedFilledCells().size(), 1u);
  const GG_ELEMENT* target = level->fGetGrid().fGetOpenedFilledCells()[0];
  // From the hint button to the cell, about 650 px a second along the chord.
  const ZAN::ZS_VECTOR2 chord = target->fGetCentre() - ZAN::ZS_VECTOR2(start.x, start.y);
  EXPECT_NEAR(frames, chord.fLength() / 650.0f * 60.0f, 2.0f);
  EXPECT_NEAR(star.fGetTransform()->position.x, target->fGetCentreX(), 12.0f);
  EXPECT_NEAR(star.fGetTransform()->position.y, target->fGetCentreY(), 12.0f);
  EXPECT_FALSE(level->fIsInputLocked());
  EXPECT_EQ(star.fGetColor(), kHidden);
  EXPECT_FALSE(level->fGetHintFollowParticles().emitter.emitting);
  EXPECT_TRUE(level->fGetHintFinishParticles().emitter.emitting);

  // The next hint starts where the first did.
  ASSERT_TRUE(fRunOutEffects());
  level->fUseHint();
  EXPECT_EQ(star.fGetTransform()->position, start);
}

struct ClearingCase {
  const char* name;
  std::function<void(GameplayEffects&, GG_GAMEPLAY&)> leave;
  bool active;
};

TEST_F(GameplayEffects, RestartUnloadAndTheNextLevelEndEveryFlight) {
  const ClearingCase cases[] = {
      {"restart", [](GameplayEffects&, GG_GAMEPLAY& l) { l.fRestart(); }, true},
      {"unload", [](GameplayEffects&, GG_GAMEPLAY& l) { l.fUnloadLevel(); }, false},
      {"next level", [](GameplayEffects& t, GG_GAMEPLAY&) { t.fStartLevel(kP1Second, kPack1); }, true},
  };
  for (const ClearingCase& c : cases) {
    SCOPED_TRACE(c.name);
    fStartLevel(kP1First, kPack1);
    // The coin on its way to the counter, the star on its way to a cell.
    fClaimBonus(1, 0);
    fFrames(kCoinWaitFrames + 2);
    level->fUseHint();
    fFrames(5);
    ASSERT_EQ(level->fGetEffectCount(), 2u);
    ASSERT_TRUE(level->fGetFlyingCoins()[0]->fGetTrail().emitter.emitting);

    c.leave(*this, *level);
    EXPECT_EQ(level->active, c.active);
    EXPECT_EQ(level->fGetEffectCount(), 0u);
    EXPECT_TRUE(level->fGetFlyingCoins().empty());
    EXPECT_FALSE(level->fGetHintSprite().playing);
    EXPECT_EQ(level->fGetHintSprite().fGetColor(), kHidden);
    for (const ZAN::G_PARTICLES* sparks : {&level->fGetHintFinishParticles(), &level->fGetHintFollowParticles()}) {
      EXPECT_FALSE(sparks->emitter.emitting);
      EXPECT_EQ(sparks->emitter.count, 0);
    }
    // No late coin pays into the new counter, no late star claims a cell.
    fFrames(240);
    EXPECT_EQ(fCounter(), 0);
    EXPECT_TRUE(level->fGetGrid().fGetOpenedFilledCells().empty());
    if (c.active) {
      EXPECT_FALSE(level->fIsInputLocked());
    }
  }
}

// The shipped effects file with both flights' speeds at 0 and a coin
// animation of no frame rate.
class GameplayEffectsAtNoSpeed : public GameplayEffects {
 protected:
  void fPrepareTree() override {
    fRepackChanged("data/share/main/GameProcess", "effects.xml",
                   {{R"(speed="650")", R"(speed="0")"},
                    {R"(speed="600")", R"(speed="0")"},
                    {R"(frames="8" fps="16")", R"(frames="8" fps="0")"}});
  }
};

TEST_F(GameplayEffectsAtNoSpeed, EachFlightTakesOneSecondAndTheCoinDoesNotWait) {
  fStartLevel(kP1First, kPack1);
  GG_EFFECT_BONUS& coin = fClaimBonus(1, 0);
  level->fUseHint();
  fFrame();
  EXPECT_TRUE(coin.fGetTrail().emitter.emitting);
  // The amount shows for a second after the arrival: the coin lives that long.
  int hintFrames = 0;
  int coinFrames = 0;
  for (int frame = 2; frame <= 90; ++frame) {
    fFrame();
    if (hintFrames == 0 && level->fGetGrid().fGetOpenedFilledCells().size() == 2) hintFrames = frame;
    if (coinFrames == 0 && coin.fIsTextShown()) coinFrames = frame;
  }
  EXPECT_NEAR(hintFrames, 60, 2);
  EXPECT_NEAR(coinFrames, 60, 2);
}

}  // namespace
}  // namespace game::test
