/*
 * Drives trophy awards from a player's data to the pop-up, using trophy, pack, leaderboard and
 * window objects loaded from small XML files. Awarding a trophy pays its bonus to the current
 * player, reports the scores and queues a pop-up, and later frames open the queued pop-ups one at
 * a time. A recheck for a selected player opens trophies without any of this. The awards reach the
 * player, the scene and the pop-up through callbacks that read the fixture's members, so a test
 * steers them by changing those members.
 */
#include "game/app/trophy_awards.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/leaderboard_table.h"
#include "engine/objects/string_table.h"
#include "engine/platform/timer.h"
#include "engine/windows/window_manager.h"
#include "engine/windows/window_simple.h"
#include "game/app/idle_scene.h"
#include "game/app/pack_list.h"
#include "game/app/score_service.h"
#include "game/app/trophy_list.h"
#include "game/screens/window_trophy_get.h"
#include "support/repository_tree.h"
#include "tests/game/app/players_fixture.h"
#include "tests/game/app/trophy_events.h"

namespace game {
namespace {

using namespace game::test;

// Every desktop trophy with small thresholds and a bonus of its own, a
// mobile one, and the trophy for all.
std::string fTrophiesFile() {
  struct Trophy {
    const char* name;
    const char* type;
    const char* value;
    int bonus;
  };
  // Each bonus is a different power of two, so a score tells exactly which trophies were paid:
  // going from 3 to 2083 adds 2080, which can only be 32 + 2048, the hint trophy and the trophy
  // for all.
  const Trophy trophies[] = {
      {"tr_pack_1", "float", "1.0", 1},          {"tr_pack_2", "float", "1.0", 2},
      {"tr_pack_3", "float", "1.0", 4},          {"pc_tr_without_hint", "uint", "2", 8},
      {"tr_without_error", "uint", "2", 16},     {"pc_tr_hint_use", "uint", "10", 32},
      {"tr_stars_1", "uint", "1", 64},           {"tr_stars_2", "uint", "2", 128},
      {"tr_stars_3", "uint", "3", 256},          {"tr_bronze_coin", "uint", "5000", 512},
      {"m_tr_without_error", "uint", "1", 1024}, {"tr_all_trophy", "bool", "true", 2048},
  };
  std::string file = "<trophies>";
  for (const Trophy& t : trophies) {
    // The entity is read back as >= when the document is parsed, so numeric trophies open at their
    // value or above, while the bool one needs equality.
    const char* op = std::string(t.type) == "bool" ? "==" : "&gt;=";
    file += std::string("<trophy name=\"") + t.name + "\" image_open=\"" + t.name + "\" bonus=\"" +
            std::to_string(t.bonus) + "\"><condition value_type=\"" + t.type + "\" value=\"" + t.value +
            "\" operator=\"" + op + "\"/></trophy>";
  }
  return file + "</trophies>";
}

// A player whose packs (ids as given) each hold one level won with three
// stars and a second one not won, unless `whole`.
std::unique_ptr<GG_PLAYER> fPlayer(const std::vector<int>& packIds, const std::string& statistics, bool whole = true) {
  std::string packs;
  for (int id : packIds) {
    // Level ids derive from the pack id: pack 2 holds level 200 with three stars and, unless
    // whole, level 201 with no stars attribute, which keeps the pack unsolved.
    packs += "<pack id=\"" + std::to_string(id) + "\"><level id=\"" + std::to_string(id * 100) + "\" stars=\"3\"/>";
    if (!whole) packs += "<level id=\"" + std::to_string(id * 100 + 1) + "\"/>";
    packs += "</pack>";
  }
  return fPlayerFromXml("<player><packs>" + packs + "</packs><statisctic " + statistics + "/></player>");
}

// The level screen, recording what the pop-ups ask of it.
class ZC_RECORDING_SCENE : public GG_IDLE_SCENE {
 public:
  // The overrides only record the call; they leave the paused member as the test set it.
  void fPause() override { calls.push_back("pause"); }
  void fResume() override { calls.push_back("resume"); }

  std::vector<std::string> calls;
};

// The game's window factory as far as the pop-up goes.
ZAN::G_WINDOW* fMakeWindow(const pugi::xml_document& document) {
  // Any type other than the pop-up's becomes a simple window. That is how plain.xml yields a
  // window with the pop-up's name but the wrong class.
  const pugi::xml_node root = document.document_element();
  if (std::string(root.attribute("_type").value()) == "GG_WINDOW_TROPHY_GET") return new GG_WINDOW_TROPHY_GET(root);
  return new ZAN::G_WINDOW_SIMPLE(root);
}

class TrophyAwardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.fWrite("trophies.xml", fTrophiesFile());
    tree.fWrite("boards.xml",
                "<boards><board name=\"Score\" leaderboard_id=\"board.score\"/>"
                "<board name=\"Stars\" leaderboard_id=\"board.stars\"/></boards>");
    std::string packs = "<packs>";
    // Pack ids start at 0 while the pack trophies are numbered from 1, so tr_pack_3 belongs to
    // pack 2.
    for (int id = 0; id < 3; ++id) {
      packs += "<pack id=\"" + std::to_string(id) + "\" key=\"k\" stars2pass=\"0\" price=\"0\" path=\"p\"/>";
    }
    tree.fWrite("packs.xml", packs + "</packs>");
    const std::string momental = "_typeOpen='SH_MOMENTAL' _typeClose='SH_MOMENTAL'";
    tree.fWrite("popup.xml", "<window _type='GG_WINDOW_TROPHY_GET' _name='Trophy_Get' " + momental + "/>");
    tree.fWrite("plain.xml", "<window _type='G_WINDOW_SIMPLE' _name='Trophy_Get' " + momental + "/>");
    // The three lists give a manager that has the pop-up, one that has a namesake of another
    // class, and one that has no window. The default is the first; tests switch with fLoadWindows.
    tree.fWrite("windows.xml", "<windows><w file='popup.xml'/></windows>");
    tree.fWrite("plain_windows.xml", "<windows><w file='plain.xml'/></windows>");
    tree.fWrite("no_windows.xml", "<windows/>");
    tree.fMountFiles();
    ASSERT_TRUE(trophies.fLoad("trophies.xml"));
    ASSERT_TRUE(leaderboards.fLoad("boards.xml"));
    ASSERT_TRUE(packList.fLoad("packs.xml", strings));
    // The frame length is a global that outlives the fixture. Setting it here keeps the 0.2 s of
    // the delay test from leaking into tests that run later.
    ZAN::zcFRAME_DELTA = 1.0f / 60.0f;
    fLoadWindows("windows.xml");
  }

  void fLoadWindows(const char* list) {
    // Replacing the manager destroys the old one with its windows. An awards object made earlier
    // still works, because its pop-up callback looks up the windows member at each call. A failed
    // ASSERT in this helper returns only from the helper, not from the calling test.
    windows = std::make_unique<ZAN::G_WINDOW_MANAGER>(fMakeWindow);
    ASSERT_TRUE(windows->fLoadScenes(list));
  }

  // The game's frame as far as the trophies go: the windows, then the pop-ups.
  void fFrame(GG_TROPHY_AWARDS& awards) {
    windows->fUpdate();
    awards.fShowTrophyPopups();
  }

  GG_WINDOW_TROPHY_GET* fPopup() const {
    // The cast also gives null for a window of that name but another class, so the result is
    // dereferenced only where a pop-up has been shown.
    return dynamic_cast<GG_WINDOW_TROPHY_GET*>(windows->fFindWindow("Trophy_Get"));
  }

  // The player presses the pop-up's close button.
  void fClosePopup() {
    // With no open pop-up this does nothing, so loops can call it after each frame without
    // checking.
    if (ZAN::G_WINDOW* popup = windows->fFindOpenWindow("Trophy_Get")) popup->fOnCommand(1);
  }

  GG_TROPHY_AWARDS fAwards(bool mobile = false) {
    // The lambdas capture the fixture, not the values, so current, scene and windows may change
    // after the awards are built. The pop-up callback returns false when the window cannot be
    // shown, and the trophy then stays queued. Only a successful show adds an image to the shown
    // list.
    return GG_TROPHY_AWARDS({trophies, packList, leaderboards, scores, [this] { return current; },
                             [this] { return scene; },
                             [this](const gTrophy& trophy, const GG_TROPHY_POPUP_CALLBACKS& callbacks) {
                               if (!GG_WINDOW_TROPHY_GET::fShow(*windows, strings, trophy, callbacks)) return false;
                               shown.push_back(fPopup()->fGetImage());
                               return true;
                             },
                             mobile});
  }

  // What the level screen does when a value that a trophy reads changes.
  void fPlayAndCheck(GG_TROPHY_AWARDS& awards, const char* name, uint32_t value) {
    // fCheckTrophy is true only for the check that opens the trophy, so repeating a value that
    // still qualifies awards nothing more.
    if (trophies.fCheckTrophy(name, fEvent(kUint, value))) awards.fAwardTrophy(trophies.fFindTrophy(name));
  }

  std::vector<std::string> fOpened() const {
    std::vector<std::string> opened;
    // The result follows this fixed order and not the order of opening, so it can be compared with
    // kDesktopAndAll directly.
    for (const char* name :
         {"tr_pack_1", "tr_pack_2", "tr_pack_3", "pc_tr_without_hint", "tr_without_error", "pc_tr_hint_use",
          "tr_stars_1", "tr_stars_2", "tr_stars_3", "tr_bronze_coin", "m_tr_without_error", "tr_all_trophy"}) {
      if (trophies.fIsOpened(name)) opened.push_back(name);
    }
    return opened;
  }

  ZAN::test::ZC_REPOSITORY_TREE tree;
  const ZAN::ZC_STRING_TABLE strings;
  gTrophyList trophies;
  GG_PACK_LIST packList;
  ZAN::ZC_LEADERBOARD_TABLE leaderboards;
  gScoreService scores;
  GG_PLAYER* current = nullptr;
  ZC_RECORDING_SCENE* scene = nullptr;
  std::unique_ptr<ZAN::G_WINDOW_MANAGER> windows;
  std::vector<std::string> shown;  // the images of the pop-ups opened, in order
};

// Frames from the press of the close button to the next pop-up.
const int kFramesPerPopup = 3;

// The mobile trophy belongs here as well: a desktop recheck opens it once the player's data reach
// its threshold of 1. Among the names that fOpened looks at, only tr_bronze_coin is missing.
const std::vector<std::string> kDesktopAndAll = {
    "tr_pack_1",  "tr_pack_2",  "tr_pack_3",  "pc_tr_without_hint", "tr_without_error", "pc_tr_hint_use",
    "tr_stars_1", "tr_stars_2", "tr_stars_3", "m_tr_without_error", "tr_all_trophy"};

TEST_F(TrophyAwardsTest, SelectingAPlayerOpensWhatItsDataEarnsSilently) {
  // The figures sit exactly on the desktop thresholds of 2, 2 and 10, and three whole packs with
  // three stars cover the pack and star trophies.
  const auto player = fPlayer({0, 1, 2}, "score=\"7\" without_hint_max=\"2\" without_error_max=\"2\" hint_use=\"10\"");
  current = player.get();
  GG_TROPHY_AWARDS awards = fAwards();
  awards.fRecheckTrophies(player.get());
  EXPECT_EQ(fOpened(), kDesktopAndAll) << "the coin trophy is no part of the set";
  EXPECT_TRUE(awards.fAreAllTrophiesDone());
  EXPECT_EQ(player->fGetStatistics().score, 7u) << "no bonus";
  fFrame(awards);
  EXPECT_TRUE(shown.empty()) << "nothing queued";
  EXPECT_FALSE(scores.fGetLastReport("board.score")) << "nothing reported";

  // Another player re-opens exactly what that one earns.
  const auto beginner = fPlayer({0, 1, 2}, "", false);
  // In each of the beginner's packs one of two levels is won, short of the 1.0 that a pack trophy
  // needs, while the stars of the won levels suffice for all three star trophies.
  awards.fRecheckTrophies(beginner.get());
  EXPECT_EQ(fOpened(), std::vector<std::string>({"tr_stars_1", "tr_stars_2", "tr_stars_3"}));
  awards.fRecheckTrophies(nullptr);
  EXPECT_TRUE(fOpened().empty()) << "no player earns nothing, and keeps nothing of the last one";
}

TEST_F(TrophyAwardsTest, APackThePlayerHasNoRecordOfIsNotSolved) {
  const auto player = fPlayer({0, 2}, "without_hint_max=\"2\" without_error_max=\"2\" hint_use=\"10\"");
  GG_TROPHY_AWARDS awards = fAwards();
  awards.fRecheckTrophies(player.get());
  EXPECT_TRUE(trophies.fIsOpened("tr_pack_1"));
  // The second record in the player's list is that of id 2, which is solved. This trophy staying
  // closed shows that records are matched by id and not by position.
  EXPECT_FALSE(trophies.fIsOpened("tr_pack_2"));
  EXPECT_TRUE(trophies.fIsOpened("tr_pack_3")) << "read from the record of id 2";
  EXPECT_FALSE(trophies.fIsOpened("tr_all_trophy"));
}

TEST_F(TrophyAwardsTest, PlatformsCountTheirOwnSetTowardsTheTrophyForAll) {
  const auto player = fPlayer({0, 1, 2}, "without_hint_max=\"2\" without_error_max=\"2\" hint_use=\"10\"");
  // Statistics like these complete the desktop set in the first test, so it is the mobile flag
  // that keeps the trophy for all closed here.
  GG_TROPHY_AWARDS mobile = fAwards(true);
  mobile.fRecheckTrophies(player.get());
  EXPECT_FALSE(trophies.fIsOpened("tr_all_trophy")) << "the file has no lives or time trophy";
  EXPECT_TRUE(trophies.fIsOpened("m_tr_without_error"));
}

TEST_F(TrophyAwardsTest, TheLastTrophyOfTheSetWinsTheTrophyForAllToo) {
  // A hint_use of 9 is one short of its threshold, which leaves a single trophy of the desktop set
  // closed and the trophy for all with it.
  const auto player = fPlayer({0, 1, 2}, "score=\"3\" without_hint_max=\"2\" without_error_max=\"2\" hint_use=\"9\"");
  current = player.get();
  GG_TROPHY_AWARDS awards = fAwards();
  awards.fRecheckTrophies(player.get());
  ASSERT_FALSE(trophies.fIsOpened("tr_all_trophy"));

  // The event itself carries the 10, and nothing here raises the player's own statistic from 9.
  // The trophy for all therefore follows from the trophies now open, not from a new look at the
  // statistics.
  fPlayAndCheck(awards, "pc_tr_hint_use", 10);
  EXPECT_TRUE(trophies.fIsOpened("tr_all_trophy"));
  EXPECT_EQ(player->fGetStatistics().score, 3u + 32u + 2048u) << "both bonuses";
  // The last report holds the full 2083, so the score is reported again after the second bonus and
  // not just after the first.
  EXPECT_EQ(scores.fGetLastReport("board.score"), 3 + 32 + 2048);
  EXPECT_EQ(scores.fGetLastReport("board.stars"), 9) << "three stars in each pack";
  // Close is pressed after each frame, so two pop-ups at three frames each need six frames.
  for (int frame = 0; frame < kFramesPerPopup * 2; ++frame) {
    fFrame(awards);
    fClosePopup();
  }
  EXPECT_EQ(shown, std::vector<std::string>({"pc_tr_hint_use", "tr_all_trophy"}));
  // The close command has already been given, yet the window object stays in the manager and keeps
  // the content of the last trophy shown.
  EXPECT_EQ(fPopup()->fGetBonus(), 2048);
  EXPECT_EQ(fPopup()->fGetTitle(), L"etwas") << "the title key is the trophy's name, which the table lacks";
}

TEST_F(TrophyAwardsTest, PopupsOpenOneAtATimeAfterTheDelay) {
  const auto player = fPlayer({0}, "");
  current = player.get();
  GG_TROPHY_AWARDS awards = fAwards();
  awards.fRecheckTrophies(player.get());
  awards.fSetPopupDelay(0.5f);
  ZAN::zcFRAME_DELTA = 0.2f;
  fPlayAndCheck(awards, "pc_tr_without_hint", 2);
  fPlayAndCheck(awards, "tr_without_error", 2);
  // Both bonuses are in the score before a single frame has run, so payment does not wait for the
  // pop-ups or their delay.
  EXPECT_EQ(player->fGetStatistics().score, 8u + 16u);

  std::vector<size_t> shownPerFrame;
  // Three frames add up to 0.6 s and pass the delay of 0.5 s; the first pop-up opens in the frame
  // after that, the fourth. The count then stays at 1 because the open pop-up holds back the
  // second trophy.
  for (int frame = 0; frame < 6; ++frame) {
    fFrame(awards);
    shownPerFrame.push_back(shown.size());
  }
  EXPECT_EQ(shownPerFrame, std::vector<size_t>({0, 0, 0, 1, 1, 1})) << "0.5 s of 0.2 s frames, then one";
  fClosePopup();
  for (int frame = 0; frame < kFramesPerPopup; ++frame) fFrame(awards);
  EXPECT_EQ(shown, std::vector<std::string>({"pc_tr_without_hint", "tr_without_error"})) << "first won first";
}

TEST_F(TrophyAwardsTest, PopupsPauseOnlyARunningLevel) {
  GG_TROPHY_AWARDS awards = fAwards();
  struct Case {
    bool scene;
    bool active;
    bool paused;
    std::vector<std::string> calls;
  };
  // The running level first, so that the later pop-ups must clear its callbacks.
  const Case cases[] = {
      {true, true, false, {"pause", "resume"}},
      {true, true, true, {}},
      {true, false, false, {}},
      {false, false, false, {}},
  };
  // Scenes live until the end of the test, because a later pop-up that kept old callbacks would
  // call an earlier scene, and the final check reads the first one again.
  std::vector<std::unique_ptr<ZC_RECORDING_SCENE>> scenes;
  for (const Case& c : cases) {
    scenes.push_back(std::make_unique<ZC_RECORDING_SCENE>());
    scenes.back()->active = c.active;
    scenes.back()->paused = c.paused;
    // When the case has no scene, the recording object still exists but is not handed out, so its
    // list of calls must stay empty.
    scene = c.scene ? scenes.back().get() : nullptr;
    // The same trophy serves each round, since fAwardTrophy queues what it is given; refusing a
    // trophy that is already open is the work of fCheckTrophy.
    awards.fAwardTrophy(trophies.fFindTrophy("tr_stars_1"));
    fFrame(awards);
    ASSERT_TRUE(windows->fIsOpen("Trophy_Get"));
    // Half of the expected calls is 1 for the running level, the pause, and 0 for the other cases.
    // The resume must not come before the pop-up closes.
    EXPECT_EQ(scenes.back()->calls.size(), c.calls.size() / 2) << "paused as it opens";
    fClosePopup();
    for (int frame = 0; frame < kFramesPerPopup; ++frame) fFrame(awards);
    ASSERT_FALSE(windows->fIsOpen("Trophy_Get"));
    EXPECT_EQ(scenes.back()->calls, c.calls) << c.scene << c.active << c.paused;
  }
  EXPECT_EQ(scenes.front()->calls, std::vector<std::string>({"pause", "resume"})) << "resumed once only";
}

TEST_F(TrophyAwardsTest, WithoutThePopupTheBonusIsPaidAndTheTrophyWaits) {
  const auto player = fPlayer({0}, "");
  current = player.get();
  // One awards object throughout: no pop-up window, then one of another
  // class, then the pop-up itself.
  GG_TROPHY_AWARDS awards = fAwards();
  const char* const awarded[] = {"tr_stars_1", "tr_stars_2"};
  for (int i = 0; i < 2; ++i) {
    const char* list = i == 0 ? "no_windows.xml" : "plain_windows.xml";
    fLoadWindows(list);
    awards.fAwardTrophy(trophies.fFindTrophy(awarded[i]));
    // A null trophy adds neither a bonus nor a queue entry: the score below is 192 and only two
    // pop-ups follow.
    awards.fAwardTrophy(nullptr);
    for (int frame = 0; frame < 3; ++frame) fFrame(awards);
    EXPECT_EQ(windows->fIsOpen("Trophy_Get"), false) << list;
  }
  EXPECT_EQ(player->fGetStatistics().score, 64u + 128u);

  // The trophies waited in the queue: with the pop-up they show, the first
  // awarded first.
  fLoadWindows("windows.xml");
  for (int frame = 0; frame < kFramesPerPopup * 2; ++frame) {
    fFrame(awards);
    fClosePopup();
  }
  EXPECT_EQ(shown, std::vector<std::string>({"tr_stars_1", "tr_stars_2"}));
  EXPECT_EQ(player->fGetStatistics().score, 64u + 128u) << "each paid once";

  current = nullptr;
  awards.fReportScores();
  awards.fAwardTrophy(trophies.fFindTrophy("tr_stars_3"));
  EXPECT_EQ(player->fGetStatistics().score, 64u + 128u) << "no player, nothing paid";
  // The last report is still the 192 made while a player was set; neither reporting nor awarding
  // without a player replaces it.
  EXPECT_EQ(scores.fGetLastReport("board.score"), 64 + 128);
}

}  // namespace
}  // namespace game
