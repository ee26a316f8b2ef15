#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "e2e/tour/tour_run.h"
#include "support/file_watch.h"
#include "support/message_box.h"
#include "support/wait.h"

// The faults a player's machine deals the game: a kill in the middle of a
// save, a damaged save, a data tree with a file missing. None of them may
// crash it, lose a profile that can still be read, or leave a black window.
namespace ZAN::test {
namespace {

namespace fs = std::filesystem;

const char* const kSavedPlayersCaption = "Saved players";

using TourFaults = ZC_TOUR_TEST;

// The players' window makes a second profile; the game is killed the moment
// the save's new file appears. The next start reads the old file or the new
// one whole: no damage, no box, every profile of either.
TEST_F(TourFaults, AKillInTheMiddleOfASaveLeavesASaveThatLoadsWhole) {
  fStartAtTheTitle("fault_kill_title");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(fClick(kPlayX, kPlayY, "fault_kill_name_asked", [&] { return fEntryRests(); }));
  fEnterName({"shift+a", "n", "n"}, "fault_kill_ann", [&] { return fAtTheMenus(); });
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(fClick(kBackX, kBarY, "fault_kill_title_again", [&] { return fAtTheTitle(); }));
  ASSERT_TRUE(fClick(kChangeLineX, kChangeLineY, "fault_kill_players", [&] { return fPlayersShown(); }));
  ASSERT_TRUE(fClick(kButtonsX, kNewY, "fault_kill_new", [&] { return fEntryRests(); }));
  fWaitUntil([] { return false; }, 300, 100);
  fType({"shift+b", "o", "b"});

  ZC_FILE_WATCH watch(fSaveFolder());
  ASSERT_TRUE(watch.fIsWatching());
  bool saving = false;
  for (int attempt = 0; attempt < 4 && !saving; ++attempt) {
    ASSERT_TRUE(fMoveTo(window, kEntryOkX + 4, kEntryButtonY + 4) && fClickAt(window, kEntryOkX, kEntryButtonY));
    saving = watch.fWaitForCreation("players.save.tmp", 3000);
  }
  ASSERT_TRUE(saving) << game->fOutput();
  ASSERT_TRUE(game->fSignal(SIGKILL));
  EXPECT_EQ(game->fWaitForExit(kWindowBoundMs), 128 + SIGKILL);

  const auto saved = fLoadSave();
  EXPECT_FALSE(saved->fGetNotices().fHasDamage());
  const std::vector<std::wstring> names = saved->fGetPlayerNames();
  EXPECT_TRUE(names == std::vector<std::wstring>{L"Ann"} || names == (std::vector<std::wstring>{L"Ann", L"Bob"}))
      << names.size();
  std::printf("killed in the middle of a save: the %s file was kept\n", names.size() == 1 ? "old" : "new");

  fStartAtTheTitle("fault_kill_restarted");
  ASSERT_FALSE(HasFatalFailure());
  ZS_X_WINDOW box;
  EXPECT_FALSE(fFindWindow(kSavedPlayersCaption, box)) << "no damage is reported";
  EXPECT_GT(fCount(kNamedGreeting, kGreetingColor), 20);
  EXPECT_EQ(fQuitFromTheTitle(), 0) << game->fOutput();
}

// A damaged save of Ann (first) and Bob: what damage does, and who is kept.
struct ZS_DAMAGE {
  const char* name;
  void (*damage)(std::string& bytes);
  std::vector<std::wstring> kept;
};

void PrintTo(const ZS_DAMAGE& value, std::ostream* out) { *out << value.name; }

// Where Bob's record starts: his name's length field.
size_t fBobRecord(const std::string& bytes) { return bytes.rfind(std::string("\x03\0\0\0Bob", 7)); }

class TourDamagedSave : public ZC_TOUR_TEST, public ::testing::WithParamInterface<ZS_DAMAGE> {
 protected:
  // Ann with a balance and Bob, made from the tree's template profile and
  // written by the game's own list, as the game saves them.
  void fWriteTwoProfiles() {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(fReadTreeFile("data/share/main/other", "player.xml").c_str()));
    ZC_SAVED_PLAYERS players;
    for (const wchar_t* name : {L"Ann", L"Bob"}) {
      auto* player = new game::GG_PLAYER(document.document_element());
      player->fSetName(name);
      player->fGetStatistics().score = 77;
      ASSERT_TRUE(players.fAddPlayer(player));
    }
    fs::create_directories(fSaveFolder());
    ASSERT_TRUE(players.fSave(fSaveFolder()));
    // The settings that every save writes beside it name the save's version.
    start.fWrite("user/Gridwork Games/Nonogram/game.xml",
                 "<game><fullscreen value=\"false\"/><version value=\"65792\"/></game>\n");
  }
};

TEST_P(TourDamagedSave, StartsWithTheReadableProfilesAndSaysWhatWasLost) {
  fWriteTwoProfiles();
  ASSERT_FALSE(HasFatalFailure());
  std::string bytes = fSaveBytes();
  ASSERT_NE(fBobRecord(bytes), std::string::npos);
  GetParam().damage(bytes);
  std::ofstream(fSaveFolder() + "players.save", std::ios::binary | std::ios::trunc) << bytes;

  // The box comes at the end of loading, before the title.
  fLaunch();
  ASSERT_FALSE(HasFatalFailure());
  ZS_X_WINDOW box;
  ASSERT_TRUE(fWaitForWindow(kSavedPlayersCaption, box)) << game->fOutput();
  fScreenshot(fScreenshotPath(std::string("tour_fault_damage_") + GetParam().name + ".png"), shot);
  ASSERT_TRUE(fDismissMessageBox(kSavedPlayersCaption));
  ASSERT_TRUE(fWaitForCaption(game->fPid(), "Nonogram", window)) << game->fOutput();
  ASSERT_TRUE(fShowsTheTitleAtRest(std::string("fault_damage_") + GetParam().name + "_title")) << game->fOutput();
  EXPECT_EQ(fCount(kNamedGreeting, kGreetingColor) > 20, !GetParam().kept.empty()) << "the first kept is greeted";
  EXPECT_EQ(fQuitFromTheTitle(), 0) << game->fOutput();

  EXPECT_TRUE(fs::exists(fSaveFolder() + "players.save.damaged")) << "the damaged file is kept";
  const auto saved = fLoadSave();
  EXPECT_FALSE(saved->fGetNotices().fHasDamage()) << "the exit wrote a whole file";
  EXPECT_EQ(saved->fGetPlayerNames(), GetParam().kept);
  for (const std::wstring& name : GetParam().kept) EXPECT_EQ(saved->fFindPlayer(name)->fGetStatistics().score, 77u);
}

INSTANTIATE_TEST_SUITE_P(
    TourSaves, TourDamagedSave,
    ::testing::Values(
        ZS_DAMAGE{"CutInTheSecondProfile", [](std::string& b) { b.resize(fBobRecord(b) + 30); }, {L"Ann"}},
        ZS_DAMAGE{"CutAfterTwoBytes", [](std::string& b) { b.resize(2); }, {}},
        // Bob's item count, its high byte flipped: far more items than bytes.
        ZS_DAMAGE{"FlippedItemCountOfTheSecondProfile", [](std::string& b) { b[fBobRecord(b) + 7 + 10 + 3] ^= 0x7F; },
                  {L"Ann"}},
        // The count of profiles, its high byte flipped: both are read, then
        // the records run out.
        ZS_DAMAGE{"FlippedProfileCount", [](std::string& b) { b[1 + 4 + 3 + 3] ^= 0x40; }, {L"Ann", L"Bob"}}),
    [](const ::testing::TestParamInfo<ZS_DAMAGE>& info) { return std::string(info.param.name); });

// A file that start-up needs, taken out of its group in a copy of the built
// tree: the "Error" box names it and the status is a failure.
TEST_F(TourFaults, ARequiredFileRemovedEndsStartUpWithABoxNamingIt) {
  fUseCopyOfTree();
  ASSERT_TRUE(fRepackGroup(start, "data/share/main/other", "trophies.xml"));
  fLaunch();
  ASSERT_FALSE(HasFatalFailure());
  ZS_X_WINDOW box;
  ASSERT_TRUE(fWaitForWindow("Error", box)) << game->fOutput();
  fScreenshot(fScreenshotPath("tour_fault_removed_file.png"), shot);
  ASSERT_TRUE(fDismissMessageBox("Error"));
  EXPECT_EQ(game->fWaitForExit(kWindowBoundMs), 1) << game->fOutput();
  EXPECT_NE(game->fOutput().find("data/share/main/other trophies.xml"), std::string::npos) << game->fOutput();
}

}  // namespace
}  // namespace ZAN::test
