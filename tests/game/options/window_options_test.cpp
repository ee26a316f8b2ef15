/*
 * Checks the options window against a real profile, the full screen setting and the files on disk.
 * Most tests set a widget and send its id as a command, the way a user's change reaches the
 * window, then read the setting back from where it is kept. The drag and credits tests go through
 * mouse input instead. Opening and closing are followed by a frame before the window is used or
 * found closed, while applied and cancelled values are read straight after the command.
 */
#include <gtest/gtest.h>

#include "engine/gui/gui_checkboxes.h"
#include "engine/gui/gui_labels.h"
#include "engine/gui/gui_simple_slider.h"
#include "engine/platform/window.h"
#include "engine/windows/window_manager.h"
#include "game/app/game_config.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"
#include "game/options/options_fixture.h"
#include "game/screens/window_options.h"

// The options: what an opening shows, changes applied at once, cancel and
// OK, without a player, the small desktop, and the credits.
namespace game::test {
namespace {

constexpr const char* kEmptyGrid = "<shop cols='1' rows='1'/>";
// The options window sells nothing, but fLoad asserts that the catalogue parses, and pugixml
// reports an error for a text without an element.
constexpr const char* kEmptyStore = "<store/>";

class WindowOptions : public GG_OPTIONS_TEST {
 protected:
  void SetUp() override {
    GG_OPTIONS_TEST::SetUp();
    fLoad(kEmptyGrid, kEmptyStore);
    options = dynamic_cast<GG_WINDOW_OPTIONS*>(fGetWindowManager()->fFindWindow("Options"));
    ASSERT_NE(options, nullptr);
  }
  void fOpen() {
    fGetWindowManager()->fOpenWindow("Options", false);
    fFrames(1);
  }
  // The cast result is used unchecked, so the id must exist in the window and belong to a widget
  // of this type.
  template <class WIDGET>
  WIDGET& fWidget(int id) const {
    return *dynamic_cast<WIDGET*>(options->fGetGui()->fFindById(id));
  }
  ZAN::ZC_GUI_SIMPLE_SLIDER& fSlider(int id) const { return fWidget<ZAN::ZC_GUI_SIMPLE_SLIDER>(id); }
  ZAN::ZC_GUI_CHECKBOX_INTERFACE& fBox(int id) const { return fWidget<ZAN::ZC_GUI_CHECKBOX_INTERFACE>(id); }
  bool fIsOpen() const { return fGetWindowManager()->fIsOpen("Options"); }

  GG_WINDOW_OPTIONS* options = nullptr;
};

// One setting: how it is set on the profile, changed on the window, and read
// back from the profile.
struct SettingCase {
  const char* name;
  // Changes the widget and sends its command, both on the open window.
  void (*change)(GG_WINDOW_OPTIONS& window);
  // Gives a float so that volumes and on/off settings share one comparison; a switch reads as 1 or
  // 0.
  float (*read)(const GG_PLAYER& player);
  // Must equal what the test sets at the start of each round, since cancel is expected to return
  // to it.
  float before;
  float after;
};

// A slider runs from 0 to 1 and a volume from 0 to 100, so 0.8 is read back as 80. The id is a
// template argument so that each instance is a plain function the table can point to.
template <int ID>
void fMoveSlider(GG_WINDOW_OPTIONS& window) {
  dynamic_cast<ZAN::ZC_GUI_SIMPLE_SLIDER*>(window.fGetGui()->fFindById(ID))->fSetValue(0.8f);
  window.fOnCommand(ID);
}

// Turns over whatever the box shows now, so the result depends on the start: the cursor goes from
// 1 to 0 and full screen from 0 to 1.
template <int ID>
void fFlipBox(GG_WINDOW_OPTIONS& window) {
  auto* box = dynamic_cast<ZAN::ZC_GUI_CHECKBOX_INTERFACE*>(window.fGetGui()->fFindById(ID));
  box->fSetChecked(!box->fIsChecked(), true);
  window.fOnCommand(ID);
}

const SettingCase SETTING_CASES[] = {
    {"music", &fMoveSlider<GG_WINDOW_OPTIONS::MUSIC>, [](const GG_PLAYER& p) { return p.fGetMusicVolume(); }, 50, 80},
    {"sound", &fMoveSlider<GG_WINDOW_OPTIONS::SOUND>, [](const GG_PLAYER& p) { return p.fGetSoundVolume(); }, 50, 80},
    {"cursor", &fFlipBox<GG_WINDOW_OPTIONS::GAME_CURSOR>,
     [](const GG_PLAYER& p) { return p.fGetGameCursor() ? 1.0f : 0.0f; }, 1, 0},
    {"fullscreen", &fFlipBox<GG_WINDOW_OPTIONS::FULLSCREEN>,
     [](const GG_PLAYER&) { return fGetFullscreen() ? 1.0f : 0.0f; }, 0, 1},
};

TEST_F(WindowOptions, EachSettingAppliesAtOnceCancelPutsItBackAndOkKeepsAndSavesIt) {
  GG_PLAYER* ann = fAddPlayer(L"Ann");
  for (const SettingCase& setting : SETTING_CASES) {
    SCOPED_TRACE(setting.name);
    // Every round sets all four settings again, because the OK of the round before kept its
    // change: after "music" the volume is still 80.
    ann->fSetMusicVolume(50);
    ann->fSetSoundVolume(50);
    ann->fSetGameCursor(true);
    fSetFullscreen(false);
    fOpen();
    EXPECT_FLOAT_EQ(fSlider(GG_WINDOW_OPTIONS::MUSIC).fGetValue(), 0.5f);
    EXPECT_FLOAT_EQ(fSlider(GG_WINDOW_OPTIONS::SOUND).fGetValue(), 0.5f);
    EXPECT_TRUE(fBox(GG_WINDOW_OPTIONS::GAME_CURSOR).fIsChecked());
    EXPECT_FALSE(fBox(GG_WINDOW_OPTIONS::FULLSCREEN).fIsChecked());

    setting.change(*options);
    EXPECT_FLOAT_EQ(setting.read(*ann), setting.after) << "applied at once";
    // The value is back before any frame has run; only the closing needs one.
    fCommand("Options", GG_WINDOW_OPTIONS::CANCEL);
    EXPECT_FLOAT_EQ(setting.read(*ann), setting.before) << "cancel puts it back";
    fFrames(1);
    EXPECT_FALSE(fIsOpen());

    // The same change from the same start, this time ended with OK.
    fOpen();
    setting.change(*options);
    fCommand("Options", GG_WINDOW_OPTIONS::OK);
    fFrames(1);
    EXPECT_FALSE(fIsOpen());
    EXPECT_FLOAT_EQ(setting.read(*ann), setting.after) << "OK keeps it";
    // A second list read from the user folder, so the check sees what OK wrote and not the profile
    // in memory.
    GG_PLAYER_LIST saved;
    ASSERT_TRUE(saved.fLoad(fGetUserFolder()));
    ASSERT_NE(saved.fFindPlayer(L"Ann"), nullptr);
    // Full screen is no part of a profile: its reader ignores the player and asks the global
    // setting, which would prove nothing about the save. The text of game.xml is searched instead.
    if (std::string(setting.name) != "fullscreen") {
      EXPECT_FLOAT_EQ(setting.read(*saved.fFindPlayer(L"Ann")), setting.after) << "saved";
    } else {
      EXPECT_NE(fUserFile("game.xml").find("<fullscreen value=\"true\""), std::string::npos) << fUserFile("game.xml");
    }
  }
}

TEST_F(WindowOptions, DraggingASliderChangesTheVolumeWhileItMoves) {
  GG_PLAYER* ann = fAddPlayer(L"Ann");
  ann->fSetMusicVolume(50);
  fOpen();
  const ZAN::ZC_GUI_SIMPLE_SLIDER& music = fSlider(GG_WINDOW_OPTIONS::MUSIC);
  const ZAN::ZS_VECTOR3 runner = music.fGetRunnerTransform()->fGetWorld().position;
  // The pointer has to be on the runner before the key goes down, or the press would not take hold
  // of it.
  input->fOnMouseMove(static_cast<int>(runner.x), static_cast<int>(runner.y));
  fGetWindowManager()->fOnMouseMove();
  input->fOnKeyDown(1);
  fGetWindowManager()->fOnKeyDown(1);
  input->fUpdate();
  // Moves 100 to the right with the key still down. The test sends no command, so a changed volume
  // can only come from the drag itself.
  input->fOnMouseMove(static_cast<int>(runner.x) + 100, static_cast<int>(runner.y));
  fGetWindowManager()->fOnMouseMove();
  EXPECT_GT(music.fGetValue(), 0.5f);
  EXPECT_FLOAT_EQ(ann->fGetMusicVolume(), music.fGetValue() * 100.0f) << "during the drag";
}

TEST_F(WindowOptions, WithoutAPlayerNothingChangesAndOkStillSavesAndCloses) {
  fOpen();
  fSlider(GG_WINDOW_OPTIONS::MUSIC).fSetValue(0.9f);
  fBox(GG_WINDOW_OPTIONS::FULLSCREEN).fSetChecked(true, true);
  // The box is checked and its command sent, yet with no current player the setting stays off.
  fCommand("Options", GG_WINDOW_OPTIONS::FULLSCREEN);
  EXPECT_FALSE(fGetFullscreen());
  fCommand("Options", GG_WINDOW_OPTIONS::OK);
  fFrames(1);
  EXPECT_FALSE(fIsOpen());
  EXPECT_FALSE(fUserFile("players.save").empty()) << "the empty list is saved";
}

// The two cases differ by one line of height, 768 against 767, which pins the limit exactly.
struct DesktopCase {
  int width, height;
  bool shown;
};

TEST_F(WindowOptions, ADesktopBelow1024x768HidesFullScreenAndLeavesTheSettingAlone) {
  GG_PLAYER* ann = fAddPlayer(L"Ann");
  // Once hidden the box stays hidden: the small desktop comes last.
  for (const DesktopCase& desktop : {DesktopCase{1024, 768, true}, DesktopCase{1024, 767, false}}) {
    SCOPED_TRACE(desktop.height);
    // The window asks the platform; the engine's own size is left large, as
    // a small one makes the video mode full screen whatever the setting.
    ZAN::zcDESKTOP_WIDTH = desktop.width;
    ZAN::zcDESKTOP_HEIGHT = desktop.height;
    // Full screen is on while the box is set to unchecked, so a box found checked after opening
    // was filled from the setting.
    fSetFullscreen(true);
    // What a hidden box would say.
    fBox(GG_WINDOW_OPTIONS::FULLSCREEN).fSetChecked(false, true);
    fOpen();
    EXPECT_EQ(fBox(GG_WINDOW_OPTIONS::FULLSCREEN).fIsVisible(), desktop.shown);
    EXPECT_EQ(fWidget<ZAN::ZC_GUI_WLABEL>(GG_WINDOW_OPTIONS::FULLSCREEN_CAPTION).fIsVisible(), desktop.shown);
    if (desktop.shown) {
      EXPECT_TRUE(fBox(GG_WINDOW_OPTIONS::FULLSCREEN).fIsChecked());
    }
    // A volume change applies every setting: the hidden box must not turn
    // full screen off.
    fSlider(GG_WINDOW_OPTIONS::SOUND).fSetValue(0.3f);
    // 0.3 on the slider becomes a volume of 30, while full screen stays on.
    fCommand("Options", GG_WINDOW_OPTIONS::SOUND);
    EXPECT_TRUE(fGetFullscreen());
    EXPECT_FLOAT_EQ(ann->fGetSoundVolume(), 30.0f);
    fCommand("Options", GG_WINDOW_OPTIONS::CANCEL);
    // Cancel puts all settings back, and here too the unchecked hidden box must not count.
    EXPECT_TRUE(fGetFullscreen());
    fFrames(1);
  }
}

TEST_F(WindowOptions, CreditsCloseOnTheirButtonOneOnly) {
  fOpen();
  fCommand("Options", GG_WINDOW_OPTIONS::CREDITS);
  fFrames(1);
  ZAN::G_WINDOW* credits = fGetWindowManager()->fFindWindow("Credits");
  ASSERT_TRUE(fGetWindowManager()->fIsOpen("Credits"));
  // A real click at the button's place on screen, so the path from the mouse to the window's
  // command is covered as well.
  const ZAN::ZS_VECTOR3 other = credits->fGetGui()->fFindById(2)->fGetTransform()->fGetWorld().position;
  fClickAt(*fGetWindowManager(), static_cast<int>(other.x), static_cast<int>(other.y));
  fFrames(1);
  EXPECT_TRUE(fGetWindowManager()->fIsOpen("Credits"));
  const ZAN::ZS_VECTOR3 close = credits->fGetGui()->fFindById(1)->fGetTransform()->fGetWorld().position;
  fClickAt(*fGetWindowManager(), static_cast<int>(close.x), static_cast<int>(close.y));
  fFrames(1);
  EXPECT_FALSE(fGetWindowManager()->fIsOpen("Credits"));
  fCommand("Options", GG_WINDOW_OPTIONS::HELP);
  EXPECT_TRUE(fGetWindowManager()->fIsOpen("Help"));
}

}  // namespace
}  // namespace game::test
