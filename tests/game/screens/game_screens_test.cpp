#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/SERVICE/result_codes.h"
#include "engine/windows/window_manager.h"
#include "game/app/edition_config.h"
#include "game/app/game.h"
#include "game/app/game_config.h"
#include "game/app/game_services.h"
#include "game/app/idle_scene.h"
#include "game/screens/screens_fixture.h"

namespace game::test {
namespace {

const char* const STEP_HOLDERS[] = {"Tolma", "Stars", "Heart", "Packs_Menu"};

// A level screen that notes the levels it is asked to load and answers as told.
class GG_RECORDING_SCENE : public GG_IDLE_SCENE {
 public:
  bool fLoadLevel(const std::string& levelName) override {
    notes.push_back("load " + levelName);
    return loads;
  }
  void fLoadGraphics() override { notes.push_back("graphics"); }

  bool loads = true;
  std::vector<std::string> notes;
};

class GameScreensTest : public GG_SCREENS_TEST {
 protected:
  void TearDown() override {
    fGetEditionConfig().heart = false;
    if (fGetGGame()) fGetGGame()->fSetScene(nullptr);
    GG_SCREENS_TEST::TearDown();
  }

  static bool fIsOpen(const std::string& name) { return fGetWindowManager()->fIsOpen(name); }
  static std::vector<std::string> fOpenOf(const std::vector<std::string>& names) {
    std::vector<std::string> open;
    for (const std::string& name : names) {
      if (fIsOpen(name)) open.push_back(name);
    }
    return open;
  }

  gGame& game() { return *fGetGGame(); }
};

struct FrameCase {
  const char* name;
  bool tolma, stars, heart, hearts;
  std::vector<std::string> opened;
  const char* holder;  // the window whose close runs the step
};

void PrintTo(const FrameCase& value, std::ostream* out) { *out << value.name; }

class MenuFrameTest : public GameScreensTest, public testing::WithParamInterface<FrameCase> {
 protected:
  // The step notes which of the holders were still open when it ran.
  static void fStep(void* data) {
    auto& test = *static_cast<MenuFrameTest*>(data);
    ++test.steps;
    test.openAtStep = fOpenOf({std::begin(STEP_HOLDERS), std::end(STEP_HOLDERS)});
  }

  int steps = 0;
  std::vector<std::string> openAtStep;
};

// The frame opens what exists (Heart only with hearts); the step goes on the
// first holder that was open, runs once its close has finished, and only
// once: the holder forgets it, so the frame's next close starts nothing.
TEST_P(MenuFrameTest, OpensTheFrameAndRunsTheStepOnce) {
  const FrameCase& frame = GetParam();
  fGetEditionConfig().heart = frame.hearts;
  // Each holder takes a frame longer to close than the one before it.
  std::vector<std::string> files = {fSimpleWindow("Back"), fSimpleWindow("Level_Title"), fSimpleWindow("Levels")};
  const bool present[] = {frame.tolma, frame.stars, frame.heart, true};
  for (int i = 0; i < 4; ++i) {
    if (present[i]) files.push_back(fSimpleWindow(STEP_HOLDERS[i], "_delayHide=\"" + std::to_string(0.125 * (i + 1)) + "\""));
  }
  fLoadWindows(files);

  game().fOpenMenuFrame();
  fFrames(3);
  EXPECT_EQ(fOpenOf({"Back", "Packs_Menu", "Tolma", "Stars", "Heart", "Level_Title", "Levels"}), frame.opened);

  game().fCloseMenuFrameThen(this, &fStep);
  fFrames(12);
  EXPECT_EQ(steps, 1);
  // When the holder's close ends, it and the slower holders are still listed.
  std::vector<std::string> stillOpen;
  bool reached = false;
  for (const char* name : STEP_HOLDERS) {
    reached = reached || name == std::string(frame.holder);
    if (reached && std::find(frame.opened.begin(), frame.opened.end(), name) != frame.opened.end()) {
      stillOpen.push_back(name);
    }
  }
  EXPECT_EQ(openAtStep, stillOpen) << "the step should run when " << frame.holder << " has closed";
  EXPECT_TRUE(fOpenOf({"Back", "Packs_Menu", "Tolma", "Stars", "Heart"}).empty());

  game().fOpenMenuFrame();
  fFrames(3);
  game().fCloseMenuFrame();
  fFrames(12);
  EXPECT_EQ(steps, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Editions, MenuFrameTest,
    testing::Values(
        FrameCase{"Everything", true, true, true, true, {"Back", "Packs_Menu", "Tolma", "Stars", "Heart"}, "Tolma"},
        FrameCase{"NoTolma", false, true, true, true, {"Back", "Packs_Menu", "Stars", "Heart"}, "Stars"},
        FrameCase{"HeartOnly", false, false, true, true, {"Back", "Packs_Menu", "Heart"}, "Heart"},
        FrameCase{"HeartWithoutHearts", false, false, true, false, {"Back", "Packs_Menu"}, "Packs_Menu"},
        FrameCase{"TolmaWithoutHearts", true, false, true, false, {"Back", "Packs_Menu", "Tolma"}, "Tolma"},
        FrameCase{"FrameOnly", false, false, false, true, {"Back", "Packs_Menu"}, "Packs_Menu"}),
    [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// A close of a frame that was not open hangs nothing.
TEST_F(GameScreensTest, AClosedFrameHangsNoStep) {
  fLoadWindows({fSimpleWindow("Back"), fSimpleWindow("Packs_Menu")});
  int steps = 0;
  game().fCloseMenuFrameThen(&steps, [](void* data) { ++*static_cast<int*>(data); });
  game().fOpenMenuFrame();
  fFrames(3);
  game().fCloseMenuFrame();
  fFrames(6);
  EXPECT_EQ(steps, 0);
}

// The packs and levels screens stand on the frame; the levels slide in
// unless asked to come at once; unknown names open nothing.
TEST_F(GameScreensTest, PacksAndLevelsOpenOnTheFrame) {
  fLoadWindows({fSimpleWindow("Back"), fSimpleWindow("Packs_Menu"), fSimpleWindow("Pack_Title"),
                fSimpleWindow("Packs"), fSimpleWindow("Level_Title"), fSimpleWindow("Levels")});
  game().fOpenPacks();
  fFrames(1);
  EXPECT_EQ(fOpenOf({"Back", "Packs_Menu", "Pack_Title", "Packs"}),
            (std::vector<std::string>{"Back", "Packs_Menu", "Pack_Title", "Packs"}));
  game().fOpenLevels(0, false);
  fFrames(1);
  EXPECT_TRUE(fGetWindowManager()->fFindWindow("Levels")->fIsInTransition());
  EXPECT_FALSE(fGetWindowManager()->fFindWindow("Back")->fIsInTransition());
  fFrames(4);
  EXPECT_FALSE(fGetWindowManager()->fFindWindow("Levels")->fIsInTransition());
}

TEST_F(GameScreensTest, TrophiesOpenAfterARefreshAndCloseAsAsked) {
  fLoadWindows({fSimpleWindow("Trophy_Title"), fSimpleWindow("Trophy")});
  gGame::fOpenTrophies();
  fFrames(1);
  EXPECT_TRUE(fGetWindowManager()->fFindWindow("Trophy")->fIsInTransition());
  fFrames(4);
  EXPECT_EQ(fOpenOf({"Trophy_Title", "Trophy"}), (std::vector<std::string>{"Trophy_Title", "Trophy"}));
  gGame::fCloseTrophies(true);
  fFrames(3);
  EXPECT_TRUE(fOpenOf({"Trophy_Title", "Trophy"}).empty());
}

// The fade's step runs once it has fully opened; the end closes the fade
// slowly and clears the step, so the next opening runs none.
TEST_F(GameScreensTest, TheFadeRunsItsStepOnceOpened) {
  fLoadWindows({fSimpleWindow("Fade_Transition"), fSimpleWindow("Old"), fSimpleWindow("New")});
  fGetWindowManager()->fOpenWindow("Old", true);
  fFrames(2);
  int steps = 0;
  gGame::fStartFade(&steps, [](void* data) {
    ++*static_cast<int*>(data);
    fGetWindowManager()->fCloseWindow("Old", true);
    fGetWindowManager()->fOpenWindow("New", true);
    gGame::fEndFade();
  });
  fFrames(1);
  EXPECT_EQ(steps, 0);
  for (int frame = 0; frame < 8 && steps == 0; ++frame) fFrames(1);
  ASSERT_EQ(steps, 1);
  EXPECT_TRUE(fGetWindowManager()->fFindWindow("Fade_Transition")->fIsInTransition());
  fFrames(4);
  EXPECT_EQ(fOpenOf({"Old", "New", "Fade_Transition"}), (std::vector<std::string>{"New"}));
  fGetWindowManager()->fOpenWindow("Fade_Transition", false);
  fFrames(4);
  EXPECT_EQ(steps, 1);
}

// A second change asked for while the fade of the first is still closing
// waits for that close, then runs its own step once the fade is open again.
TEST_F(GameScreensTest, AFadeAskedForWhileTheLastClosesRunsItsStep) {
  fLoadWindows({fSimpleWindow("Fade_Transition")});
  int steps = 0;
  const auto fCount = [](void* data) {
    ++*static_cast<int*>(data);
    gGame::fEndFade();
  };
  gGame::fStartFade(&steps, fCount);
  for (int frame = 0; frame < 8 && steps == 0; ++frame) fFrames(1);
  ASSERT_EQ(steps, 1);
  ASSERT_TRUE(fGetWindowManager()->fFindWindow("Fade_Transition")->fIsInTransition());
  gGame::fStartFade(&steps, fCount);
  for (int frame = 0; frame < 16 && steps == 1; ++frame) fFrames(1);
  EXPECT_EQ(steps, 2);
  fFrames(8);
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(fOpenOf({"Fade_Transition"}).empty());
}

struct StartCase {
  const char* name;
  bool scene;
  int packId;
  int levelId;
  bool loads;
  bool started;
  std::vector<std::string> notes;
  bool levelKept;  // the found level stays current
};

void PrintTo(const StartCase& value, std::ostream* out) { *out << value.name; }

class StartLevelTest : public GameScreensTest, public testing::WithParamInterface<StartCase> {};

TEST_P(StartLevelTest, LoadsTheLevelOfThePack) {
  const StartCase& start = GetParam();
  fWrite("data/share/main/other/packs_description.xml",
         "<packs><pack id=\"3\" key=\"k\" stars2pass=\"0\" price=\"0\" path=\"data/share/levels/pack_3\"/></packs>");
  fLoadWindows({});
  ASSERT_EQ(tree->repository->fMount("data/share/main/other", ""), ZAN::RC_OK);
  ASSERT_TRUE(game().fLoadPacks());
  pugi::xml_document player;
  player.load_string("<player name=\"\"><packs><pack id=\"3\"><level id=\"7\" file=\"l07.xml\"/></pack></packs></player>");
  ASSERT_TRUE(game().fGetDefaultPlayer().fLoadXml(player.document_element()));
  GG_RECORDING_SCENE scene;
  scene.loads = start.loads;
  if (start.scene) game().fSetScene(&scene);

  EXPECT_EQ(game().fStartLevel(start.levelId, start.packId), start.started);
  EXPECT_EQ(scene.notes, start.notes);
  EXPECT_EQ(game().fGetCurrentLevel() != nullptr, start.levelKept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartLevelTest,
    testing::Values(StartCase{"NoScene", false, 3, 7, true, false, {}, false},
                    StartCase{"UnknownPack", true, 4, 7, true, false, {}, false},
                    StartCase{"UnknownLevel", true, 3, 8, true, false, {}, false},
                    StartCase{"LoadFails", true, 3, 7, false, false, {"load data/share/levels/pack_3 l07.xml"}, true},
                    StartCase{"Loads", true, 3, 7, true, true,
                              {"load data/share/levels/pack_3 l07.xml", "graphics"}, true}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
