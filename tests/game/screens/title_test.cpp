/*
 * Runs the title window and the top window beside it through the window manager: play, options,
 * quit, the name question, the change line and the greeting. SetUp reads the strings, writes the
 * images, loads the windows and opens the title, in that order, and each test starts there without
 * a player. Commands and answers are given directly to the windows, and frames are stepped so that
 * dialogs and the fade can finish. What is drawn is compared with the same texts drawn by the font
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/gui_linebox.h"
#include "engine/objects/font_list.h"
#include "engine/render/vertex.h"
#include "engine/windows/window_confirm.h"
#include "engine/windows/window_editbox.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"
#include "game/screens/player_name.h"
#include "game/screens/screens_fixture.h"
#include "game/screens/window_title.h"
#include "game/screens/window_title_top.h"

namespace game::test {
namespace {

// The top window rests at (500, 100); its text hangs 10 right of and 50
// below that, so the greeting is centred on (510, 150) and the change line,
// "change" in the mono font (60 x 20), on (510, 170).
const char* const TITLE_TOP =
    "<window _type=\"GG_WINDOW_TITLE_TOP\" _name=\"Title_Top\" _typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\""
    " _typePos=\"POS_IN_PIX\" _position=\"500 100\">"
    "<GUI><IMAGE ID=\"1\" TEXTURE=\"dot.png\"/></GUI>"
    "<SETTINGS text_color_highlight=\"ffff0000\" shift=\"10 50\">"
    "<font_big fntName=\"mono\" fntColor=\"ffffffff\" fntHotSpot=\"HS_MID\"/>"
    "<font_med fntName=\"mono\" fntColor=\"ff00ff00\" fntHotSpot=\"HS_MID\"/></SETTINGS></window>";
const char* const TITLE =
    "<window _type=\"GG_WINDOW_TITLE\" _name=\"Title\" _typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\"/>";
// Modal and on layer 5, so it lies above the title. Widget 2 is the line that takes the name, and
// 3 and 4 are buttons.
const char* const EDIT_BOX =
    "<window _type=\"G_WINDOW_EDITBOX\" _name=\"Players_EditBox\" _typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\""
    " _modal=\"1\" layer=\"5\"><GUI><LINEBOX ID=\"2\" TEXTURE=\"entry.png\" FONT=\"mono.xml\" FONT_TEXTURE=\"mono.png\"/>"
    "<BUTTON5 ID=\"3\" TEXTURE=\"strip.png\"/><BUTTON5 ID=\"4\" TEXTURE=\"strip.png\"/></GUI></window>";
const char* const CONFIRM_EXIT =
    "<window _type=\"G_WINDOW_CONFIRM\" _name=\"Confirm_Exit\" _typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\""
    " _modal=\"1\" layer=\"5\"/>";

class TitleTest : public GG_SCREENS_TEST {
 protected:
  void SetUp() override {
    GG_SCREENS_TEST::SetUp();
    // The greeting comes from a member, so a derived fixture has to set it before this SetUp runs.
    fReadStrings({{"label_hello_player_with_name", greeting}, {"label_hello_player", "Hi!"},
                  {"label_change_player", "change"}});
    fWriteImage("dot.png", 4, 4);
    fWriteImage("strip.png", 50, 10);
    fWriteImage("entry.png", 300, 30);
    std::vector<std::string> files = {TITLE_TOP, TITLE, EDIT_BOX, CONFIRM_EXIT,
                                      fSimpleWindow("Fade_Transition", "layer=\"9\"")};
    // Plain windows under the names the title's commands lead to, so that a test can see which of
    // them opened.
    for (const char* name : {"Back", "Packs_Menu", "Pack_Title", "Packs", "Options", "Players"}) {
      files.push_back(fSimpleWindow(name));
    }
    // Comes after the images, as this mounts the tree and files have to be written before that.
    fLoadWindows(files);
    fGetWindowManager()->fRefreshAll();
    fGetGGame()->fOpenTitle();
    fFrames(2);
    title = dynamic_cast<GG_WINDOW_TITLE*>(fGetWindowManager()->fFindWindow("Title"));
    top = dynamic_cast<GG_WINDOW_TITLE_TOP*>(fGetWindowManager()->fFindWindow("Title_Top"));
    // A failed assertion in SetUp keeps the test body from running, so the tests use both pointers
    // unchecked.
    ASSERT_NE(title, nullptr);
    ASSERT_NE(top, nullptr);
  }

  void fAddPlayer(const std::wstring& name) {
    fGetGGame()->fSelectPlayer(fGetGGame()->fCreatePlayer(name));
  }
  static bool fIsOpen(const char* name) { return fGetWindowManager()->fIsOpen(name); }
  static ZAN::G_WINDOW_EDITBOX* fEditBox() {
    return dynamic_cast<ZAN::G_WINDOW_EDITBOX*>(fGetWindowManager()->fFindOpenWindow("Players_EditBox"));
  }
  // Types the name into the open edit box and answers it.
  void fAnswer(const std::wstring& name, int button) {
    ZAN::G_WINDOW_EDITBOX* box = fEditBox();
    ASSERT_NE(box, nullptr);
    // The text is set directly, without key presses, and the button's command then answers the
    // box.
    dynamic_cast<ZAN::ZC_GUI_LINEBOX*>(box->fGetGui()->fFindById(ZAN::G_WINDOW_EDITBOX::LINE))->fSetText(name);
    box->fOnCommand(button);
    fFrames(8);
  }
  void fPointAt(int x, int y) {
    // The input keeps the position, and the manager's call makes the windows look at it; a test
    // needs both for the highlight to change.
    input->fOnMouseMove(x, y);
    fGetWindowManager()->fOnMouseMove();
  }

  std::string greeting = "Hi %s!";
  // Both belong to the window manager and are not deleted here.
  GG_WINDOW_TITLE* title = nullptr;
  GG_WINDOW_TITLE_TOP* top = nullptr;
};

TEST_F(TitleTest, PlayWithoutAProfileAsksForANameAndANewOneFadesToThePacks) {
  title->fOnCommand(GG_WINDOW_TITLE::PLAY);
  fFrames(2);
  ASSERT_NE(fEditBox(), nullptr);
  fAnswer(L"Anna", ZAN::G_WINDOW_EDITBOX::OK);
  const GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->fGetName(), L"Anna");
  EXPECT_EQ(top->fGetPlayerName(), L"Anna");  // selecting refreshed the windows
  EXPECT_FALSE(fIsOpen("Title"));
  EXPECT_FALSE(fIsOpen("Title_Top"));
  for (const char* name : {"Back", "Packs_Menu", "Pack_Title", "Packs"}) EXPECT_TRUE(fIsOpen(name)) << name;
  // The first eight frames, in fAnswer, brought the packs up behind the fade; these let the fade
  // itself close.
  fFrames(8);
  EXPECT_FALSE(fIsOpen("Fade_Transition"));
}

TEST_F(TitleTest, CancelMakesNoProfileAndStaysOnTheTitle) {
  title->fOnCommand(GG_WINDOW_TITLE::OPTIONS);
  fFrames(2);
  fAnswer(L"Anna", ZAN::G_WINDOW_EDITBOX::CANCEL);
  // Cancel drops the typed name: no player is made, and the command that asked for one is not
  // carried out.
  EXPECT_EQ(fGetPlayerList()->fGetPlayerCount(), 0);
  EXPECT_TRUE(fIsOpen("Title"));
  EXPECT_FALSE(fIsOpen("Options"));
}

TEST_F(TitleTest, OptionsWithoutAProfileMakesOneThenOpensTheOptions) {
  title->fOnCommand(GG_WINDOW_TITLE::OPTIONS);
  fFrames(2);
  fAnswer(L"Anna", ZAN::G_WINDOW_EDITBOX::OK);
  EXPECT_EQ(fGetPlayerList()->fGetPlayerCount(), 1);
  EXPECT_TRUE(fIsOpen("Options"));
  // The options open over the title, whereas play closes it.
  EXPECT_TRUE(fIsOpen("Title"));
}

// Names compare exactly: a taken name is refused, its case variant is free.
TEST_F(TitleTest, ATakenNameIsRefusedButNotItsCaseVariant) {
  fAddPlayer(L"Anna");
  EXPECT_FALSE(fIsPlayerNameFree(nullptr, L"Anna"));
  EXPECT_TRUE(fIsPlayerNameFree(nullptr, L"anna"));
  // A trailing space is part of the name too, so this one differs from the taken name.
  EXPECT_TRUE(fIsPlayerNameFree(nullptr, L"Anna "));
}

TEST_F(TitleTest, QuitAsksAndNoKeepsTheTitle) {
  title->fOnCommand(GG_WINDOW_TITLE::QUIT);
  fFrames(2);
  auto* question = dynamic_cast<ZAN::G_WINDOW_CONFIRM*>(fGetWindowManager()->fFindOpenWindow("Confirm_Exit"));
  ASSERT_NE(question, nullptr);
  question->fOnAnswer(ZAN::G_WINDOW_CONFIRM::NO);
  fFrames(4);
  EXPECT_FALSE(fIsOpen("Confirm_Exit"));
  EXPECT_TRUE(fIsOpen("Title"));
}

struct HoverCase {
  int x, y;
  bool over;
};

// The change line's box: 30 either side of x 510, from 10 above to 30
// below its middle at 157, the big font's line height added below; each
// edge itself is outside.
TEST_F(TitleTest, TheChangeLineLightsStrictlyInsideItsBox) {
  // The box runs from x 480 to 540 and y 147 to 187, so 481, 539, 148 and 186 are the last values
  // inside. The lit points come first, so the later ones also show that the highlight goes out
  // again.
  const HoverCase cases[] = {{510, 160, true}, {481, 148, true}, {539, 186, true}, {480, 160, false},
                             {540, 160, false}, {510, 147, false}, {510, 187, false}, {510, 120, false}};
  for (const HoverCase& hover : cases) {
    fPointAt(hover.x, hover.y);
    EXPECT_EQ(top->fIsHighlighted(), hover.over) << hover.x << " " << hover.y;
  }
}

TEST_F(TitleTest, ADialogAboveDropsTheHighlight) {
  fPointAt(510, 170);
  ASSERT_TRUE(top->fIsHighlighted());
  // The pointer does not move after this, so it is the modal question alone that takes the
  // highlight away.
  title->fOnCommand(GG_WINDOW_TITLE::QUIT);
  fFrames(2);
  EXPECT_FALSE(top->fIsHighlighted());
}

// A primary release over the lit line changes the player: the players
// window with a profile, else the name question; elsewhere nothing.
TEST_F(TitleTest, AReleaseOnTheChangeLineChangesThePlayer) {
  // The pointer has not been put on the line yet, so even the primary button does nothing.
  top->fOnKeyUp(1);
  fFrames(2);
  EXPECT_FALSE(fIsOpen("Players_EditBox"));
  fPointAt(510, 170);
  // The line is lit now, but key 2 is the secondary button, which does not count.
  top->fOnKeyUp(2);
  fFrames(2);
  EXPECT_FALSE(fIsOpen("Players_EditBox"));
  top->fOnKeyUp(1);
  fFrames(2);
  EXPECT_TRUE(fIsOpen("Players_EditBox"));
  fAnswer(L"Anna", ZAN::G_WINDOW_EDITBOX::OK);
  // Once the name is accepted, the players window that the release asked for opens by itself.
  EXPECT_TRUE(fIsOpen("Players"));
  fGetWindowManager()->fCloseWindow("Players", true);
  fFrames(2);
  // The dialogs above have dropped the highlight, so the pointer has to be placed again before the
  // release counts.
  fPointAt(510, 170);
  top->fOnKeyUp(1);
  fFrames(2);
  EXPECT_TRUE(fIsOpen("Players"));
  EXPECT_FALSE(fIsOpen("Players_EditBox"));
}

struct GreetingCase {
  const char* name;
  const char* format;
  const wchar_t* player;  // null: no profile
  const wchar_t* shown;
};

// The test library calls this to print a parameter; without it a failure would show the raw bytes
// of the struct.
void PrintTo(const GreetingCase& value, std::ostream* out) { *out << value.name; }

class GreetingTest : public TitleTest, public testing::WithParamInterface<GreetingCase> {
 protected:
  void SetUp() override {
    // Set first, because the base SetUp copies the greeting into the string table.
    greeting = GetParam().format;
    TitleTest::SetUp();
  }
};

// The positions of the quads drawn.
std::vector<std::pair<float, float>> fCorners(const std::vector<ZAN::ZS_VERTEX>& vertices, size_t from = 0) {
  std::vector<std::pair<float, float>> corners;
  // Only positions are kept, so the text colours, which differ between the window and the plain
  // font, do not matter.
  for (size_t i = from; i < vertices.size(); ++i) corners.emplace_back(vertices[i].x, vertices[i].y);
  return corners;
}

// The greeting takes the player's name only as the argument of its format:
// a conversion of another kind takes the name and writes nothing, and one
// left without an argument writes nothing.
TEST_P(GreetingTest, DrawsTheGreetingAndTheChangeLine) {
  if (GetParam().player) fAddPlayer(GetParam().player);
  // Throws away what was drawn up to now, so that the next read holds only the top window's quads.
  fDrawnQuads();
  top->fDraw();
  const std::vector<ZAN::ZS_VERTEX> drawn = fDrawnQuads();
  ZAN::ZC_BITMAP_FONT& font = *fGetFontList()->fFind("mono");
  // The same alignment that the window's file gives both of its fonts. The font is the shared one
  // from the list, so this is set after the window has drawn.
  font.alignment = ZAN::HS_MID;
  font.fDrawTextW(510, 150, GetParam().shown);
  font.fDrawTextW(510, 170, L"change");
  const std::vector<ZAN::ZS_VERTEX> expected = fDrawnQuads();
  // The four extra vertices are one quad, the dot image of the window, and the comparison below
  // starts after them.
  ASSERT_EQ(drawn.size(), expected.size() + 4);  // the anchor's image first
  EXPECT_EQ(fCorners(drawn, 4), fCorners(expected));
}

// In "NameWithAPercent" the %s inside the name is not expanded again. In "NumberAsked" the %i uses
// up the name and writes nothing, and the %s has no argument left, which gives "Hi  and !" with
// two spaces.
INSTANTIATE_TEST_SUITE_P(
    Formats, GreetingTest,
    testing::Values(GreetingCase{"NoProfile", "Hi %s!", nullptr, L"Hi!"},
                    GreetingCase{"Named", "Hi %s!", L"Anna", L"Hi Anna!"},
                    GreetingCase{"NameWithAPercent", "Hi %s!", L"100%s", L"Hi 100%s!"},
                    GreetingCase{"NumberAsked", "Hi %i and %s!", L"Anna", L"Hi  and !"},
                    GreetingCase{"TwoNamesAsked", "%s, %s!", L"Anna", L"Anna, !"}),
    [](const testing::TestParamInfo<GreetingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
