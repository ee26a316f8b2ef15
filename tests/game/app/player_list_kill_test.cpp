// Saves that die or fail half way: the file of saved players is always the
// old one or the new one, whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <random>

#include "players_fixture.h"
#include "support/program.h"

namespace game::test {
namespace {

void fFillThree(ZC_LIST& list) {
  list.fAddPlayer(fMakeAnn().release());
  for (const wchar_t* name : {L"Bob", L"Cid"}) {
    auto player = fMakeAnn();
    player->fSetName(name);
    list.fAddPlayer(player.release());
  }
}

// How long a child that saves may take: a save is a few kilobytes.
constexpr int kChildBoundMs = 30000;

// Saves in a child limited to `limit` bytes per file, without a core file;
// returns its exit status, 128 + the signal that ended it, -1 when it still
// ran at the bound (then it is killed).
int fSaveLimited(ZC_LIST& list, const std::string& folder, rlim_t limit, bool ignoreSignal) {
  const pid_t child = fork();
  if (child == 0) {
    const rlimit noCore{0, 0};
    const rlimit size{limit, limit};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &size);
    if (ignoreSignal) signal(SIGXFSZ, SIG_IGN);
    _exit(list.fSave(folder) ? 0 : 1);
  }
  if (child < 0) return -1;
  const int status = ZAN::test::fWaitForChild(child, kChildBoundMs);
  if (status < 0) {
    kill(child, SIGKILL);
    ZAN::test::fWaitForChild(child, kChildBoundMs);
  }
  return status;
}

TEST(PlayerListKill, SaveCutAtEveryLengthLeavesTheOldFile) {
  ZC_SAVE_FOLDER folder;
  // A cut save warns in a box: kept here, never shown from a forked child.
  ZC_BOX_RECORDER boxes;
  ZC_LIST oldList;
  oldList.fAddPlayer(fMakeAnn().release());
  ASSERT_TRUE(oldList.fSave(folder.fFolder()));
  const std::string oldBytes = folder.fRead();
  ZC_LIST newList;
  fFillThree(newList);
  ASSERT_TRUE(newList.fSave(folder.fFolder() + "new/"));
  const std::string newBytes = ZC_SAVE_FOLDER::fReadPath(folder.fFolder() + "new/players.save");
  fSetSaveVersion(SAVE_VERSION_CURRENT);

  for (const bool ignoreSignal : {false, true}) {
    folder.fWrite(oldBytes);
    for (size_t k = 0; k <= newBytes.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "limit " << k << (ignoreSignal ? " signal ignored" : ""));
      const int status = fSaveLimited(newList, folder.fFolder(), k, ignoreSignal);
      const bool complete = k == newBytes.size();
      ASSERT_GE(status, 0) << "the save never ended";
      EXPECT_EQ(status, complete ? 0 : ignoreSignal ? 1 : 128 + SIGXFSZ);
      ASSERT_EQ(folder.fRead(), complete ? newBytes : oldBytes);
      ZC_LIST loaded;
      EXPECT_TRUE(loaded.fLoad(folder.fFolder()));
      EXPECT_EQ(loaded.fGetPlayerCount(), complete ? 3 : 1);
    }
  }
}

TEST(PlayerListKill, SaveKilledAtAnyMomentLeavesOneWholeImage) {
  ZC_SAVE_FOLDER folder;
  ZC_LIST one;
  one.fAddPlayer(fMakeAnn().release());
  ZC_LIST three;
  fFillThree(three);
  ASSERT_TRUE(three.fSave(folder.fFolder()));
  const std::string threeBytes = folder.fRead();
  ASSERT_TRUE(one.fSave(folder.fFolder()));
  const std::string oneBytes = folder.fRead();

  std::mt19937 random(20261219);
  std::uniform_int_distribution<int> microseconds(0, 20000);
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE(trial);
    const pid_t child = fork();
    if (child == 0) {
      for (;;) {
        three.fSave(folder.fFolder());
        one.fSave(folder.fFolder());
      }
    }
    ASSERT_GT(child, 0) << "no child to kill";
    usleep(static_cast<useconds_t>(microseconds(random)));
    kill(child, SIGKILL);
    ASSERT_EQ(ZAN::test::fWaitForChild(child, kChildBoundMs), 128 + SIGKILL);
    const std::string bytes = folder.fRead();
    ASSERT_TRUE(bytes == oneBytes || bytes == threeBytes) << bytes.size() << " bytes";
  }
}

TEST(PlayerListKill, FolderBlockedByAFileFailsWithOneWarning) {
  ZC_SAVE_FOLDER folder;
  ZC_BOX_RECORDER boxes;
  folder.fWrite("not a folder", "blocked");
  const std::string blocked = folder.fPath("blocked") + "/user/";
  ZC_LIST list;
  list.fGetNotices().fSetTexts(boxes.fTexts());
  list.fAddPlayer(new GG_PLAYER(L"Ann"));
  EXPECT_FALSE(list.fSave(blocked));
  EXPECT_FALSE(list.fSave(blocked));
  ASSERT_EQ(boxes.fBoxes().size(), 1u);
  EXPECT_EQ(boxes.fBoxes()[0].text, "not saved in " + blocked + "players.save");
  // The game plays on: the next save that can be made is made.
  EXPECT_TRUE(list.fSave(folder.fFolder()));
}

}  // namespace
}  // namespace game::test
