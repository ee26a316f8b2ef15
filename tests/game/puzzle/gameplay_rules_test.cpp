#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/game.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/level_progress.h"
#include "game/app/pack_progress.h"
#include "game/app/trophy_list.h"
#include "game/puzzle/level_screen_fixture.h"

// The rules of claims, currency, hints, the win and the loss, on the
// shipped first pack with its settings (1 coin per filled cell, 5 per bonus
// cell, at most 4 progress hints) and the template profile (2 start hints,
// 3 errors allowed, 5 hearts).
namespace game::test {
namespace {

// p1_01:  .#.#.  #####  #####  .###.  ..#..   (16 filled cells)
// p1_02:  ..#..  .###.  #.#.#  ..#..  ..#..   (9 filled cells)
constexpr int kP1First = 0;
constexpr int kP1Second = 1;
constexpr int kPack1 = 0;

using GameplayRules = GG_LEVEL_SCREEN_TEST;

struct ClaimCase {
  const char* name;
  int row;
  int col;
  int mode;
  bool bonus;
  int currency;
  int errors;
};

TEST_F(GameplayRules, EachClaimPaysAndCountsByToolAndSolution) {
  const ClaimCase cases[] = {
      {"fill on filled", 1, 0, 1, false, 1, 0},
      {"fill on a bonus cell", 1, 0, 1, true, 6, 0},
      {"cross on filled pays one, no bonus", 1, 0, 0, true, 1, 1},
      {"fill on blank", 0, 0, 1, false, 0, 1},
      {"cross on blank", 0, 0, 0, false, 0, 0},
  };
  for (const ClaimCase& c : cases) {
    SCOPED_TRACE(c.name);
    fStartLevel(kP1First, kPack1);
    fFilledCells();
    level->fGetGrid().fGetCell(c.row, c.col)->fSetBonus(c.bonus);
    fClaim(c.row, c.col, c.mode);
    EXPECT_EQ(level->fGetResult().currencyEarned, c.currency);
    EXPECT_EQ(level->fGetResult().errors, c.errors);
    // An opened cell is never claimed again.
    fClaim(c.row, c.col, 1 - c.mode);
    EXPECT_EQ(level->fGetResult().currencyEarned, c.currency);
    EXPECT_EQ(level->fGetResult().errors, c.errors);
  }
}

TEST_F(GameplayRules, TheErrorThatReachesTheAllowedCountLosesOnce) {
  struct Case {
    int allowed;
    int errorsToLose;
  };
  // No "errors" item allows none: the first wrong claim loses.
  for (const Case& c : {Case{3, 3}, Case{1, 1}, Case{0, 1}}) {
    SCOPED_TRACE(c.allowed);
    fStartLevel(kP1First, kPack1);
    level->fSetErrorsAllowed(c.allowed);
    const std::vector<GG_GRID_POSITION> blanks = {{0, 0}, {0, 2}, {0, 4}, {3, 0}, {3, 4}};
    for (int i = 0; i < 5; ++i) {
      fClaim(blanks[i].row, blanks[i].col, 1);
      EXPECT_EQ(level->fIsLevelOver(), i + 1 >= c.errorsToLose) << i;
    }
  }
  // The heart went once per loss: three losses.
  EXPECT_EQ(player->fGetHearts().fGetCount(), 2);
  EXPECT_EQ(player->fGetStatistics().badLevel, 3u);
}

TEST_F(GameplayRules, ALineThatLosesAndCompletesThePictureIsALoss) {
  fStartLevel(kP1Second, kPack1);
  level->fSetErrorsAllowed(1);
  // Every filled cell but (2, 4) opened by claims on its own.
  for (GG_ELEMENT* cell : fFilledCells()) {
    if (cell->fGetRow() != 2 || cell->fGetCol() != 4) fClaim(cell->fGetRow(), cell->fGetCol(), 1);
  }
  ASSERT_FALSE(level->fIsLevelOver());
  // Row 2 from (2, 3), a blank, to (2, 4), the last filled cell.
  level->fGetGrid().fApplyLine(2, 3, 2, 4, 1);
  EXPECT_TRUE(level->fIsLevelOver());
  EXPECT_EQ(level->fGetGrid().fGetSolvedRatio(), 1.0f);
  EXPECT_EQ(player->fFindLevel(kPack1, kP1Second)->fGetStars(), 0);
  EXPECT_EQ(player->fGetStatistics().badLevel, 1u);
}

TEST_F(GameplayRules, ProgressHintsComeAtEachFifthInRealDivision) {
  // 16 filled cells: the ratio passes 0.2, 0.4, 0.6 and 0.8 at the 4th,
  // 7th, 10th and 13th, and never passes 5/5.
  fStartLevel(kP1First, kPack1, [](GG_PLAYER& p) { p.fSetItemCount("start_hint", 0); });
  std::vector<uint32_t> earned;
  for (GG_ELEMENT* cell : fFilledCells()) {
    fClaim(cell->fGetRow(), cell->fGetCol(), 1);
    earned.push_back(level->fGetResult().hintsEarned);
  }
  EXPECT_EQ(earned, (std::vector<uint32_t>{0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4}));
  EXPECT_EQ(level->fGetResult().hintsAvailable, 4u);
}

TEST_F(GameplayRules, ProgressHintsStopAtTheMostAvailable) {
  // Two start hints: only two more fit under the most of four.
  fStartLevel(kP1First, kPack1);
  for (GG_ELEMENT* cell : fFilledCells()) {
    if (level->fIsLevelOver()) break;
    fClaim(cell->fGetRow(), cell->fGetCol(), 1);
  }
  EXPECT_EQ(level->fGetResult().hintsEarned, 2u);
  EXPECT_EQ(level->fGetResult().hintsAvailable, 4u);
}

TEST_F(GameplayRules, AHintLocksInputUntilItLandsAndThenClaimsItsCell) {
  fStartLevel(kP1First, kPack1);
  level->fUseHint();
  EXPECT_TRUE(level->fIsInputLocked());
  EXPECT_EQ(level->fGetResult().hintsAvailable, 1u);
  EXPECT_EQ(level->fGetResult().hintsUsed, 1u);
  // The star is still on its way after a frame: nothing is claimed yet.
  fFrames(1);
  EXPECT_TRUE(level->fIsInputLocked());
  EXPECT_TRUE(level->fGetGrid().fGetOpenedFilledCells().empty());
  ASSERT_TRUE(fRunOutEffects());
  EXPECT_FALSE(level->fIsInputLocked());
  EXPECT_EQ(level->fGetGrid().fGetOpenedFilledCells().size(), 1u);
  EXPECT_EQ(level->fGetResult().currencyEarned, 1);
  EXPECT_EQ(player->fGetStatistics().hintUse, 1u);
  EXPECT_EQ(level->fGetEffectCount(), 0u);
}

TEST_F(GameplayRules, AHintWithoutATargetLeavesTheCounts) {
  fStartLevel(kP1First, kPack1);
  level->fGetGrid().fSetCellsBlocked(true);
  level->fUseHint();
  EXPECT_FALSE(level->fIsInputLocked());
  EXPECT_EQ(level->fGetResult().hintsAvailable, 2u);
  EXPECT_EQ(level->fGetResult().hintsUsed, 0u);
}

TEST_F(GameplayRules, TheLastCellByAHintWinsTheLevel) {
  fStartLevel(kP1First, kPack1);
  const std::vector<GG_ELEMENT*> filled = fFilledCells();
  for (size_t i = 0; i + 1 < filled.size(); ++i) fClaim(filled[i]->fGetRow(), filled[i]->fGetCol(), 1);
  level->fUseHint();
  ASSERT_TRUE(fRunOutEffects());
  EXPECT_TRUE(level->fIsLevelOver());
  EXPECT_EQ(fReadSaved()->fFindLevel(kPack1, kP1First)->fGetStars(), 3);
}

TEST_F(GameplayRules, BuyingRefillsHintsAndErrorsOnlyWhileALevelRuns) {
  fStartLevel(kP1First, kPack1, [](GG_PLAYER& p) { p.fSetItemCount("start_hint", 3); });
  level->fUseHint();
  ASSERT_TRUE(fRunOutEffects());
  ASSERT_EQ(level->fGetResult().hintsAvailable, 2u);
  EXPECT_FALSE(level->fCanRefillHints());
  level->fOnEvent("buy", "refill_hint");
  EXPECT_EQ(level->fGetResult().hintsAvailable, 5u);
  player->fSetItemCount("errors", 7);
  level->fOnEvent("buy", "errors");
  EXPECT_EQ(level->fGetErrorsAllowed(), 7);
  level->fOnEvent("sell", "refill_hint");
  level->fOnEvent("buy", "start_hint");
  EXPECT_EQ(level->fGetResult().hintsAvailable, 5u);
  level->fUnloadLevel();
  level->fOnEvent("buy", "refill_hint");
  EXPECT_EQ(level->fGetResult().hintsAvailable, 0u);
}

TEST_F(GameplayRules, TheRefillIsOfferedOnlyWithoutHintsAndWithStartHints) {
  struct Case {
    int startHints;
    int used;
    bool offered;
  };
  for (const Case& c : {Case{2, 2, true}, Case{2, 1, false}, Case{0, 0, false}}) {
    fStartLevel(kP1First, kPack1, [](GG_PLAYER& p) { p.fSetItemCount("start_hint", 2); });
    player->fSetItemCount("start_hint", c.startHints);
    for (int i = 0; i < c.used; ++i) {
      level->fUseHint();
      ASSERT_TRUE(fRunOutEffects());
    }
    EXPECT_EQ(level->fCanRefillHints(), c.offered) << c.startHints << " " << c.used;
  }
}

// Wins the first level with that many wrong claims first.
void fWin(GameplayRules& test, GG_GAMEPLAY& level, int errors) {
  const std::vector<GG_GRID_POSITION> blanks = {{0, 0}, {0, 2}, {0, 4}};
  for (int i = 0; i < errors; ++i) level.fGetGrid().fApplyLine(blanks[i].row, blanks[i].col, blanks[i].row, blanks[i].col, 1);
  test.fFrames(30);
  for (GG_ELEMENT* cell : level.fGetGrid().fGetFilledCells()) {
    level.fGetGrid().fApplyLine(cell->fGetRow(), cell->fGetCol(), cell->fGetRow(), cell->fGetCol(), 1);
  }
}

TEST_F(GameplayRules, AWinKeepsTheBestStarsAndTimeAndOpensTheNextLevel) {
  struct Case {
    int errors;
    int stars;
    uint32_t withoutError;
  };
  // 2 stars, raised to 3, never lowered again.
  const Case cases[] = {{1, 2, 0}, {0, 3, 1}, {2, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.errors);
    fStartLevel(kP1First, kPack1);
    fFilledCells();
    fWin(*this, *level, c.errors);
    ASSERT_TRUE(level->fIsLevelOver());
    GG_PLAYER* stored = fReadSaved();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->fFindLevel(kPack1, kP1First)->fGetStars(), c.stars);
    EXPECT_TRUE(stored->fFindLevel(kPack1, kP1Second)->fIsUnlocked());
    EXPECT_EQ(stored->fGetStatistics().withoutError, c.withoutError);
    EXPECT_EQ(stored->fGetStatistics().badLevel, 0u);
  }
  // Half a second of frames before the first claims of each run: the
  // shortest time is kept, and 0 never stands for one.
  const GG_PLAYER* stored = fReadSaved();
  EXPECT_GT(stored->fFindLevel(kPack1, kP1First)->fGetBestTime(), 0.4f);
  EXPECT_GT(stored->fGetStatistics().minLevelTime, 0.4f);
  EXPECT_LT(stored->fGetStatistics().minLevelTime, 0.6f);
  // 16 coins a win plus the wrong claims on blanks, which pay nothing, and
  // the bronze purse's 50 that the first coins won open.
  EXPECT_EQ(stored->fGetStatistics().score, 3u * 16u + 50u);
}

TEST_F(GameplayRules, AWinWithoutErrorsChecksTheRunTrophyAndPaysItsBonus) {
  fStartLevel(kP1First, kPack1, [](GG_PLAYER& p) {
    p.fGetStatistics().withoutError = 4;
    p.fGetStatistics().withoutErrorMax = 4;
  });
  fFilledCells();
  ASSERT_FALSE(fGetTrophyList()->fIsOpened("tr_without_error"));
  fWin(*this, *level, 0);
  EXPECT_TRUE(fGetTrophyList()->fIsOpened("tr_without_error"));
  const GG_PLAYER* stored = fReadSaved();
  EXPECT_EQ(stored->fGetStatistics().withoutErrorMax, 5u);
  // The level's coins, the trophy's bonus of 50 and the bronze purse's 50,
  // which the first coins won open.
  EXPECT_TRUE(fGetTrophyList()->fIsOpened("tr_bronze_coin"));
  EXPECT_EQ(stored->fGetStatistics().score, 16u + 50u + 50u);
}

// Each trophy of the win and of a landed hint, with a condition that holds
// only for the value its check must carry.
class GameplayTrophies : public GG_LEVEL_SCREEN_TEST {
 protected:
  void fPrepareTree() override {
    const auto trophy = [](const char* name, const char* type, const char* value, const char* comparison) {
      return std::string("<trophy name=\"") + name + "\" desc=\"" + name + "_desc\" bonus=\"10\"" +
             " image_open=\"data/share/image/gui tr_pack_1.png\" image_close=\"data/share/image/gui tr_closed.png\">" +
             "<condition value_type=\"" + type + "\" value=\"" + value + "\" operator=\"" + comparison +
             "\"/></trophy>";
    };
    std::string xml = "<trophies>";
    for (const char* name : {"tr_pack_0", "tr_pack_1", "tr_pack_2"}) xml += trophy(name, "float", "1.0", "&gt;=");
    // Below any time the level's own frames can give.
    xml += trophy("m_tr_time", "float", "0.3", "&lt;");
    for (const char* name : {"tr_stars_1", "tr_stars_2", "tr_stars_3"}) xml += trophy(name, "uint", "2", "==");
    xml += trophy("pc_tr_hint_use", "uint", "10", "==");
    fRepackGroup("data/share/main/other", "trophies.xml", {{"trophies.xml", xml + "</trophies>"}});
  }
};

struct TrophyCase {
  const char* name;
  void (*prepare)(GG_PLAYER& player);
  bool byHint;  // a hint lands; else the level is won without an error
  std::vector<const char*> opened;
};

TEST_F(GameplayTrophies, EachCheckCarriesItsValue) {
  const TrophyCase cases[] = {
      // The selection's silent check of a profile without a best time (0)
      // opens it; closed again, the win's check must bring the best time.
      {"the shortest time, not this one",
       [](GG_PLAYER& p) {
         p.fGetStatistics().minLevelTime = 0.25f;
         fGetTrophyList()->fResetAll();
       },
       false,
       {"m_tr_time"}},
      {"the pack's share names the pack by id + 1",
       [](GG_PLAYER& p) {
         const GG_PACK_PROGRESS* pack = p.fFindPack(kPack1);
         for (int32_t i = 1; i < pack->fGetLevelCount(); ++i) pack->fGetLevelAt(i)->fRaiseStars(1);
       },
       false,
       {"tr_pack_1"}},
      {"the three-star levels",
       [](GG_PLAYER& p) { p.fFindPack(kPack1)->fGetLevelAt(1)->fRaiseStars(3); },
       false,
       {"tr_stars_1", "tr_stars_2", "tr_stars_3"}},
      {"every hint used so far", [](GG_PLAYER& p) { p.fGetStatistics().hintUse = 9; }, true, {"pc_tr_hint_use"}},
  };
  const char* const all[] = {"tr_pack_0",  "tr_pack_1",  "tr_pack_2",  "m_tr_time",
                             "tr_stars_1", "tr_stars_2", "tr_stars_3", "pc_tr_hint_use"};
  std::vector<std::string> open;
  for (const TrophyCase& c : cases) {
    SCOPED_TRACE(c.name);
    fStartLevel(kP1First, kPack1, c.prepare);
    fFilledCells();
    if (c.byHint) {
      level->fUseHint();
      ASSERT_TRUE(fRunOutEffects());
    } else {
      fWin(*this, *level, 0);
      ASSERT_TRUE(level->fIsLevelOver());
    }
    open.insert(open.end(), c.opened.begin(), c.opened.end());
    for (const char* name : all) {
      const bool expected = std::find(open.begin(), open.end(), name) != open.end();
      EXPECT_EQ(fGetTrophyList()->fIsOpened(name), expected) << name;
    }
  }
}

TEST_F(GameplayRules, ALossSpendsAHeartAndEndsTheRuns) {
  fStartLevel(kP1First, kPack1, [](GG_PLAYER& p) {
    p.fGetStatistics().withoutError = 2;
    p.fGetStatistics().withoutHint = 2;
  });
  level->fSetErrorsAllowed(1);
  fClaim(0, 0, 1);
  ASSERT_TRUE(level->fIsLevelOver());
  const GG_PLAYER* stored = fReadSaved();
  EXPECT_EQ(stored->fGetHearts().fGetCount(), 4);
  EXPECT_EQ(player->fGetStatistics().withoutError, 0u);
  EXPECT_EQ(player->fGetStatistics().withoutHint, 0u);
  EXPECT_EQ(player->fGetStatistics().badLevelMax, 1u);
  // Currency reaches the balance only by a win.
  EXPECT_EQ(player->fGetStatistics().score, 0u);
}

}  // namespace
}  // namespace game::test
