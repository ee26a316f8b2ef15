/*
 * Puts window tests on generated files and the game's own global services. SetUp redirects the
 * per-user folder, writes the fonts and images and makes the globals; fLoad then writes the window
 * files, mounts the tree and fills the font list, the string table, the store catalogue and the
 * window manager. So fLoad must run after SetUp and before a test looks up a window. The other
 * helpers send input and commands through the shared window manager, and TearDown undoes the
 * process-wide state, which would otherwise reach the next test.
 */
#include "game/options/options_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>
#include <utility>

#include "engine/SERVICE/game.h"
#include "engine/objects/font_list.h"
#include "engine/objects/string_table.h"
#include "engine/platform/window.h"
#include "engine/resources/file_system.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_config.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"
#include "game/app/store_catalogue.h"

namespace game::test {

namespace {

const std::string kOpen = "_typeOpen='SH_MOMENTAL' _typeClose='SH_MOMENTAL' _modal='1'";
const std::string kSmall = "FONT='mono.xml' FONT_TEXTURE='mono.png'";

// The position is element text with a space between the numbers: fButton(3, -300, 200) ends in
// "-300 200".
std::string fButton(int id, int x, int y) {
  return "<BUTTON5 ID='" + std::to_string(id) + "' TEXTURE='button.png'><POSITION>" + std::to_string(x) + " " +
         std::to_string(y) + "</POSITION></BUTTON5>";
}

// The children go in as raw markup, so they must already be well formed; an empty text gives a
// bare window.
std::string fWindow(const std::string& type, const std::string& name, const std::string& children) {
  return "<window _type='" + type + "' _name='" + name + "' " + kOpen + ">" + children + "</window>";
}

// The keys are what TEXT attributes and shop articles refer to. The tests compare against these
// texts, for example "Hint at the start" as the title of the article start_hint.
const std::vector<std::pair<std::string, std::string>> kStrings = {
    {"confirm_del_player", "Delete this player?"}, {"edit_name_taken", "This name is already taken"},
    {"start_hint", "Hint at the start"},           {"hint_desc", "One more hint"},
    {"sold_out", "Sold out"},                      {"health", "Extra heart"},
    {"balance", "Coins"},
};

}  // namespace

void GG_OPTIONS_TEST::SetUp() {
  ZC_WINDOW_TEST::SetUp();
  // The engine object clears the services when it is first made: the
  // fixture's are put back.
  ZAN::ZC_FILE_SYSTEM* const fileSystem = ZAN::zcAPP_FILE_SYSTEM;
  const auto services = std::make_tuple(ZAN::zcAPP_INPUT, ZAN::zcAPP_WINDOW, ZAN::zcAPP_RENDERER, ZAN::zcAPP_TIMER,
                                        ZAN::zcAPP_RANDOM, ZAN::zcAPP_SOUND, ZAN::zcAPP_REPOSITORY);
  ZAN::zcGAME = ZAN::ZC_GAME::fGetGame();
  // std::tie builds a tuple of references, so this assignment writes the saved pointers back into
  // the globals. Both lists must name them in the same order.
  std::tie(ZAN::zcAPP_INPUT, ZAN::zcAPP_WINDOW, ZAN::zcAPP_RENDERER, ZAN::zcAPP_TIMER, ZAN::zcAPP_RANDOM,
           ZAN::zcAPP_SOUND, ZAN::zcAPP_REPOSITORY) = services;
  ZAN::zcAPP_FILE_SYSTEM = fileSystem;
  // A separate flag is kept because an unset variable and one set to an empty text are restored
  // differently.
  if (const char* xdg = std::getenv("XDG_DATA_HOME")) {
    hadXdg = true;
    previousXdg = xdg;
  }
  // mkdtemp replaces the six X characters in place, so this has to be a writable array. Each test
  // gets a folder of its own and finds no saves of another.
  char pattern[] = "/tmp/nonogram-options-XXXXXX";
  userData = mkdtemp(pattern);
  setenv("XDG_DATA_HOME", userData.c_str(), 1);
  // The per-user folder is asked of the application's file system.
  previousFileSystem = std::exchange(ZAN::zcAPP_FILE_SYSTEM, ZAN::ZC_FILE_SYSTEM::fGetFileSystem());
  // Writes through zcGAME, so the engine object must exist by now.
  fSetDesktop(1920, 1080);
  fWrite("fonts.xml", std::string("<fonts><font name='mono' texture='") + ZAN::test::MONO_FONT_PAGE + "' xml='" +
                          ZAN::test::MONO_FONT_XML + "'/><font name='names' texture='" + ZAN::test::MONO_FONT_PAGE +
                          "' xml='" + ZAN::test::MONO_FONT_XML + "'/></fonts>");
  fWriteImages({{"button.png", 500, 40}, {"check.png", 200, 40}, {"track.png", 400, 20}, {"runner.png", 20, 20},
                {"list.png", 300, 160}, {"row.png", 300, 20}, {"icon.png", 40, 40}, {"other_icon.png", 40, 40},
                {"stamp.png", 40, 20}});
  fCreateGameGlobals();
  fGetGGame()->fSetSavingAllowed(true);
  // A known start: the options test without a player expects full screen to be off at its end and
  // never sets it itself.
  fSetFullscreen(false);
}

// The scene is dropped first, while fGetGGame still has a game to give; it may point at a member
// of the test object, as the shop tests' level does. The file system and the environment are put
// back before the base fixture takes itself down.
void GG_OPTIONS_TEST::TearDown() {
  fGetGGame()->fSetScene(nullptr);
  fDestroyGameGlobals();
  ZAN::zcGAME = nullptr;
  ZAN::zcAPP_FILE_SYSTEM = previousFileSystem;
  if (hadXdg) {
    setenv("XDG_DATA_HOME", previousXdg.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  std::filesystem::remove_all(userData);
  ZC_WINDOW_TEST::TearDown();
}

// The ids in these files must equal the constants of the window classes, because the tests find
// widgets and send commands by those constants. A failed ASSERT_TRUE leaves only this function, so
// the caller's SetUp still goes on.
void GG_OPTIONS_TEST::fLoad(const std::string& shopGrid, const std::string& catalogue) {
  fWrite("options.xml",
         fWindow("GG_WINDOW_OPTIONS", "Options",
                 "<GUI>" + fButton(3, -300, 200) + fButton(4, -150, 200) + fButton(5, 0, 200) + fButton(6, 150, 200) +
                     "<CHECKBOX ID='7' TEXTURE='check.png'><POSITION>-200 0</POSITION></CHECKBOX>"
                     "<CHECKBOX ID='8' TEXTURE='check.png'><POSITION>-200 60</POSITION></CHECKBOX>"
                     "<SIMPLESLIDER ID='9' PROGRESS='track.png' RUNNER='runner.png'><POSITION>0 -100</POSITION>"
                     "</SIMPLESLIDER>"
                     "<SIMPLESLIDER ID='10' PROGRESS='track.png' RUNNER='runner.png'><POSITION>0 -50</POSITION>"
                     "</SIMPLESLIDER>"
                     "<WLABEL ID='11' " +
                     kSmall + " TEXT='full'><POSITION>-100 0</POSITION></WLABEL></GUI>"));
  // Two buttons, so that a test can show that the second one does not close the window.
  fWrite("credits.xml", fWindow("G_WINDOW_SIMPLE", "Credits", "<GUI>" + fButton(1, 0, 200) + fButton(2, 0, 100) + "</GUI>"));
  // Eight rows match the limit at which the players test expects the button for a new profile to
  // be disabled.
  fWrite("players.xml",
         fWindow("GG_WINDOW_PLAYERS", "Players",
                 "<GUI><LISTBOX ID='4' LIST_TEXTURE='row.png' PANEL_TEXTURE='list.png' SLIDER12_TEXTURE='' " + kSmall +
                     " VISIBLE_COUNT='8' MAX_ROW='8'><POSITION>0 -100</POSITION></LISTBOX>" + fButton(5, -200, 200) +
                     fButton(6, 0, 200) + fButton(8, 200, 200) + "</GUI>"));
  fWrite("edit.xml", fWindow("G_WINDOW_EDITBOX", "Players_EditBox",
                             "<GUI><LINEBOX ID='2' TEXTURE='list.png' " + kSmall +
                                 "><POSITION>0 -40</POSITION></LINEBOX>" + fButton(3, -100, 40) + fButton(4, 100, 40) +
                                 "<WLABEL ID='5' " + kSmall +
                                 " TEXT='edit_name_taken'><POSITION>0 80</POSITION></WLABEL></GUI>"));
  fWrite("confirm.xml", fWindow("GG_WINDOW_CONFIRM_EX", "Players_Confirm_Del",
                                "<SETTINGS font_extra_text='names'/><GUI><WLABEL ID='2' " + kSmall +
                                    " TEXT='confirm_del_player'/>" + fButton(3, -100, 80) + fButton(4, 100, 80) +
                                    "</GUI>"));
  fWrite("shop_grid.xml", shopGrid);
  fWrite("shop.xml", fWindow("GG_WINDOW_SHOP", "Shop",
                             "<gPages file='shop_grid.xml' pos_x='0' pos_y='0'/><GUI>" + fButton(1, 0, 300) +
                                 "<WLABEL ID='2' " + kSmall + " TEXT='balance'><POSITION>0 -300</POSITION></WLABEL></GUI>"));
  std::string list = "<windows>";
  for (const char* file : {"options.xml", "credits.xml", "players.xml", "edit.xml", "confirm.xml", "shop.xml"}) {
    list += std::string("<window file='") + file + "'/>";
  }
  // Bare windows that others open by name, such as "Title" after a player is chosen; the tests
  // only ask whether they are open.
  for (const char* name : {"Help", "GP_Menu", "Title", "Title_Top"}) {
    const std::string file = std::string(name) + ".xml";
    fWrite(file, fWindow("G_WINDOW_SIMPLE", name, ""));
    list += "<window file='" + file + "'/>";
  }
  fWrite("list.xml", list + "</windows>");
  fMount();
  ASSERT_TRUE(fGetFontList()->fLoad("fonts.xml"));
  pugi::xml_document workbook;
  pugi::xml_node table = workbook.append_child("Workbook").append_child("Worksheet").append_child("Table");
  for (const auto& [key, text] : kStrings) {
    // One row for each string, with the key in the first cell and the text in the second.
    pugi::xml_node row = table.append_child("Row");
    row.append_child("Cell").append_child("Data").text().set(key.c_str());
    row.append_child("Cell").append_child("Data").text().set(text.c_str());
  }
  fGetStringTable()->fReadXml(workbook, 1, 2);
  pugi::xml_document store;
  ASSERT_TRUE(store.load_string(catalogue.c_str()));
  fGetStoreCatalogue()->fLoadCatalogue(store.document_element());
  // Read last, when the fonts, strings and catalogue that the windows draw on are in place.
  ASSERT_TRUE(fGetWindowManager()->fLoadScenes("list.xml"));
}

// Sets the platform's size and the engine's together. A test that needs them to differ writes
// zcDESKTOP_WIDTH and zcDESKTOP_HEIGHT itself.
void GG_OPTIONS_TEST::fSetDesktop(int width, int height) {
  ZAN::zcDESKTOP_WIDTH = width;
  ZAN::zcDESKTOP_HEIGHT = height;
  ZAN::zcGAME->desktopSize = ZAN::ZS_POINT(width, height);
}

GG_PLAYER* GG_OPTIONS_TEST::fAddPlayer(const std::wstring& name) {
  auto* player = new GG_PLAYER(name);
  fGetPlayerList()->fAddPlayer(player);
  return player;
}

void GG_OPTIONS_TEST::fFrames(int count) { fStep(*fGetWindowManager(), count); }

// Calls the window directly, without a click, so a disabled button does not stop the command. The
// name must be that of a loaded window.
void GG_OPTIONS_TEST::fCommand(const std::string& window, int id) {
  fGetWindowManager()->fFindWindow(window)->fOnCommand(id);
}

void GG_OPTIONS_TEST::fTypeChar(wchar_t c) {
  // A key that is no control key; the text event gives the character.
  constexpr int kLetterKey = 'K';
  input->fOnKeyDown(kLetterKey);
  // The character is placed after the input object has seen the key and before the window manager
  // does. The key code is the same for every letter; only this entry tells them apart.
  input->typedChars[0] = c;
  fGetWindowManager()->fOnKeyDown(kLetterKey);
  input->fUpdate();
  input->fOnKeyUp(kLetterKey);
  fGetWindowManager()->fOnKeyUp(kLetterKey);
  input->fUpdate();
}

void GG_OPTIONS_TEST::fTypeText(const std::wstring& text) {
  for (const wchar_t c : text) fTypeChar(c);
}

// Binary mode keeps zero bytes, which the players test looks for at the start of a save. A file
// that cannot be opened adds nothing to the stream, hence the empty result.
std::string GG_OPTIONS_TEST::fUserFile(const std::string& name) const {
  std::ifstream in(fGetUserFolder() + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace game::test
