/*
 * Checks a GG_CONTROL_PANEL through three outlets: the answer to a press, the calls its listeners
 * get and the callbacks it was built with. Listeners and callbacks write to one shared log, so
 * their order can be compared too. The fixture writes the images, and each test then calls
 * fLoadPanel, which must come first because no panel exists before it. Mouse and key helpers
 * change the input state before telling the panel, and time passes only through fFrames.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/SERVICE/game.h"
#include "engine/platform/input.h"
#include "game/puzzle/control_panel.h"
#include "game/puzzle/puzzle_fixture.h"

// The level's controls read from small files of their own, driven through
// the panel as the level screen drives it: who takes a press, what the
// listeners hear, what a blocked control refuses and what a broken file
// leaves unread.
namespace game::test {
namespace {

// What fOnKeyDown answers when a control takes the press; 0 means that none did.
constexpr int kTaken = -109;
const std::string kGroup = "data/share/main/GameProcess/";

// Keyed by file name, which is also how a test replaces one. fLoadPanel walks this map only, so a
// replacement under a name not listed here would have no effect.
const std::map<std::string, std::string> kFiles = {
    {"ambient.xml",
     R"(<ambient><check_mode><CHECKBOX_IOS ID="1" TX_PANEL="data/share/main/GameProcess track.png")"
     R"( TX_BTN="data/share/main/GameProcess knob.png"><POSITION>100 700</POSITION></CHECKBOX_IOS></check_mode></ambient>)"},
    {"hint_button.xml",
     R"(<hint_button speed="0.1"><button_sprite><FILE>data/share/main/GameProcess digits.png</FILE>)"
     R"(<POS>300 700</POS></button_sprite></hint_button>)"},
    {"pause.xml",
     R"(<pause><BUTTON5 ID="1" TEXTURE="data/share/main/GameProcess pause.png"><POSITION>500 700</POSITION></BUTTON5></pause>)"},
    {"store_button_empty.xml",
     R"(<store_button speed="0.1"><BUTTON5 ID="1" TEXTURE="data/share/main/GameProcess store.png">)"
     R"(<POSITION>700 700</POSITION></BUTTON5></store_button>)"},
    {"reset_selection.xml",
     R"(<reset_selection time="0" begin_color="128 255 255 255" mid_color="255 255 255 255" end_color="255 255 0 0">)"
     R"(<sprite><FILE>data/share/main/GameProcess bin.png</FILE><HOT_SPOT>HS_UL</HOT_SPOT><POS>900 700</POS></sprite>)"
     R"(</reset_selection>)"},
};

// Points inside each control as laid out above.
struct ZS_SPOT {
  int x;
  int y;
};
// These follow the positions in the files and the image sizes written in SetUp and have to move
// with them. The bin, for example, has its upper left corner at (900, 700) and is 60 px wide, so
// (920, 720) lies inside it.
const ZS_SPOT kSwitch{110, 710};
const ZS_SPOT kHint{300, 700};
const ZS_SPOT kPause{510, 710};
const ZS_SPOT kStore{710, 710};
const ZS_SPOT kBin{920, 720};
const ZS_SPOT kNowhere{20, 20};

// Writes its own name before each event, which shows both who was called and in what order. The
// log is borrowed and has to outlive the listener.
class ZC_LOG_LISTENER : public cControlDelegate {
 public:
  explicit ZC_LOG_LISTENER(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
  void fOnStorePressed() override { log->push_back(name + " store"); }
  void fOnHintPressed() override { log->push_back(name + " hint"); }
  void fOnToolPressed() override { log->push_back(name + " tool"); }
  void fOnPausePressed() override { log->push_back(name + " pause"); }
  void fOnSelectionReset() override { log->push_back(name + " reset"); }

 private:
  std::vector<std::string>* log;
  std::string name;
};

// The callbacks given to the panel capture nothing, so they reach the running test's log through
// this pointer. It is set in SetUp and cleared in TearDown.
std::vector<std::string>* gCallbacks = nullptr;

class ControlPanel : public GG_PUZZLE_TEST {
 protected:
  void SetUp() override {
    GG_PUZZLE_TEST::SetUp();
    gCallbacks = &log;
    fWriteImage(kGroup + "track.png", 80, 40);
    fWriteImage(kGroup + "knob.png", 40, 40);
    fWriteImage(kGroup + "digits.png", 250, 50);
    fWriteImage(kGroup + "pause.png", 200, 40);
    fWriteImage(kGroup + "store.png", 200, 40);
    fWriteImage(kGroup + "bin.png", 60, 60);
  }
  void TearDown() override {
    // Graphics are released before the panel is destroyed, and both before the base fixture is
    // torn down. The check covers a test that ended before making a panel.
    if (panel) panel->fReleaseGraphics();
    panel.reset();
    gCallbacks = nullptr;
    GG_PUZZLE_TEST::TearDown();
  }

  // The files above with these replaced (an empty text leaves the file out),
  // mounted and read by a new panel; its load answer.
  bool fLoadPanel(const std::map<std::string, std::string>& changes = {}) {
    for (const auto& [entry, text] : kFiles) {
      // A changed text wins over the default one, and an empty text skips the write, which is how
      // a test makes a file absent.
      const auto change = changes.find(entry);
      const std::string& body = change == changes.end() ? text : change->second;
      if (!body.empty()) fWrite(kGroup + entry, body);
    }
    fWriteLevel("none.xml", "<level/>");
    fMountGroups();
    // The callbacks ignore the GG_GAMEPLAY they receive, so no level is needed and null is passed
    // for it.
    panel = std::make_unique<GG_CONTROL_PANEL>(
        nullptr, [](GG_GAMEPLAY*) { gCallbacks->push_back("use hint"); }, nullptr,
        [](GG_GAMEPLAY*) { gCallbacks->push_back("cancel"); });
    // The graphics are loaded even after a failed load, so that a test can still press whatever
    // was read before the failure.
    const bool loaded = panel->fLoad();
    panel->fLoadGraphics();
    return loaded;
  }
  void fFrames(int count) {
    // A frame is 0.05 s, so the ten frames used in most places make half a second.
    ZAN::zcFRAME_DELTA = 0.05f;
    for (int i = 0; i < count; ++i) panel->fUpdate();
  }
  void fMove(ZS_SPOT spot) {
    // The panel's call takes no coordinates, so the input has to hold the new position first.
    input->fOnMouseMove(spot.x, spot.y);
    panel->fOnMouseMove();
  }
  int fPress(ZS_SPOT spot, int key = 1) {
    fMove(spot);
    // The key is down in the input before the panel hears of it, and the input is updated only
    // after the panel has answered.
    input->fOnKeyDown(key);
    const int answer = panel->fOnKeyDown(key);
    input->fUpdate();
    return answer;
  }
  void fRelease(int key = 1) {
    // The pointer stays where the last move left it, so a release happens at the spot of the
    // press.
    input->fOnKeyUp(key);
    panel->fOnKeyUp(key);
    input->fUpdate();
  }

  std::vector<std::string> log;
  std::unique_ptr<GG_CONTROL_PANEL> panel;
};

// One press and what must come of it. The hint count is part of the case because it decides
// whether the hint or the store button can be used.
struct PressCase {
  const char* name;
  ZS_SPOT spot;
  int key;
  uint32_t hints;
  bool blocked;  // hint, tool, store and reset
  int answer;
  std::vector<std::string> heard;
};

// GoogleTest finds this by overload and prints the case's name instead of its raw bytes.
void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class ControlPanelPress : public ControlPanel, public testing::WithParamInterface<PressCase> {};

TEST_P(ControlPanelPress, TheFirstControlThatTakesThePressIsReported) {
  const PressCase& c = GetParam();
  ASSERT_TRUE(fLoadPanel());
  ZC_LOG_LISTENER listener(&log, "a");
  panel->fAddListener(&listener);
  panel->fSetHintCount(c.hints);
  fFrames(10);
  // The blocks are set after the waiting frames, right before the press, and all four share one
  // value. There is no flag for pause.
  panel->fSetBlocked(c.blocked, c.blocked, c.blocked, c.blocked);
  EXPECT_EQ(fPress(c.spot, c.key), c.answer);
  EXPECT_EQ(log, c.heard);
}

// The hint and the store exclude each other: with 2 hints left only the hint takes a press, with 0
// only the store does. The second key does not work the hint, and pause answers even while the
// others are blocked.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlPanelPress,
    testing::Values(PressCase{"Switch", kSwitch, 1, 2, false, kTaken, {"a tool"}},
                    PressCase{"SwitchBlocked", kSwitch, 1, 2, true, 0, {}},
                    PressCase{"Hint", kHint, 1, 2, false, kTaken, {"a hint"}},
                    PressCase{"HintSecondaryKey", kHint, 2, 2, false, 0, {}},
                    PressCase{"HintBlocked", kHint, 1, 2, true, 0, {}},
                    PressCase{"HintNoneLeft", kHint, 1, 0, false, 0, {}},
                    PressCase{"Pause", kPause, 1, 2, false, kTaken, {"a pause"}},
                    PressCase{"PauseCannotBeBlocked", kPause, 1, 2, true, kTaken, {"a pause"}},
                    PressCase{"StoreWhileHintsLeft", kStore, 1, 2, false, 0, {}},
                    PressCase{"StoreNoHintsLeft", kStore, 1, 0, false, kTaken, {"a store"}},
                    PressCase{"StoreBlocked", kStore, 1, 0, true, 0, {}},
                    PressCase{"Nowhere", kNowhere, 1, 2, false, 0, {}}),
    [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST_F(ControlPanel, ListenersHearInTheirOrderAndOnceEach) {
  ASSERT_TRUE(fLoadPanel());
  ZC_LOG_LISTENER a(&log, "a");
  ZC_LOG_LISTENER b(&log, "b");
  panel->fAddListener(&a);
  panel->fAddListener(&b);
  // The repeated listener and the null one must both be ignored; otherwise "a pause" would appear
  // twice or the press would call through null.
  panel->fAddListener(&a);
  panel->fAddListener(nullptr);
  ASSERT_EQ(fPress(kPause), kTaken);
  EXPECT_EQ(log, (std::vector<std::string>{"a pause", "b pause"}));
}

TEST_F(ControlPanel, TheSwitchFlipsAtThePressAndTheLevelStartResetsItToFill) {
  ASSERT_TRUE(fLoadPanel());
  ASSERT_TRUE(panel->fGetToolSwitch().fHasWidget());
  EXPECT_EQ(panel->fGetTool(), GG_CONTROL_PANEL::TOOL_FILL);
  ASSERT_EQ(fPress(kSwitch), kTaken);
  // The tool has changed before the button is released. The release and twenty frames then finish
  // the click, and fResetTool has to bring the fill tool back from there.
  EXPECT_EQ(panel->fGetTool(), 0);
  fRelease();
  fFrames(20);
  panel->fResetTool();
  EXPECT_EQ(panel->fGetTool(), GG_CONTROL_PANEL::TOOL_FILL);
}

TEST_F(ControlPanel, WithoutACheckBoxTheToolIsAlwaysFill) {
  // The check_mode node is present but holds no check box. That is accepted, unlike a file without
  // the node, which fails the load in the cases below.
  ASSERT_TRUE(fLoadPanel({{"ambient.xml", R"(<ambient><check_mode><IMAGE ID="1"/></check_mode></ambient>)"}}));
  EXPECT_FALSE(panel->fGetToolSwitch().fHasWidget());
  EXPECT_EQ(fPress(kSwitch), 0);
  EXPECT_EQ(panel->fGetTool(), GG_CONTROL_PANEL::TOOL_FILL);
}

// A changed set of files, the expected answer, and whether the pause button had been read by the
// time the load ended.
struct LoadCase {
  const char* name;
  std::map<std::string, std::string> changes;
  bool loaded;
  bool pauseRead;
};

void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class ControlPanelLoad : public ControlPanel, public testing::WithParamInterface<LoadCase> {};

TEST_P(ControlPanelLoad, TheFirstFailingFileEndsTheLoad) {
  const LoadCase& c = GetParam();
  EXPECT_EQ(fLoadPanel(c.changes), c.loaded);
  // Pressing pause shows how far the load got: the button answers only if its file was read before
  // the failure.
  EXPECT_EQ(fPress(kPause), c.pauseRead ? kTaken : 0);
}

// NoAmbient stops before pause, but NoCheckMode stops after it, so the check_mode part is read
// later than the pause file. A store file without its button does not fail the load.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlPanelLoad,
    testing::Values(LoadCase{"AllFiles", {}, true, true}, LoadCase{"NoAmbient", {{"ambient.xml", ""}}, false, false},
                    LoadCase{"NoButtonSprite", {{"hint_button.xml", "<hint_button/>"}}, false, false},
                    LoadCase{"NoHintFile", {{"hint_button.xml", ""}}, false, false},
                    LoadCase{"PauseWithoutButton", {{"pause.xml", "<pause/>"}}, false, false},
                    LoadCase{"NoCheckMode", {{"ambient.xml", "<ambient/>"}}, false, true},
                    LoadCase{"StoreWithoutButton", {{"store_button_empty.xml", "<store_button/>"}}, true, true}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(ControlPanel, TheHintStripShowsTheCountUpToItsLastFrame) {
  ASSERT_TRUE(fLoadPanel());
  // The strip has five frames of 50 px, so a count of 3 starts at u = 3 / 5 = 0.6. A count of 7 is
  // held at the last frame, number 4, at 0.8.
  for (const auto& [count, frame] : std::vector<std::pair<uint32_t, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 4}}) {
    panel->fSetHintCount(count);
    const float left = panel->fGetHintButton().fGetSprite().fGetQuad()[0].u;
    EXPECT_FLOAT_EQ(left, static_cast<float>(frame) / 5.0f) << "count " << count;
  }
}

TEST_F(ControlPanel, AClickedHintSlidesAwayThenAsksForTheHintAndTakesNoPressMeanwhile) {
  ASSERT_TRUE(fLoadPanel());
  panel->fSetHintCount(2);
  fFrames(10);
  ASSERT_EQ(fPress(kHint), kTaken);
  fRelease();
  // The button is sliding away, so a second press at the same spot is refused and one click cannot
  // spend two hints. The hint is asked for only when the slide has ended, hence the empty log
  // here.
  EXPECT_EQ(fPress(kHint), 0);
  EXPECT_TRUE(log.empty());
  fFrames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"use hint"}));
  EXPECT_FALSE(panel->fGetHintButton().fIsSliding());
}

TEST_F(ControlPanel, EarnedHintsCanBeUsedAfterALevelBegunWithNone) {
  ASSERT_TRUE(fLoadPanel());
  panel->fSetHintCount(0);
  fFrames(10);
  // A count going from none to one has to bring back a button that was out of use.
  panel->fSetHintCount(1);
  fFrames(10);
  EXPECT_EQ(fPress(kHint), kTaken);
}

TEST_F(ControlPanel, ATutorialBlockOutlivesTheSlideOut) {
  ASSERT_TRUE(fLoadPanel());
  panel->fSetHintCount(2);
  fFrames(10);
  ASSERT_EQ(fPress(kHint), kTaken);
  // The block arrives while the button is still sliding out. Its return with the next count must
  // not lift that block, so the last press is refused.
  panel->fSetBlocked(true, false, false, false);
  fFrames(10);
  panel->fSetHintCount(1);
  fFrames(10);
  EXPECT_EQ(fPress(kHint), 0);
}

TEST_F(ControlPanel, TheBinCancelsOnlyADragMovedIntoIt) {
  ASSERT_TRUE(fLoadPanel());
  ZC_LOG_LISTENER listener(&log, "a");
  panel->fAddListener(&listener);
  GG_RESET_SELECTION& bin = panel->fGetResetZone();
  fFrames(1);
  // The file gives colours as alpha, red, green, blue: "128 255 255 255" becomes 0x80ffffff. With
  // time="0" a change of colour is complete within one frame.
  EXPECT_EQ(bin.fGetZoneColor(), 0x80ffffffu);

  // Only the input learns of this position and the panel gets no move, as when a drag begins with
  // the pointer already over the bin.
  input->fOnMouseMove(kBin.x, kBin.y);
  panel->fShowResetZone();
  fFrames(1);
  EXPECT_EQ(bin.fGetZoneColor(), 0xffffffffu);
  fRelease();
  EXPECT_TRUE(log.empty()) << "no move into the bin since the drag began";

  // Leaving and coming back gives the panel a real move into the bin, which turns it to the end
  // colour and makes the release count.
  fMove(kNowhere);
  fMove(kBin);
  fFrames(1);
  EXPECT_EQ(bin.fGetZoneColor(), 0xffff0000u);
  fRelease();
  // The selection is cancelled before the listeners hear of the reset.
  EXPECT_EQ(log, (std::vector<std::string>{"cancel", "a reset"}));
}

TEST_F(ControlPanel, ABlockedBinCancelsNothingAndIsNotDrawn) {
  ASSERT_TRUE(fLoadPanel());
  panel->fShowResetZone();
  fMove(kBin);
  // The pointer is already in the bin when the block comes, so the block has to undo a cancel that
  // was ready to happen.
  panel->fSetBlocked(false, false, false, true);
  fRelease();
  EXPECT_TRUE(log.empty());
  // Empties the record, so that the check below sees only what fDrawReset draws.
  fDraws();
  panel->fDrawReset();
  EXPECT_TRUE(fDraws().empty());
}

}  // namespace
}  // namespace game::test
