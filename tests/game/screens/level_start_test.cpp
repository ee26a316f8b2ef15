#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/idle_scene.h"
#include "game/screens/level_item.h"
#include "game/screens/window_level.h"
#include "tests/game/screens/menus_fixture.h"

namespace game::test {
namespace {

// A level screen that records the levels it is asked to load and loads
// them or not, as told.
class ZC_LOADING_SCENE : public GG_IDLE_SCENE {
 public:
  bool fLoadLevel(const std::string& name) override {
    loads.push_back(name);
    return loadsSucceed;
  }
  std::vector<std::string> loads;
  bool loadsSucceed = true;
};

class LevelStart : public ZC_MENUS_TEST {
 protected:
  void SetUp() override {
    ZC_MENUS_TEST::SetUp();
    fStart();
    fGame().fSetScene(&scene);
    fAddPlayer("11");
    fGame().fOpenLevels(0, true);
    fStep(2);
  }
  void TearDown() override {
    fGame().fSetScene(nullptr);
    ZC_MENUS_TEST::TearDown();
  }
  void fChooseTile(size_t index) {
    auto* levels = dynamic_cast<GG_WINDOW_LEVEL*>(fWindows().fFindWindow("Levels"));
    auto* tile = static_cast<gLevel_Item*>(levels->fGetGrid()->fGetItems().objects.at(index));
    const ZAN::ZS_VECTOR3 at = tile->fGetBackground()->fGetTransform()->fGetWorld().position;
    fClickAt(at.x, at.y);
  }

  ZC_LOADING_SCENE scene;
};

TEST_F(LevelStart, TheChosenLevelStartsOnceTheFadeAndTheFrameHaveDoneAndOnlyOnce) {
  fChooseTile(1);
  EXPECT_TRUE(scene.loads.empty()) << "nothing before the fade has covered the screen";
  fStep(6);
  EXPECT_EQ(scene.loads, std::vector<std::string>{"p0 l1.xml"});
  for (const char* name : {"Levels", "Level_Title", "Packs_Menu", "Back", "Fade_Transition"}) {
    EXPECT_FALSE(fIsOpen(name)) << name;
  }
  EXPECT_FALSE(fWindows().fFindWindow("Levels")->fIsLoaded());
  fGame().fOpenMenuFrame();
  fStep(2);
  fGame().fCloseMenuFrame();
  fStep(2);
  EXPECT_EQ(scene.loads.size(), 1u) << "a later close of the menu frame starts nothing";
}

TEST_F(LevelStart, ALevelThatDoesNotLoadBringsTheLevelBrowserBack) {
  scene.loadsSucceed = false;
  fChooseTile(0);
  fStep(8);
  EXPECT_EQ(scene.loads, std::vector<std::string>{"p0 l0.xml"});
  EXPECT_TRUE(fIsOpen("Levels"));
  EXPECT_TRUE(fIsOpen("Packs_Menu"));
  EXPECT_FALSE(fIsOpen("Fade_Transition"));
  EXPECT_EQ(dynamic_cast<GG_WINDOW_LEVEL*>(fWindows().fFindWindow("Levels"))->fGetGrid()->fGetPackId(), 0);
}

// A choice made while the last fade still closes is not lost: the fade
// opens again once it has closed, and the level starts behind it.
TEST_F(LevelStart, AChoiceWhileTheLastFadeClosesStillStartsTheLevel) {
  fLeaveAFadeClosing();
  auto* levels = dynamic_cast<GG_WINDOW_LEVEL*>(fWindows().fFindWindow("Levels"));
  levels->fGetGrid()->fOnItemClick(levels->fGetGrid()->fGetItems().objects.at(1));
  fStep(12);
  EXPECT_EQ(scene.loads, std::vector<std::string>{"p0 l1.xml"});
  EXPECT_FALSE(fIsOpen("Fade_Transition"));
}

// The current player's record shows the tile, but the template's record,
// which names the level file, lacks the pack: the way back is the failed
// start's, not a screen left empty behind a closed menu.
TEST_F(LevelStart, ALevelTheTemplateLacksBringsTheLevelBrowserBack) {
  fGame().fGetDefaultPlayer() = GG_PLAYER(L"template");
  fChooseTile(0);
  fStep(8);
  EXPECT_TRUE(scene.loads.empty());
  EXPECT_TRUE(fIsOpen("Levels"));
  EXPECT_TRUE(fIsOpen("Packs_Menu"));
  EXPECT_FALSE(fIsOpen("Fade_Transition"));
}

}  // namespace
}  // namespace game::test
