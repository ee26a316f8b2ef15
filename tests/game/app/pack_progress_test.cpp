// Pack and level progress: stars, best times, the solved share, unlocking.
#include <gtest/gtest.h>

#include <map>

#include "game/app/pack_lookup.h"
#include "players_fixture.h"

namespace game::test {
namespace {

// Answers the star lookup from a map, so a test can set what each pack asks for without loading a
// pack list.
class ZC_STARS_TO_PASS : public GG_PACK_LOOKUP {
 public:
  explicit ZC_STARS_TO_PASS(std::map<int, int> stars) : stars(std::move(stars)) {}
  bool fFindStarsToPass(int packId, int& value) const override {
    const auto found = stars.find(packId);
    // An unknown pack returns false and leaves value as it was.
    if (found == stars.end()) return false;
    value = found->second;
    return true;
  }

 private:
  std::map<int, int> stars;
};

TEST(LevelProgress, RaiseStarsAndBestTime) {
  GG_LEVEL_PROGRESS level(0);
  level.fRaiseStars(1);
  level.fRaiseStars(3);
  level.fRaiseStars(2);
  EXPECT_EQ(level.fGetStars(), 3);
  // Pairs of an offered time and the best after it. The first offer is taken since no time is set
  // yet; after that only a shorter one replaces it, so 55 leaves 40 in place.
  const float offers[][2] = {{40, 40}, {55, 40}, {30, 30}, {30, 30}};
  for (const auto& [offer, best] : offers) {
    level.fUpdateBestTime(offer);
    EXPECT_EQ(level.fGetBestTime(), best) << offer;
  }
}

TEST(PackProgress, StarsRatioAndEmptyPack) {
  auto player = fPlayerFromXml(
      "<p><packs><pack id='0'><l id='0' stars='3'/><l id='1' stars='1'/><l id='2' stars='2'/><l id='3'/></pack>"
      "<pack id='1'/></packs></p>");
  GG_PACK_PROGRESS* pack = player->fFindPack(0);
  EXPECT_EQ(pack->fGetStars(), 6);
  // The share of levels with at least one star, 3 of 4, and not the share of stars, which would be
  // 6 of 12.
  EXPECT_FLOAT_EQ(pack->fGetSolvedRatio(), 0.75f);
  EXPECT_TRUE(pack->fIsLastLevel(pack->fGetLevelAt(3)));
  EXPECT_FALSE(pack->fIsLastLevel(pack->fGetLevelAt(2)));
  EXPECT_EQ(pack->fGetLevelAt(4), nullptr);
  EXPECT_EQ(pack->fGetLevelAt(-1), nullptr);

  GG_PACK_PROGRESS* empty = player->fFindPack(1);
  ASSERT_NE(empty, nullptr);
  // No levels gives 0 instead of a division by zero.
  EXPECT_EQ(empty->fGetSolvedRatio(), 0.0f);
  EXPECT_FALSE(empty->fIsLastLevel(nullptr));
  empty->fUnlockFirstLevel();
  // 100 stars against 0 asked for meets the rule, yet there is no level to unlock.
  empty->fApplyStarRule(100, ZC_STARS_TO_PASS(std::map<int, int>{{1, 0}}));
  EXPECT_FALSE(empty->fHasUnlockedLevel());
}

TEST(PackProgress, StarsAreEightBits) {
  std::string levels;
  for (int i = 0; i < 86; ++i) levels += "<l id='" + std::to_string(i) + "' stars='3'/>";
  auto player = fPlayerFromXml("<p><packs><pack id='0'>" + levels + "</pack></packs></p>");
  // 86 * 3 = 258 wraps to 2. With three stars a level, 85 levels (255 stars) are the most that
  // fit.
  EXPECT_EQ(player->fFindPack(0)->fGetStars(), (86 * 3) % 256);
}

// Three packs of three levels; packs 1 and 2 ask for 4 and 6 stars.
const char kPacks[] =
    "<p><packs><pack id='0'><l id='0' lock='0'/><l id='1'/><l id='2'/></pack>"
    "<pack id='1'><l id='100'/><l id='101'/><l id='102'/></pack>"
    "<pack id='2'><l id='200' lock='0'/><l id='201'/><l id='202'/></pack></packs></p>";

TEST(PackProgress, UnlockAfterWin) {
  const ZC_STARS_TO_PASS lookup(std::map<int, int>{{0, 0}, {1, 4}, {2, 6}});
  struct ZS_CASE {
    const char* what;
    bool packLogicStars;
    int32_t wonLevel;  // in pack 0, raised to 3 stars
    int32_t starsBefore;  // on level 200
    bool level1, pack1, pack2;  // unlocked after the win
  };
  // Level 200 starts unlocked in kPacks, so without the star rule pack 2 is open whatever is won.
  // With it, the stars of all packs are added up: 3 is below both 4 and 6, while 3 + 3 = 6 is
  // enough for both. The rule can therefore lock a pack again as well as open it.
  const ZS_CASE cases[] = {
      {"the next level opens", false, 0, 0, true, false, true},
      {"the last level opens the next pack", false, 2, 0, false, true, true},
      {"by stars: too few keep pack 1 shut and shut pack 2 again", true, 0, 0, true, false, false},
      {"by stars: enough open both", true, 0, 3, true, true, true},
  };
  for (const ZS_CASE& c : cases) {
    SCOPED_TRACE(c.what);
    auto player = fPlayerFromXml(kPacks);
    player->fFindLevel(2, 200)->fRaiseStars(c.starsBefore);
    GG_PACK_PROGRESS& pack = *player->fFindPack(0);
    GG_LEVEL_PROGRESS& won = *pack.fFindLevel(c.wonLevel);
    // The stars go in before the unlocking, which counts them: in the last case pack 2 needs these
    // 3 to reach 6.
    won.fRaiseStars(3);
    player->fUnlockAfterWin(pack, won, c.packLogicStars, lookup);
    EXPECT_EQ(player->fFindLevel(0, 1)->fIsUnlocked(), c.level1);
    EXPECT_EQ(player->fHasUnlockedLevel(1), c.pack1);
    EXPECT_EQ(player->fHasUnlockedLevel(2), c.pack2);
  }
}

TEST(PackProgress, MissingNextLevelOrPackUnlocksNothing) {
  // The ids have a gap. Winning level 0 does not open level 5, though it is next in order, because
  // no level has the id 1. Level 6 is the last, and there is no pack 1 to open after it.
  auto player = fPlayerFromXml("<p><packs><pack id='0'><l id='0' lock='0'/><l id='5'/><l id='6'/></pack></packs></p>");
  GG_PACK_PROGRESS& pack = *player->fFindPack(0);
  player->fUnlockAfterWin(pack, *pack.fFindLevel(0), false, ZC_STARS_TO_PASS(std::map<int, int>{}));
  player->fUnlockAfterWin(pack, *pack.fFindLevel(6), false, ZC_STARS_TO_PASS(std::map<int, int>{}));
  player->fUnlockAfterWin(pack, *pack.fFindLevel(6), true, ZC_STARS_TO_PASS(std::map<int, int>{}));
  EXPECT_FALSE(pack.fFindLevel(5)->fIsUnlocked());
  EXPECT_FALSE(pack.fFindLevel(6)->fIsUnlocked());
}

TEST(Statistics, ScoreAndItsText) {
  GG_STATISTICS statistics;
  statistics.score = 10;
  statistics.maxScore = 12;
  statistics.fAddScore(5);
  EXPECT_EQ(statistics.score, 15u);
  EXPECT_EQ(statistics.maxScore, 15u);
  // The maximum follows the score up through fAddScore, from 12 to 15, and stays when the score
  // falls.
  statistics.score -= 7;
  EXPECT_EQ(statistics.maxScore, 15u);
  // The text holds at most six characters and keeps the leading digits, so 1234567 reads 123456.
  const std::pair<uint32_t, const wchar_t*> texts[] = {{0, L"0"}, {999999, L"999999"}, {1234567, L"123456"}};
  for (const auto& [score, text] : texts) {
    statistics.score = score;
    EXPECT_EQ(statistics.fGetScoreText(), text);
  }
}

}  // namespace
}  // namespace game::test
