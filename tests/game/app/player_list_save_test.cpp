// The bytes of "players.save": what a save writes and a load reads back.
#include <gtest/gtest.h>

#include "players_fixture.h"

namespace game::test {
namespace {

// Used for files of both forms, so it holds just what the two have in common after loading. It
// must agree with the values that fMakeAnn sets.
void fExpectAnn(const GG_PLAYER& ann) {
  EXPECT_EQ(ann.fGetName(), L"Ann");
  EXPECT_FLOAT_EQ(ann.fGetSoundVolume(), 50.0f);
  EXPECT_FLOAT_EQ(ann.fGetMusicVolume(), 80.0f);
  EXPECT_FALSE(ann.fHasPassedTutorial());
  EXPECT_TRUE(ann.fGetGameCursor());
  EXPECT_EQ(ann.fGetItemCount("errors"), 3);
  const GG_HEARTS& hearts = ann.fGetHearts();
  EXPECT_TRUE(hearts.fIsRefilling());
  EXPECT_EQ(hearts.fGetCount(), 4);
  // Compared exactly: of the 1800 s period 1200 s have passed, and the remaining 600 is a whole
  // number that a double holds without rounding.
  EXPECT_EQ(hearts.fGetCountdown(), 600.0);
  EXPECT_EQ(hearts.fGetSecondsPerHeart(), 1800);
  EXPECT_EQ(hearts.fGetPending(), std::deque<int32_t>{1700000000});
  const GG_STATISTICS& statistics = ann.fGetStatistics();
  EXPECT_EQ(statistics.score, 25u);
  // Holds for the first form as well, whose file has no highest balance: the balance of 25 takes
  // its place.
  EXPECT_EQ(statistics.maxScore, 25u);
  // fMakeAnn sets each of the four to 1, so one check of the sum covers them.
  EXPECT_EQ(statistics.withoutHint + statistics.withoutHintMax + statistics.withoutError + statistics.withoutErrorMax,
            4u);
  const GG_LEVEL_PROGRESS* level = ann.fFindLevel(0, 0);
  // Ends this helper before the null pointer is used; the calling test goes on with its next line.
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->fIsUnlocked());
  EXPECT_EQ(level->fGetStars(), 3);
  EXPECT_FLOAT_EQ(level->fGetBestTime(), 42.5f);
  EXPECT_EQ(level->fGetFile(), "l01.xml");
}

// One flag byte, a count of four bytes and the terminator. With the flag at 0 no name follows it.
// The expected string needs its length of 6, since a plain literal would end at the first zero
// byte.
TEST(PlayerListSave, EmptyListIsSixBytes) {
  ZC_SAVE_FOLDER folder;
  ZC_LIST list;
  ASSERT_TRUE(list.fSave(folder.fFolder()));
  EXPECT_EQ(folder.fRead(), std::string("\0\0\0\0\0\n", 6));
}

// The first player added becomes current, so the name is written twice: 1 + (4 + 6) for the flag
// and the current name, 4 for the count, 93 for the record and 1 for the terminator make 109.
TEST(PlayerListSave, DefaultPlayerRecordIs93Bytes) {
  ZC_SAVE_FOLDER folder;
  ZC_LIST list;
  ASSERT_TRUE(list.fAddPlayer(new GG_PLAYER(L"player")));
  ASSERT_TRUE(list.fSave(folder.fFolder()));
  const std::string bytes = folder.fRead();
  ASSERT_EQ(bytes.size(), 109u);
  // has_current, "player", the count, then the record and the terminator.
  EXPECT_EQ(bytes.substr(0, 15), fFromHex("01 06000000") + "player" + fFromHex("01000000"));
  // The record starts at 15 and opens with its own name.
  EXPECT_EQ(bytes.substr(15, 10), fFromHex("06000000") + "player");
  EXPECT_EQ(bytes.back(), '\n');
}

TEST(PlayerListSave, ExampleBuiltFromObjectsHasItsBytesAndReadsBack) {
  ZC_SAVE_FOLDER folder;
  ZC_LIST list;
  ASSERT_TRUE(list.fAddPlayer(fMakeAnn().release()));
  ASSERT_TRUE(list.fSave(folder.fFolder()));
  // Fixes the written bytes before anything is loaded. Without this a writer and a reader that
  // shared one mistake could still agree with each other.
  ASSERT_EQ(folder.fRead(), fAnnBytes());

  fSetSaveVersion(SAVE_VERSION_CURRENT);
  ZC_LIST loaded;
  ASSERT_TRUE(loaded.fLoad(folder.fFolder()));
  ASSERT_EQ(loaded.fGetPlayerCount(), 1);
  ASSERT_NE(loaded.fGetCurrentPlayer(), nullptr);
  fExpectAnn(*loaded.fGetCurrentPlayer());
  // Writing the loaded list again shows that no field was lost or changed on the way in, including
  // those fExpectAnn does not look at.
  ASSERT_TRUE(loaded.fSave(folder.fFolder()));
  EXPECT_EQ(folder.fRead(), fAnnBytes());
}

// Whichever version the settings state, a file of either form reads whole;
// the first form takes the balance for the highest balance.
TEST(PlayerListSave, EitherFormReadsUnderEitherStatedVersion) {
  for (const bool withMaxScore : {true, false}) {
    for (const uint32_t stated : {SAVE_VERSION_CURRENT, SAVE_VERSION_FIRST}) {
      SCOPED_TRACE(testing::Message() << "max_score " << withMaxScore << " stated " << std::hex << stated);
      ZC_SAVE_FOLDER folder;
      // A new recorder for each of the four combinations starts with no boxes, so the check for
      // none below speaks of this load.
      ZC_BOX_RECORDER boxes;
      folder.fWrite(withMaxScore ? fAnnBytes() : fAnnBytesFirstVersion());
      fSetSaveVersion(stated);
      ZC_LIST list;
      list.fGetNotices().fSetTexts(boxes.fTexts());
      EXPECT_TRUE(list.fLoad(folder.fFolder()));
      ASSERT_EQ(list.fGetPlayerCount(), 1);
      fExpectAnn(*list.fGetCurrentPlayer());
      list.fGetNotices().fShowDamage();
      EXPECT_TRUE(boxes.fBoxes().empty());
      // Reading the other form must not count as damage, so no copy is set aside either.
      EXPECT_FALSE(folder.fExists("players.save.damaged"));
    }
  }
}

TEST(PlayerListSave, ShorterSaveLeavesNoOldTail) {
  ZC_SAVE_FOLDER folder;
  ZC_LIST list;
  for (const wchar_t* name : {L"a", L"b", L"c"}) list.fAddPlayer(new GG_PLAYER(name));
  ASSERT_TRUE(list.fSave(folder.fFolder()));
  // "a" was added first and stays current when the others go, so its name is still written after
  // the flag.
  list.fRemovePlayer(L"b");
  list.fRemovePlayer(L"c");
  ASSERT_TRUE(list.fSave(folder.fFolder()));
  // Flag, current name "a" with its length, count, one record and terminator: 99 bytes, where
  // three players took 1 + 5 + 4 + 3 * 88 + 1 = 275. A record has 83 bytes besides the name and
  // its length, so 88 with one letter.
  EXPECT_EQ(folder.fRead().size(), 1u + 4 + 1 + 4 + 88 + 1);
  EXPECT_FALSE(folder.fExists("players.save.tmp"));
}

}  // namespace
}  // namespace game::test
