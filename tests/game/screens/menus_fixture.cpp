/*
 * Builds a small game out of generated files and lets tests drive its menus frame by frame. SetUp
 * writes images, lists and window files without loading them; fStart then mounts them, creates the
 * game globals and loads everything in order, so a test can still add files or windows in between.
 * After that fAddPlayer supplies a current player, and fOpen, fClickAt and fStep move the windows
 * along. The texts, sizes and times chosen here are the ones the tests measure against.
 */
#include "tests/game/screens/menus_fixture.h"

#include <gtest/gtest.h>

#include "engine/SERVICE/result_codes.h"
#include "engine/objects/font_list.h"
#include "engine/objects/string_table.h"
#include "engine/platform/timer.h"
#include "game/app/game_services.h"
#include "game/app/level_progress.h"
#include "game/app/pack_progress.h"
#include "game/app/player_list.h"
#include "game/app/trophy_list.h"

namespace game::test {

namespace {

// Each key gets a row in the generated string table. A key used in a window but not listed here
// has no text, as with pack_4_name on the fourth pack tile.
const char* const KEYS[] = {"pack_1_name", "pack_2_name", "pack_3_name", "tr_a", "tr_a_desc", "tr_b", "tr_b_desc",
                            "confirm_buy_pack", "confirm_no_money", "confirm_no_health", "txt_blank", "bonus"};

// The message of each question: the buying one takes the price as text.
std::string fText(const std::string& key) {
  // These texts differ from the bracketed default because they carry a placeholder to fill or must
  // be blank.
  if (key == "confirm_buy_pack") return "buy for %s?";
  if (key == "bonus") return "+%i coins";
  if (key == "txt_blank") return "";
  return "[" + key + "]";
}

// Keys and texts go in unescaped, so they must not contain markup characters.
std::string fStringsXml() {
  std::string xml = "<Workbook><Worksheet><Table>";
  for (const char* key : KEYS) {
    xml += std::string("<Row><Cell><Data>") + key + "</Data></Cell><Cell><Data>" + fText(key) + "</Data></Cell></Row>";
  }
  return xml + "</Table></Worksheet></Workbook>";
}

// The path becomes the first part of the name a level is loaded by: level 1 of pack 0 loads as "p0
// l1.xml".
std::string fPacksXml() {
  return R"(<packs>
    <pack id="0" key="pack_1_name" stars2pass="0" price="0" path="p0"/>
    <pack id="1" key="pack_2_name" stars2pass="12" price="100" path="p1"/>
    <pack id="2" key="pack_3_name" stars2pass="30" price="200" path="p2"/>
  </packs>)";
}

// Level ids are pack * 100 + level, so level 3 of pack 1 is 103 and ids stay distinct while a pack
// has at most 100 levels. File names repeat from pack to pack. Only the very first level is
// unlocked.
std::string fTemplateXml() {
  std::string xml = R"(<player name=""><playeritems><item name="health" count="5"/></playeritems><packs>)";
  for (int pack = 0; pack < 3; ++pack) {
    xml += "<pack id=\"" + std::to_string(pack) + "\">";
    for (int level = 0; level < ZC_MENUS_TEST::LEVELS; ++level) {
      const bool open = pack == 0 && level == 0;
      xml += "<level id=\"" + std::to_string(pack * 100 + level) + "\" lock=\"" + (open ? "false" : "true") +
             "\" file=\"l" + std::to_string(level) + ".xml\"/>";
    }
    xml += "</pack>";
  }
  return xml + R"(</packs><health count="5" time_refill_heart="1200"/></player>)";
}

// The two trophies cover a float and an unsigned condition and share the image for the closed
// state. The operator is >=, escaped for XML.
std::string fTrophiesXml() {
  return R"(<trophies>
    <trophy name="tr_a" desc="tr_a_desc" image_open="a_on.png" image_close="off.png" bonus="50">
      <condition value_type="float" value="1.0" operator="&gt;="/></trophy>
    <trophy name="tr_b" desc="tr_b_desc" image_open="b_on.png" image_close="off.png" bonus="20">
      <condition value_type="uint" value="5" operator="&gt;="/></trophy>
  </trophies>)";
}

const char* const LABEL = R"(FONT="mono.xml" FONT_TEXTURE="mono.png")";

// Opening and closing are immediate, so tests need only a few frames for these windows. Children
// and attributes are inserted as raw XML.
std::string fSimple(const std::string& name, const std::string& type = "G_WINDOW_SIMPLE",
                    const std::string& children = "", const std::string& attributes = "") {
  return "<window _type=\"" + type + "\" _name=\"" + name +
         "\" _typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\" " + attributes + ">" + children + "</window>";
}

std::string fQuestion(const std::string& name, const std::string& key) {
  return fSimple(name, "G_WINDOW_CONFIRM", std::string("<GUI><WLABEL ID=\"2\" ") + LABEL + " TEXT=\"" + key + "\"/></GUI>",
                 "_modal=\"1\"");
}

}  // namespace

// Three columns by two rows give six tiles a page, so 12 tiles fill two pages. A turn of 0.5 takes
// four frames of 0.125. The single star element serves all three star places of a tile.
std::string fLevelGrid(int tiles) {
  std::string xml = R"(<levels cols="3" rows="2" interval_x="20" interval_y="10" turn_type="SLIDE_HORIZONTAL" turn_time="0.5">)";
  for (int i = 0; i < tiles; ++i) xml += R"(<level background="tile.png" font="mono"><star picture="star.png" shift_x="-20" shift_y="30"/></level>)";
  return xml + "</levels>";
}

// Tiles 240 x 300 with the images and labels the code sets, and a frame.
std::string fPackGrid(int tiles) {
  // Two tiles a page. The name labels count from 1 while pack ids count from 0, so tile 0 shows
  // pack_1_name. With four tiles for three packs, the last one has no pack to show.
  std::string xml = R"(<packs cols="2" rows="1" interval_x="20" turn_type="SLIDE_HORIZONTAL" turn_time="0.5">)";
  for (int i = 0; i < tiles; ++i) {
    xml += std::string(R"(<pack size="240 300"><GUI><IMAGE ID="10" TEXTURE="coin.png"/>)") +
           R"(<IMAGE ID="1" TEXTURE="coin.png"/><IMAGE ID="2" TEXTURE="coin.png"/><IMAGE ID="4" TEXTURE="coin.png"/>)" +
           R"(<IMAGE ID="7" TEXTURE="coin.png"/><WLABEL ID="3" )" + LABEL + R"( TEXT="txt_blank"/><WLABEL ID="5" )" +
           LABEL + R"( TEXT="txt_blank"/><WLABEL ID="6" )" + LABEL + " TEXT=\"pack_" + std::to_string(i + 1) +
           "_name\"/></GUI></pack>";
  }
  return xml + "</packs>";
}

namespace {

// Tiles of tr_a, tr_b and a name the list lacks, two a page.
std::string fTrophyGrid() {
  // The third tile stands alone on a second page.
  std::string xml = R"(<trophies cols="2" rows="1" interval_x="40" turn_type="SLIDE_HORIZONTAL" turn_time="0.5">)";
  for (const char* name : {"tr_a", "tr_b", "tr_none"}) {
    xml += std::string("<trophy name_tr=\"") + name + R"("><tolmen><FILE>coin.png</FILE><POS>30 20</POS></tolmen>)" +
           R"(<fontTitle fntName="mono" shift="0 50"/><fontDescr fntName="mono" shift="0 70"/>)" +
           R"(<fontTolmen fntName="mono" shift="40 20"/></trophy>)";
  }
  return xml + "</trophies>";
}

// Three pages of help, turned at once.
std::string fHelpGrid() {
  std::string xml = R"(<help cols="1" rows="1" turn_type="MOMENTAL">)";
  for (int i = 0; i < 3; ++i) xml += R"(<page size="300 200"><GUI><IMAGE ID="1" TEXTURE="coin.png"/></GUI></page>)";
  return xml + "</help>";
}

}  // namespace

// Widens byte by byte, which is right only while the texts are plain ASCII. The result for "tr_a"
// is "[tr_a]".
std::wstring fKeyText(const std::string& key) {
  const std::string text = fText(key);
  return std::wstring(text.begin(), text.end());
}

void ZC_MENUS_TEST::SetUp() {
  ZC_GUI_TEST::SetUp();
  // An eighth is exact in binary, so summed frame times meet limits such as 0.25 and 0.5 without
  // rounding.
  ZAN::zcFRAME_DELTA = 0.125f;
  // The widths of tile.png and star.png are multiples of their frames, 3 * 180 and 2 * 28; tests
  // that look for quads by size depend on them.
  fWriteImages({{"tile.png", 540, 150}, {"star.png", 56, 28}, {"off.png", 100, 80}, {"a_on.png", 100, 80},
                {"b_on.png", 120, 90}, {"coin.png", 16, 16}, {"arrow.png", 200, 40}});
  fWrite("strings.xml", fStringsXml());
  fWrite("fonts.xml", R"(<fonts><font name="mono" texture="mono.png" xml="mono.xml"/></fonts>)");
  fWrite("data/share/main/other/packs_description.xml", fPacksXml());
  fWrite("player.xml", fTemplateXml());
  fWrite("trophies.xml", fTrophiesXml());
  fWrite("levels.xml", fLevelGrid(12));
  fWrite("packs.xml", fPackGrid(4));
  fWrite("trophy_grid.xml", fTrophyGrid());
  fWrite("help.xml", fHelpGrid());
  const std::string arrows = R"(<GUI><BUTTON5 ID="1" TEXTURE="arrow.png"><POSITION>-400 0</POSITION></BUTTON5>)"
                             R"(<BUTTON5 ID="2" TEXTURE="arrow.png"><POSITION>400 0</POSITION></BUTTON5></GUI>)";
  // Unlike the other windows, the fade takes time: 0.25 is two frames, which lets tests catch it
  // half open or half closed. Its layer is set high at 100.
  fAddWindow("Fade_Transition", R"(<window _type="G_WINDOW_SIMPLE" _name="Fade_Transition" _typeOpen="SH_FADE"
      _typeClose="SH_FADE" _timeShow="0.25" layer="100"/>)");
  fAddWindow("Confirm_NoHealth", fQuestion("Confirm_NoHealth", "confirm_no_health"));
  fAddWindow("Confirm_Buy_Pack", fQuestion("Confirm_Buy_Pack", "confirm_buy_pack"));
  fAddWindow("Confirm_NoMoney", fQuestion("Confirm_NoMoney", "confirm_no_money"));
  fAddWindow("Shop", fSimple("Shop"));
  fAddWindow("Level_Title", fSimple("Level_Title"));
  // The page marks and the two arrows are shared by the level, pack and trophy browsers; Help has
  // its own.
  const std::string browser = R"(<settings page_number="star.png" pos="0 200"/>)" + arrows;
  fAddWindow("Levels", fSimple("Levels", "GG_WINDOW_LEVEL", R"(<gPages file="levels.xml"/>)" + browser));
  fAddWindow("Packs", fSimple("Packs", "GG_WINDOW_PACK", R"(<gPages file="packs.xml"/>)" + browser));
  for (const char* name : {"Pack_Title", "Back", "Trophy_Title", "Training", "Options"}) fAddWindow(name, fSimple(name));
  fAddWindow("Packs_Menu", fSimple("Packs_Menu", "GG_WINDOW_PACK_MENU"));
  fAddWindow("Trophy", fSimple("Trophy", "GG_WINDOW_TROPHY", R"(<gPages file="trophy_grid.xml"/>)" + browser));
  fAddWindow("Help", fSimple("Help", "GG_WINDOW_HELP",
                             R"(<gPages file="help.xml" pos_x="10" pos_y="20"/><IOS_PAGE_NUMBER file="star.png"/>)"
                             R"(<GUI><BUTTON5 ID="3" TEXTURE="arrow.png"/><BUTTON5 ID="4" TEXTURE="arrow.png"/></GUI>)"));
  // Label 3 uses the bonus text, whose %i stands for the coins of the trophy won.
  fAddWindow("Trophy_Get", fSimple("Trophy_Get", "GG_WINDOW_TROPHY_GET",
                                   std::string(R"(<settings><fontTitle fntName="mono" shift="0 -50"/>)") +
                                       R"(<fontDescription fntName="mono" shift="0 50"/></settings>)" +
                                       R"(<GUI><IMAGE ID="2" TEXTURE="off.png"/><WLABEL ID="3" )" + LABEL +
                                       R"( TEXT="bonus"/></GUI>)"));
}

void ZC_MENUS_TEST::TearDown() {
  // The game globals were created on top of the base fixture's repository, so they go before it
  // does.
  fDestroyGameGlobals();
  ZC_GUI_TEST::TearDown();
}

void ZC_MENUS_TEST::fAddWindow(const std::string& name, const std::string& xml) {
  // The window reaches the game through windowList, which fStart writes out; a window added after
  // fStart is not in the scene list.
  fWrite("w_" + name + ".xml", xml);
  windowList += "<window file=\"w_" + name + ".xml\"/>";
}

void ZC_MENUS_TEST::fStart() {
  // Extra files must be on disk before the mount below.
  for (const auto& [name, xml] : extraFiles) fWrite(name, xml);
  fWrite("scenes.xml", "<scenes>" + windowList + "</scenes>");
  fMount();
  ASSERT_EQ(tree->repository->fMountGroup("data/share/main/other", ""), ZAN::RC_OK);
  fCreateGameGlobals();
  const pugi::xml_document* strings = tree->repository->fGetXml("strings.xml");
  ASSERT_TRUE(strings);
  // The document is borrowed from the repository: it is read first and then handed back, like the
  // player file further down.
  fGetStringTable()->fReadXml(*strings, 1, 2);
  tree->repository->fReleaseXml(strings);
  ASSERT_TRUE(fGetFontList()->fLoad("fonts.xml"));
  ASSERT_TRUE(fGame().fLoadPacks());
  const pugi::xml_document* player = tree->repository->fGetXml("player.xml");
  ASSERT_TRUE(fGame().fGetDefaultPlayer().fLoadXml(player->document_element()));
  tree->repository->fReleaseXml(player);
  ASSERT_TRUE(fGetTrophyList()->fLoad("trophies.xml"));
  // Scenes come last, after the strings, fonts, packs and trophies that their windows refer to.
  ASSERT_TRUE(fWindows().fLoadScenes("scenes.xml"));
  // Starts from nothing loaded and then loads the windows whose grids or contents tests reach
  // without opening them first.
  fWindows().fUnloadAll(true);
  for (const auto& name : {"Levels", "Packs", "Trophy", "Help", "Trophy_Get", "Packs_Menu"}) fWindows().fLoadWindow(name);
}

GG_PLAYER* ZC_MENUS_TEST::fAddPlayer(const std::string& pack0, const std::string& pack1, uint32_t balance,
                                     int hearts) {
  // A copy of the template, so the player has the same packs, level ids and files. Patterns cover
  // packs 0 and 1; pack 2 keeps the template's locks.
  auto* player = new GG_PLAYER(fGame().fGetDefaultPlayer());
  player->fSetName(L"Ann");
  const std::string* patterns[] = {&pack0, &pack1};
  for (int32_t pack = 0; pack < 2; ++pack) {
    GG_PACK_PROGRESS* record = player->fFindPack(pack);
    for (int32_t i = 0; i < record->fGetLevelCount(); ++i) {
      // Levels past the end of the pattern count as '.', that is locked. "10.." opens level 0 with
      // one star and level 1 with none, and locks all the rest.
      const char mark = i < static_cast<int32_t>(patterns[pack]->size()) ? (*patterns[pack])[i] : '.';
      // Set both ways, since the template has level 0 open and a pattern such as "..0" must lock
      // it again.
      record->fGetLevelAt(i)->fSetLocked(mark == '.');
      if (mark >= '1' && mark <= '3') record->fGetLevelAt(i)->fRaiseStars(mark - '0');
    }
  }
  // The score serves as the balance. Hearts can only be lowered from the template's 5: asking for
  // 0 spends until none are left, asking for more than 5 changes nothing.
  player->fGetStatistics().score = balance;
  while (player->fGetHearts().fGetCount() > hearts) player->fGetHearts().fSpend();
  // The player joins the list before being selected, and nothing here deletes it afterwards.
  EXPECT_TRUE(fGetPlayerList()->fAddPlayer(player));
  fGetPlayerList()->fSelectPlayer(player);
  return player;
}

gGame& ZC_MENUS_TEST::fGame() { return *fGetGGame(); }

ZAN::G_WINDOW_MANAGER* ZC_MENUS_TEST::fGetWindowManagerOrDie() {
  ZAN::G_WINDOW_MANAGER* windows = fGetWindowManager();
  // EXPECT is used because the ASSERT macros need a function that returns void.
  EXPECT_TRUE(windows);
  return windows;
}

void ZC_MENUS_TEST::fStep(int frames) {
  // Each update advances the windows by one frame of 0.125, so eight make a second.
  for (int i = 0; i < frames; ++i) fWindows().fUpdate();
}

void ZC_MENUS_TEST::fLeaveAFadeClosing() {
  gGame::fStartFade(nullptr, [](void*) {});
  // Four frames are more than the two the fade needs to open. A single frame after fEndFade is too
  // short for it to close, which the last check confirms.
  fStep(4);
  gGame::fEndFade();
  fStep(1);
  ASSERT_TRUE(fWindows().fFindWindow("Fade_Transition")->fIsInTransition());
}

void ZC_MENUS_TEST::fClickAt(float x, float y, int key) {
  // The position goes to the input before the window manager is told, since fOnMouseMove passes no
  // coordinates. Fractions are cut off.
  input->fOnMouseMove(static_cast<int>(x), static_cast<int>(y));
  fWindows().fOnMouseMove();
  input->fOnKeyDown(key);
  fWindows().fOnKeyDown(key);
  // Ends the input's frame between press and release, so the two do not fall into the same one.
  input->fUpdate();
  input->fOnKeyUp(key);
  fWindows().fOnKeyUp(key);
  input->fUpdate();
}

ZAN::G_WINDOW* ZC_MENUS_TEST::fOpen(const std::string& name) {
  ZAN::G_WINDOW* window = fWindows().fOpenWindow(name, true);
  // Gives the window time to finish opening before the test clicks in it.
  fStep(2);
  return window;
}

}  // namespace game::test
