/*
 * Drives the players window and the boxes it opens: the edit box for a new name and the question
 * before a deletion. Commands go straight to the windows, with a frame after each so that the next
 * window is open before it is used, and names are typed one key at a time. Results are read from
 * the widgets, from the shared player list and from a second list loaded from disk. The selected
 * row and the current player are separate things, and several tests depend on the difference.
 */
#include <gtest/gtest.h>

#include "engine/gui/gui_buttons.h"
#include "engine/gui/gui_labels.h"
#include "engine/gui/gui_linebox.h"
#include "engine/gui/gui_listbox.h"
#include "engine/windows/window_editbox.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_config.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"
#include "game/options/options_fixture.h"
#include "game/screens/player_name.h"
#include "game/screens/window_confirm_ex.h"
#include "game/screens/window_players.h"

// The players window: names typed into the edit box, creating, deleting
// after the question, choosing, and the list's limit.
namespace game::test {
namespace {

constexpr const char* kEmptyGrid = "<shop cols='1' rows='1'/>";
// Only there because fLoad also builds the shop window; no test here opens it.
constexpr const char* kEmptyStore = "<store/>";

class WindowPlayers : public GG_OPTIONS_TEST {
 protected:
  void SetUp() override {
    GG_OPTIONS_TEST::SetUp();
    fLoad(kEmptyGrid, kEmptyStore);
    players = dynamic_cast<GG_WINDOW_PLAYERS*>(fGetWindowManager()->fFindWindow("Players"));
    ASSERT_NE(players, nullptr);
  }
  void fOpen() {
    fGetWindowManager()->fOpenWindow("Players", false);
    fFrames(1);
  }
  // The name must be that of a loaded window, as the pointer is used without a check. Being found
  // does not mean being open.
  ZAN::G_WINDOW& fWindow(const char* name) const { return *fGetWindowManager()->fFindWindow(name); }
  template <class WIDGET>
  WIDGET& fWidget(const char* window, int id) const {
    return *dynamic_cast<WIDGET*>(fWindow(window).fGetGui()->fFindById(id));
  }
  ZAN::ZC_GUI_LISTBOX& fList() const { return fWidget<ZAN::ZC_GUI_LISTBOX>("Players", GG_WINDOW_PLAYERS::LIST); }
  // Any state but DISABLED counts as enabled, so a hovered or pressed button does too.
  bool fEnabled(const char* window, int id) const {
    return fWidget<ZAN::ZC_GUI_BUTTON5>(window, id).fGetState() != ZAN::ZC_GUI_BUTTON5::DISABLED;
  }
  std::wstring fSelected() const {
    const std::wstring* text = fList().fGetSelectedText();
    return text ? *text : L"(none)";
  }
  static std::wstring fCurrent() {
    const GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
    return player ? player->fGetName() : L"(none)";
  }
  // New, the text typed, then OK through the edit box's own command.
  void fCreate(const std::wstring& name) {
    // The frame after this opens the edit box before the typing starts. OK is sent as a command
    // and so skips the button's state: callers pass names that are valid and free.
    fCommand("Players", GG_WINDOW_PLAYERS::NEW);
    fFrames(1);
    fTypeText(name);
    fCommand("Players_EditBox", ZAN::G_WINDOW_EDITBOX::OK);
    fFrames(1);
  }
  std::wstring fEntered() const {
    return fWidget<ZAN::ZC_GUI_LINEBOX>("Players_EditBox", ZAN::G_WINDOW_EDITBOX::LINE).fGetText();
  }

  GG_WINDOW_PLAYERS* players = nullptr;
};

// The text typed, what the line box holds after filtering, and whether that may be used. One flag
// serves two checks, since the error line shows exactly when OK is disabled.
struct TypedCase {
  const wchar_t* typed;
  const wchar_t* entered;
  bool ok;
};

TEST_F(WindowPlayers, TypedNamesAreCutAtFifteenFilteredAndMustBeFree) {
  fAddPlayer(L"Ann");
  fOpen();
  // "ann" is free because case counts. "A n-n!" loses its space, hyphen and exclamation mark and
  // so becomes the taken "Ann". The sixteen letters from A to p lose the last one, and the letter
  // outside ASCII is kept.
  const TypedCase cases[] = {
      {L"Ann", L"Ann", false},
      {L"ann", L"ann", true},
      {L"A n-n!", L"Ann", false},
      {L"Abcdefghijklmnop", L"Abcdefghijklmno", true},
      {L"Zo\u00eb", L"Zo\u00eb", true},
  };
  for (const TypedCase& entry : cases) {
    SCOPED_TRACE(testing::Message() << entry.entered);
    fCommand("Players", GG_WINDOW_PLAYERS::NEW);
    fFrames(1);
    fTypeText(entry.typed);
    EXPECT_EQ(fEntered(), entry.entered);
    EXPECT_EQ(fEnabled("Players_EditBox", ZAN::G_WINDOW_EDITBOX::OK), entry.ok);
    EXPECT_EQ(fWidget<ZAN::ZC_GUI_WLABEL>("Players_EditBox", ZAN::G_WINDOW_EDITBOX::ERROR_LINE).fIsVisible(), !entry.ok);
    // Cancelling keeps the list at the one player Ann, so no case can take a name from a later
    // one.
    fCommand("Players_EditBox", ZAN::G_WINDOW_EDITBOX::CANCEL);
    fFrames(1);
  }
  // A control key types nothing.
  fCommand("Players", GG_WINDOW_PLAYERS::NEW);
  fFrames(1);
  fTypeText(L"Bo");
  // This key sends no character with it, so the line must still hold what was typed before.
  fPressAndRelease(*fGetWindowManager(), 35 /* End */);
  EXPECT_EQ(fEntered(), L"Bo");
  EXPECT_EQ(fGetPlayerList()->fGetPlayerCount(), 1) << "cancel creates nothing";
}

// The box keeps the last limit it was given, so the title's question, asked
// before the players window ever set one, must set it as well.
TEST_F(WindowPlayers, TheTitlesQuestionCutsNamesAtFifteenToo) {
  // The answer function is a plain function pointer, so the lambda cannot capture; a static
  // counter can be reached without that.
  static int answers = 0;
  fAskNewPlayerName(this, [](void*, bool, const std::wstring&) { ++answers; });
  fFrames(1);
  ASSERT_TRUE(fGetWindowManager()->fIsOpen("Players_EditBox"));
  fTypeText(L"Abcdefghijklmnop");
  EXPECT_EQ(fEntered(), L"Abcdefghijklmno");
  fCommand("Players_EditBox", ZAN::G_WINDOW_EDITBOX::CANCEL);
  // Cancel is an answer too, and it arrives within the command, before another frame.
  EXPECT_EQ(answers, 1);
}

TEST_F(WindowPlayers, OnlyTheFirstProfileBecomesCurrentAndEachNewRowIsSelectedAndSaved) {
  fOpen();
  EXPECT_FALSE(fEnabled("Players", GG_WINDOW_PLAYERS::DELETE)) << "an empty list";
  fCreate(L"Ann");
  EXPECT_EQ(fCurrent(), L"Ann");
  EXPECT_EQ(fSelected(), L"Ann");
  EXPECT_TRUE(fEnabled("Players", GG_WINDOW_PLAYERS::DELETE));
  fCreate(L"Bob");
  // The new row is selected, yet the player who was current stays so.
  EXPECT_EQ(fCurrent(), L"Ann");
  EXPECT_EQ(fSelected(), L"Bob");
  // The test never asks for a save, so the file shows that creating a player writes the list.
  GG_PLAYER_LIST saved;
  ASSERT_TRUE(saved.fLoad(fGetUserFolder()));
  EXPECT_EQ(saved.fGetPlayerNames(), (std::vector<std::wstring>{L"Ann", L"Bob"}));
}

TEST_F(WindowPlayers, DeletingAsksWithTheNameAndTheCurrentLeavesRowZeroSelected) {
  fAddPlayer(L"Ann");
  fAddPlayer(L"Bob");
  fOpen();
  EXPECT_EQ(fSelected(), L"Ann") << "the current player's row";
  fCommand("Players", GG_WINDOW_PLAYERS::DELETE);
  fFrames(1);
  // A cast to a reference throws if the window is of another type, so no null check is needed.
  auto& question = dynamic_cast<GG_WINDOW_CONFIRM_EX&>(fWindow("Players_Confirm_Del"));
  ASSERT_TRUE(fGetWindowManager()->fIsOpen("Players_Confirm_Del"));
  EXPECT_EQ(question.fGetExtraText(), L"Ann");
  fCommand("Players_Confirm_Del", ZAN::G_WINDOW_CONFIRM::NO);
  fFrames(1);
  EXPECT_EQ(fGetPlayerList()->fGetPlayerCount(), 2) << "no keeps it";

  fCommand("Players", GG_WINDOW_PLAYERS::DELETE);
  fFrames(1);
  fCommand("Players_Confirm_Del", ZAN::G_WINDOW_CONFIRM::YES);
  fFrames(1);
  EXPECT_EQ(fGetPlayerList()->fGetPlayerNames(), std::vector<std::wstring>{L"Bob"});
  // Ann was current. Deleting her leaves nobody current, even though row zero, now Bob, is
  // selected.
  EXPECT_EQ(fCurrent(), L"(none)");
  EXPECT_EQ(fSelected(), L"Bob");
  GG_PLAYER_LIST saved;
  ASSERT_TRUE(saved.fLoad(fGetUserFolder()));
  EXPECT_EQ(saved.fGetPlayerNames(), std::vector<std::wstring>{L"Bob"});
}

TEST_F(WindowPlayers, ChoosingSelectsTheRowsPlayerClosesAndOpensTheTitle) {
  fAddPlayer(L"Ann");
  fAddPlayer(L"Bob");
  fOpen();
  fList().fSelectText(L"Bob");
  // The choice takes effect within the command; the closing and the title's opening are checked
  // after two frames.
  fCommand("Players", GG_WINDOW_PLAYERS::CHOOSE);
  EXPECT_EQ(fCurrent(), L"Bob");
  fFrames(2);
  EXPECT_FALSE(fGetWindowManager()->fIsOpen("Players"));
  EXPECT_TRUE(fGetWindowManager()->fIsOpen("Title"));

  // With no row selected the window still closes, and nobody is current:
  // not the one chosen before, neither now nor in the next save.
  fOpen();
  // Empties only the widget. The profiles stay in the player list, which is why both names are
  // found in the save below.
  fList().fClear();
  fCommand("Players", GG_WINDOW_PLAYERS::CHOOSE);
  fFrames(2);
  EXPECT_FALSE(fGetWindowManager()->fIsOpen("Players"));
  EXPECT_EQ(fCurrent(), L"(none)");
  // Saved on purpose here, to see that the cleared choice also reaches the file.
  fGetGGame()->fSavePlayers();
  GG_PLAYER_LIST saved;
  ASSERT_TRUE(saved.fLoad(fGetUserFolder()));
  EXPECT_EQ(saved.fGetPlayerNames(), (std::vector<std::wstring>{L"Ann", L"Bob"}));
  EXPECT_EQ(fUserFile("players.save").substr(0, 1), std::string(1, '\0')) << "saved with no current player";
}

TEST_F(WindowPlayers, AFullListDisablesNew) {
  // Seven players, P0 to P6, one below the limit: the eighth is made through the window itself,
  // and that turns the button off.
  for (int i = 0; i < 7; ++i) fAddPlayer(L"P" + std::to_wstring(i));
  fOpen();
  EXPECT_TRUE(fEnabled("Players", GG_WINDOW_PLAYERS::NEW));
  fCreate(L"Eighth");
  EXPECT_EQ(fList().fGetRowCount(), 8u);
  EXPECT_FALSE(fEnabled("Players", GG_WINDOW_PLAYERS::NEW));
}

TEST_F(WindowPlayers, TheQuestionDrawsTheNameLiterallyInItsOwnFont) {
  auto& question = dynamic_cast<GG_WINDOW_CONFIRM_EX&>(fWindow("Players_Confirm_Del"));
  fGetWindowManager()->fOpenWindow("Players_Confirm_Del", true);
  fFrames(1);
  fDraws();
  // As a format string this would not draw its own four characters, so the count of glyphs tells
  // whether the text is used as it stands.
  question.fSetExtraText(L"%s%d");
  question.fDraw();
  const size_t withName = fDrawnQuads().size();
  // The same window without a name gives the base count. The difference leaves only the name's
  // glyphs: four with four corners each, or 16.
  question.fSetExtraText(L"");
  question.fDraw();
  const size_t withoutName = fDrawnQuads().size();
  EXPECT_EQ(withName, withoutName + 4 * 4) << "four glyphs, each a quad of four corners";
}

}  // namespace
}  // namespace game::test
