// The game's profile read from its XML form, and its copies.
#include <gtest/gtest.h>

#include "players_fixture.h"

namespace game::test {
namespace {

// Each row pairs a small XML profile with the checks for it. A failed ASSERT leaves only its own
// check function, so later rows still run, and SCOPED_TRACE names the row in the failure.
TEST(GamePlayer, TemplateReading) {
  struct ZS_CASE {
    const char* what;
    const char* xml;
    void (*check)(const GG_PLAYER&);
  };
  const ZS_CASE cases[] = {
      {"missing volumes and flags read 0 and false", "<p name='x'/>",
       [](const GG_PLAYER& p) {
         EXPECT_EQ(p.fGetSoundVolume(), 0.0f);
         EXPECT_EQ(p.fGetMusicVolume(), 0.0f);
         EXPECT_FALSE(p.fGetGameCursor());
         EXPECT_EQ(p.fGetName(), L"x");
       }},
      {"items from the first item on; a later key replaces",
       "<p><playeritems><other name='a' count='9'/><item name='a' count='1'/><x name='b' count='2'/>"
       "<item name='a' count='3'/></playeritems></p>",
       [](const GG_PLAYER& p) {
         // The later entry for "a" replaces the earlier one: 3, not 1 + 3. The x element after the
         // first item counts like an item.
         EXPECT_EQ(p.fGetItemCount("a"), 3);
         EXPECT_EQ(p.fGetItemCount("b"), 2);
       }},
      {"a pack with a level without id is dropped whole",
       "<p><packs><pack id='0'><level id='0'/></pack><pack id='1'><level id='100'/><level id='101'/><level/>"
       "</pack><pack id='2'><level id='200' lock='0'/></pack><pack><level id='300'/></pack></packs></p>",
       [](const GG_PLAYER& p) {
         // Pack 1 has two good levels before the one without an id, yet none of it is kept. The
         // pack without an id is not found under -1 either. Level 200 is unlocked by its lock='0',
         // while level 0 has no lock attribute and reads as locked.
         EXPECT_NE(p.fFindPack(0), nullptr);
         EXPECT_EQ(p.fFindPack(1), nullptr);
         EXPECT_EQ(p.fFindPack(-1), nullptr);
         ASSERT_NE(p.fFindLevel(2, 200), nullptr);
         EXPECT_TRUE(p.fFindLevel(2, 200)->fIsUnlocked());
         EXPECT_FALSE(p.fFindLevel(0, 0)->fIsUnlocked());
         EXPECT_TRUE(p.fHasUnlockedLevel(2));
         EXPECT_FALSE(p.fHasUnlockedLevel(0));
       }},
      {"levels take their position as index, whatever their element name",
       "<p><packs><x id='5'><a id='50' stars='2'/><b id='51' stars='3' best_time='9.5' file='f.xml'/></x></packs></p>",
       [](const GG_PLAYER& p) {
         const GG_LEVEL_PROGRESS* second = p.fFindLevel(5, 51);
         ASSERT_NE(second, nullptr);
         // The index is the place within the pack, counted from 0, and not the id: 51 comes second
         // and gets 1. The total below is 2 + 3 stars over both levels, of which one has three.
         EXPECT_EQ(second->fGetIndex(), 1);
         EXPECT_EQ(second->fGetStars(), 3);
         EXPECT_EQ(second->fGetBestTime(), 9.5f);
         EXPECT_EQ(second->fGetFile(), "f.xml");
         EXPECT_EQ(p.fGetTotalStars(), 5);
         EXPECT_EQ(p.fCountThreeStarLevels(), 1);
       }},
      {"statistics without max_score take the score",
       "<p><statisctic health='-2' score='40' hint_use='3' min_level_time='12.5'/></p>",
       [](const GG_PLAYER& p) {
         const GG_STATISTICS& s = p.fGetStatistics();
         EXPECT_EQ(s.health, -2);
         EXPECT_EQ(s.score, 40u);
         EXPECT_EQ(s.maxScore, 40u);
         EXPECT_EQ(s.hintUse, 3u);
         EXPECT_EQ(s.minLevelTime, 12.5f);
       }},
      {"hearts: period truncated, no pending times",
       "<p><playeritems><item name='health' count='5'/></playeritems>"
       "<health increment='1' count='3' countdown='10.5' time_refill_heart='1200.9'/></p>",
       [](const GG_PLAYER& p) {
         const GG_HEARTS& h = p.fGetHearts();
         // The maximum of 5 comes from the health item, not from the health element, which holds
         // the current count of 3. The period 1200.9 loses its fraction, while the countdown keeps
         // its 10.5.
         EXPECT_TRUE(h.fIsRefilling());
         EXPECT_EQ(h.fGetCount(), 3);
         EXPECT_EQ(h.fGetCountdown(), 10.5);
         EXPECT_EQ(h.fGetSecondsPerHeart(), 1200);
         EXPECT_TRUE(h.fGetPending().empty());
         EXPECT_EQ(h.fGetMaximum(), 5);
       }},
  };
  for (const ZS_CASE& c : cases) {
    SCOPED_TRACE(c.what);
    c.check(*fPlayerFromXml(c.xml));
  }
}

// The template states every value a new profile starts with; its packs'
// level lists are generated into the built tree (see the content tests).
TEST(GamePlayer, ShippedTemplateGivesEveryValue) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(NONOGRAM_SOURCE_DIR "/content/profiles/player.xml.in"));
  const GG_PLAYER player(document.document_element());
  EXPECT_EQ(player.fGetName(), L"");
  EXPECT_EQ(player.fGetSoundVolume(), 50.0f);
  EXPECT_EQ(player.fGetMusicVolume(), 50.0f);
  EXPECT_TRUE(player.fGetGameCursor());
  EXPECT_EQ(player.fGetItemCount("start_hint"), 2);
  EXPECT_EQ(player.fGetItemCount("errors"), 3);
  EXPECT_EQ(player.fGetHearts().fGetMaximum(), 5);
  // The count equals the maximum, so a new profile starts with full hearts.
  EXPECT_EQ(player.fGetHearts().fGetCount(), 5);
  EXPECT_EQ(player.fGetHearts().fGetSecondsPerHeart(), 1200);
  EXPECT_EQ(player.fFindPack(0), nullptr) << "the level lists are made from the pack sources";
}

// A copy owns its records: changing it leaves the original alone, and its
// hearts read its own maximum.
TEST(GamePlayer, CopyIsDeep) {
  auto original = fMakeAnn();
  // The health item sets the maximum of hearts, so it shows whose items the hearts read: if the
  // copy's hearts still looked at the original, they would give 5 and not 9 below.
  original->fSetItemCount("health", 5);
  GG_PLAYER copy(*original);
  copy.fSetItemCount("health", 9);
  copy.fFindLevel(0, 0)->fSetLocked(true);
  copy.fGetStatistics().fAddScore(1);
  EXPECT_EQ(copy.fGetHearts().fGetMaximum(), 9);
  EXPECT_EQ(original->fGetHearts().fGetMaximum(), 5);
  EXPECT_TRUE(original->fFindLevel(0, 0)->fIsUnlocked());
  // The original's score is 25; a record shared with the copy would show 26 after fAddScore(1).
  EXPECT_EQ(original->fGetStatistics().score, 25u);
  // Pending times do pass through a copy, unlike through the XML form.
  EXPECT_EQ(copy.fGetHearts().fGetPending(), original->fGetHearts().fGetPending());

  // Assignment is checked apart from the copy constructor. Its source is the changed copy, so the
  // maximum of 9 and the locked level must come across, and lowering the item to 2 afterwards must
  // not reach back.
  GG_PLAYER assigned;
  assigned = copy;
  EXPECT_EQ(assigned.fGetHearts().fGetMaximum(), 9);
  assigned.fSetItemCount("health", 2);
  EXPECT_EQ(copy.fGetHearts().fGetMaximum(), 9);
  EXPECT_FALSE(assigned.fFindLevel(0, 0)->fIsUnlocked());
}

// The XML form written is the form read: everything but the pending times.
TEST(GamePlayer, XmlFormReadsBack) {
  const auto ann = fMakeAnn();
  pugi::xml_document document;
  ann->fSaveXml(document.append_child("player"));
  // The profile is read straight from the document in memory, so a value that differs was lost by
  // the writing or the reading and not by a file.
  const GG_PLAYER read(document.document_element());
  EXPECT_EQ(read.fGetName(), L"Ann");
  EXPECT_EQ(read.fGetMusicVolume(), 80.0f);
  EXPECT_TRUE(read.fGetGameCursor());
  EXPECT_EQ(read.fGetItemCount("errors"), 3);
  const GG_LEVEL_PROGRESS* level = read.fFindLevel(0, 0);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->fGetStars(), 3);
  EXPECT_EQ(level->fGetBestTime(), 42.5f);
  EXPECT_TRUE(level->fIsUnlocked());
  EXPECT_EQ(level->fGetFile(), "l01.xml");
  EXPECT_EQ(read.fGetStatistics().maxScore, 25u);
  EXPECT_EQ(read.fGetStatistics().withoutErrorMax, 1u);
  EXPECT_TRUE(read.fGetHearts().fIsRefilling());
  EXPECT_EQ(read.fGetHearts().fGetCount(), 4);
  EXPECT_EQ(read.fGetHearts().fGetCountdown(), 600.0);
  EXPECT_EQ(read.fGetHearts().fGetSecondsPerHeart(), 1800);
  EXPECT_TRUE(read.fGetHearts().fGetPending().empty());
}

// An item that was never set reads 0. A negative count is ignored and leaves the stored 2, while 0
// is accepted.
TEST(GamePlayer, ItemCounts) {
  GG_PLAYER player;
  EXPECT_EQ(player.fGetItemCount(GG_PLAYER_ITEM::ERRORS), 0);
  player.fSetItemCount(GG_PLAYER_ITEM::ERRORS, 2);
  player.fSetItemCount(GG_PLAYER_ITEM::ERRORS, -1);
  EXPECT_EQ(player.fGetItemCount(GG_PLAYER_ITEM::ERRORS), 2);
  player.fSetItemCount(GG_PLAYER_ITEM::ERRORS, 0);
  EXPECT_EQ(player.fGetItemCount(GG_PLAYER_ITEM::ERRORS), 0);
}

}  // namespace
}  // namespace game::test
