/*
 * Checks that the windows, sounds, shop and grids in the data fit what the game's code asks of
 * them. checkWindows first tests the fixed needs: windows opened by name, level sounds, music,
 * shop, name entry and tutorial art. It then walks the scene list and tests each window file with
 * its sounds, strips and page grids. The names in the group "sounds" are read once and serve both
 * the level's needs and each window's. Image widths come from the engine's global repository,
 * which must be running with the art mounted before checkWindows is called.
 */
#include <set>
#include <string>

#include "engine/SERVICE/game.h"
#include "engine/render/texture.h"
#include "engine/resources/repository.h"
#include "game/app/game_config.h"
#include "game/screens/player_name.h"
#include "game/screens/window_factory.h"
#include "tools/content_check/report.h"
#include "tools/content_check/rules.h"
#include "tools/content_check/tree.h"

namespace tools {

namespace {

const char* const kSoundFile = "data/share/main/other sound.xml";
const char* const kAnyType = "";

// The windows the game opens by name, and the class each must be.
struct NeededWindow {
  const char* name;
  const char* type;
};
// A window named here must be in the tree's window index under exactly this "_name". When the game
// starts to open another window by name, or changes its class, this table has to follow.
const NeededWindow kNeededWindows[] = {
    {"Title", "GG_WINDOW_TITLE"},
    {"Title_Top", "GG_WINDOW_TITLE_TOP"},
    {"Options", "GG_WINDOW_OPTIONS"},
    {"Help", "GG_WINDOW_HELP"},
    {"Credits", "G_WINDOW_SIMPLE"},
    {"Players", "GG_WINDOW_PLAYERS"},
    {"Players_EditBox", "G_WINDOW_EDITBOX"},
    {"Players_Confirm_Del", "GG_WINDOW_CONFIRM_EX"},
    {"Confirm_Exit", "G_WINDOW_CONFIRM"},
    {"Back", kAnyType},
    {"Packs_Menu", "GG_WINDOW_PACK_MENU"},
    {"Pack_Title", "G_WINDOW_SIMPLE"},
    {"Level_Title", "G_WINDOW_SIMPLE"},
    {"Trophy_Title", "G_WINDOW_SIMPLE"},
    {"Packs", "GG_WINDOW_PACK"},
    {"Levels", "GG_WINDOW_LEVEL"},
    {"Trophy", "GG_WINDOW_TROPHY"},
    {"Trophy_Get", "GG_WINDOW_TROPHY_GET"},
    {"Shop", "GG_WINDOW_SHOP"},
    {"Fade_Transition", "G_WINDOW_SIMPLE"},
    {"GP_Menu", "GG_WINDOW_GAME_MENU"},
    {"GP_Finish", "GG_WINDOW_FINISH"},
    {"GP_FeedBack_Reset", "G_WINDOW_SIMPLE"},
    {"FeedBack_Heart", "G_WINDOW_SIMPLE"},
    {"Confirm_Buy_Pack", "G_WINDOW_CONFIRM"},
    {"Confirm_NoMoney", "G_WINDOW_CONFIRM"},
    {"Confirm_NoHealth", "G_WINDOW_CONFIRM"},
    {"Confirm_Restart_Finish", "G_WINDOW_CONFIRM"},
    {"Confirm_Restart_NoHealth", "G_WINDOW_CONFIRM"},
    {"Confirm_Restart_In_Finish", "G_WINDOW_CONFIRM"},
    {"Confirm_Restart_Level", "G_WINDOW_CONFIRM"},
    {"Confirm_Close_Lvl", "G_WINDOW_CONFIRM"},
    {"Confirm_Skip_Tutorial", "G_WINDOW_CONFIRM"},
};
// Needed only in an edition with hearts.
const NeededWindow kHeartWindow = {"Heart", "GG_WINDOW_HEALTH"};
// Its key handlers take no key, so without being modal its clicks would
// reach the windows below it.
const char* const kModalWindows[] = {"Options"};
// Its window never updates its grid: a sliding turn would never end.
const char* const kMomentalGridWindows[] = {"Help"};
// The sounds the level screen plays.
const char* const kLevelSounds[] = {"fulltileclick", "emptytileclick", "errorclick", "levelshow", "levelwin", "levelloose"};

// Art cut into equal frames side by side: the element, its image attribute
// and the frame count.
struct Strip {
  const char* element;
  const char* attribute;
  int frames;
};
// The width must divide by the frame count: with 5 frames, 250 pixels give 50 each, while 252
// leave 2 over.
const Strip kStrips[] = {{"BUTTON5", "TEXTURE", 5}, {"CHECKBOX", "TEXTURE", 5}};
// A page item's background: plain, newest, locked.
const Strip kItemBackground = {"*", "background", 3};

// Each strip of the document whose image width is no whole number of frames.
void checkStrips(const std::string& file, const pugi::xml_document& document, const Strip& strip, Report& report) {
  // The strip becomes an XPath query such as "//BUTTON5[@TEXTURE]", which finds the element at any
  // depth. The "*" of kItemBackground makes it match any element with a background.
  const std::string path = std::string("//") + strip.element + "[@" + strip.attribute + "]";
  for (pugi::xpath_node node : document.select_nodes(path.c_str())) {
    const std::string image = node.node().attribute(strip.attribute).value();
    ZAN::ZS_TEXTURE* texture = ZAN::zcAPP_REPOSITORY->fGetTexture(image);
    // The width is copied out before the texture is released, so nothing reads the texture
    // afterwards. An image that gives no texture counts as 0 wide and is passed over: this check
    // judges widths, not missing art.
    const int width = texture ? texture->size.x : 0;
    ZAN::zcAPP_REPOSITORY->fReleaseTexture(texture);
    if (width > 0 && width % strip.frames != 0)
      report.fault(image, std::to_string(width) + " pixels wide, not " + std::to_string(strip.frames) + " equal frames", file);
  }
}

bool isKnownType(const std::string& type) {
  for (const game::ZS_WINDOW_CLASS& entry : game::fGetWindowClasses()) {
    // A class listed without a maker counts as unknown, since no window could be made from it.
    if (type == entry.type && entry.make) return true;
  }
  return false;
}

void checkNeeded(const Tree& tree, const NeededWindow& needed, Report& report) {
  const auto found = tree.windowFiles().find(needed.name);
  if (found == tree.windowFiles().end()) {
    // The scene list is blamed because there is no window file to point at, and without one the
    // class cannot be compared.
    report.fault(tree.sceneList(), std::string("no window \"") + needed.name + "\"", "the game");
    return;
  }
  const pugi::xml_document* document = tree.xml(found->second);
  const std::string type = document->document_element().attribute("_type").value();
  // An empty needed type accepts whatever class the file gives.
  if (*needed.type && type != needed.type)
    report.fault(found->second, "_type \"" + type + "\" is not " + needed.type, "the game");
}

// Elements with the same group name are merged. An unreadable sound file gives an empty set, so
// each sound asked for later is reported as missing.
std::set<std::string> soundsOfGroup(const Tree& tree, const std::string& group) {
  std::set<std::string> names;
  if (const pugi::xml_document* sounds = tree.xml(kSoundFile)) {
    for (pugi::xml_node element : sounds->child("sound").children()) {
      if (group != element.attribute("name").value()) continue;
      for (pugi::xml_node sound : element.children()) names.insert(sound.attribute("name").value());
    }
  }
  return names;
}

// The argument window is the file that names the grid, and faults give it as their origin.
// momental says that this window can only show an instant turn.
void checkGrid(const std::string& window, const std::string& file, bool momental, const Tree& tree, Report& report) {
  const pugi::xml_document* grid = tree.xml(file);
  if (!grid) {
    report.fault(file, "missing or not well-formed", window);
    return;
  }
  // Backgrounds are cut in three, so 300 pixels pass and 310 do not.
  checkStrips(file, *grid, kItemBackground, report);
  const pugi::xml_node root = grid->document_element();
  const std::string turn = root.attribute("turn_type").value();
  if (momental && turn != "MOMENTAL") report.fault(file, "turn_type must be MOMENTAL: the window never updates its grid", window);
  // Either value is enough, and an absent one reads as 0.
  const bool timed = root.attribute("turn_time").as_float() > 0 || root.attribute("turn_speed").as_float() > 0;
  // A grid without turn_type is left alone. With any type but MOMENTAL, turn_time 0 and turn_speed
  // 0.5 pass, while both at 0 are a fault.
  if (!momental && !turn.empty() && turn != "MOMENTAL" && !timed)
    report.fault(file, "a sliding turn needs turn_time or turn_speed", window);
}

// The shop's tiles sell the store's articles by name, each article on a tile,
// each at a price of nothing or more.
void checkShop(const Tree& tree, Report& report) {
  const std::string shopFile = tree.windowFile("Shop");
  const pugi::xml_document* shop = tree.xml(shopFile);
  const std::string store = game::fGetEditionConfig().store;
  const pugi::xml_document* offers = tree.xml(store);
  // Tiles and articles can only be compared when both files are readable.
  if (!shop || !offers) return;
  std::set<std::string> articles;
  // A set, so an article offered several times still needs only one tile.
  for (pugi::xpath_node offer : offers->select_nodes("//item[@name]")) articles.insert(offer.node().attribute("name").value());
  std::set<std::string> tiles;
  const std::string gridFile = shop->document_element().child("gPages").attribute("file").value();
  // If the grid cannot be read, no tiles are gathered and each article is reported as lacking one.
  if (const pugi::xml_document* grid = tree.xml(gridFile)) {
    for (pugi::xml_node item : grid->document_element().children()) {
      // Only children with a type count as tiles; other grid items sell nothing.
      if (!item.attribute("type")) continue;
      tiles.insert(item.attribute("type").value());
      if (!articles.count(item.attribute("type").value()))
        report.fault(gridFile, "a tile sells \"" + std::string(item.attribute("type").value()) + "\", which the store lacks", store);
    }
  }
  // The loop above finds tiles without an article; this one finds articles without a tile.
  for (const std::string& article : articles) {
    if (!tiles.count(article)) report.fault(store, "\"" + article + "\" has no tile in the shop", gridFile);
  }
  // The shop never sells below nothing: such an offer could not be bought.
  for (pugi::xpath_node offer : offers->select_nodes("//item[@price]")) {
    // A price of 0 passes, and so does an item without a price, as the query skips it.
    if (offer.node().attribute("price").as_llong() < 0)
      report.fault(store, "\"" + std::string(offer.node().attribute("name").value()) + "\" has a negative price", store);
  }
}

// Every window that asks for a name sets the game's limit on the entry, so
// the file must say the same: a first name must not be allowed more.
void checkNameLimit(const Tree& tree, Report& report) {
  const std::string file = tree.windowFile("Players_EditBox");
  const pugi::xml_document* box = tree.xml(file);
  if (!box) return;
  const std::string limit = std::to_string(game::MOST_NAME_CHARACTERS);
  // Only the first matching entry is read. A missing entry or a missing MAXLEN gives empty text,
  // which differs from the limit and is reported.
  const pugi::xpath_node entry = box->select_node("//LINEBOX[@ID='2']");
  const std::string given = entry ? entry.node().attribute("MAXLEN").value() : "";
  // Compared as text, not as numbers: were the limit 12, "12" would pass and "012" would not.
  if (given != limit)
    report.fault(file, "the name entry's MAXLEN is \"" + given + "\", not the game's limit " + limit, "the game");
}

}  // namespace

void checkWindows(const Tree& tree, Report& report) {
  for (const NeededWindow& needed : kNeededWindows) checkNeeded(tree, needed, report);
  if (game::fGetEditionConfig().heart) checkNeeded(tree, kHeartWindow, report);
  const std::set<std::string> sounds = soundsOfGroup(tree, "sounds");
  for (const char* sound : kLevelSounds) {
    if (!sounds.count(sound)) report.fault(kSoundFile, std::string("no sound \"") + sound + "\" in group \"sounds\"", "the game");
  }
  // The game is not tied to particular tracks here; one name in the group is enough.
  if (soundsOfGroup(tree, "music").empty()) report.fault(kSoundFile, "no music", "the game");

  checkShop(tree, report);
  checkNameLimit(tree, report);
  const std::string tutorial = game::fGetEditionConfig().tutorial;
  // A tutorial that cannot be read is passed over, as the edition check already reports it.
  if (const pugi::xml_document* steps = tree.xml(tutorial)) {
    for (const Strip& strip : kStrips) checkStrips(tutorial, *steps, strip, report);
  }
  const pugi::xml_document* list = tree.xml(tree.sceneList());
  // Without the list there are no windows to walk. The checks above come first so that they still
  // run in this case.
  if (!list) {
    report.fault(tree.sceneList(), "missing or not well-formed", game::fGetEditionConfig().scenes);
    return;
  }
  for (pugi::xml_node child : list->document_element().children()) {
    if (child.type() != pugi::node_element) continue;
    const std::string file = child.attribute("file").value();
    const pugi::xml_document* document = tree.xml(file);
    if (!document) {
      report.fault(file, "missing or not well-formed", tree.sceneList());
      // One unreadable window does not keep the others from being checked.
      continue;
    }
    const pugi::xml_node root = document->document_element();
    const std::string name = root.attribute("_name").value();
    const std::string type = root.attribute("_type").value();
    // A missing name or class does not end the checks of this file; its strips, sounds and grids
    // are still examined.
    if (name.empty()) report.fault(file, "no _name", tree.sceneList());
    if (type.empty()) {
      report.fault(file, "no _type", tree.sceneList());
    } else if (!isKnownType(type)) {
      report.fault(file, "unknown _type \"" + type + "\"", tree.sceneList());
    }
    for (const char* modal : kModalWindows) {
      // An absent _modal reads as false, so the window has to say it openly.
      if (name == modal && !root.attribute("_modal").as_bool())
        report.fault(file, "must be _modal: its keys fall through to the windows below", "the game");
    }
    for (const Strip& strip : kStrips) checkStrips(file, *document, strip, report);
    for (pugi::xml_node item : root.child("sounds").children()) {
      const std::string sound = item.attribute("sound").value();
      // An empty sound asks for nothing. Any other must be in the group "sounds"; a name found
      // only in "music" is a fault.
      if (!sound.empty() && !sounds.count(sound))
        report.fault(kSoundFile, "no sound \"" + sound + "\" in group \"sounds\"", file);
    }
    bool momental = false;
    // The flag belongs to the window, so it holds for each of its grids in the loop below.
    for (const char* window : kMomentalGridWindows) momental = momental || name == window;
    for (pugi::xpath_node pages : document->select_nodes("//gPages[@file]"))
      checkGrid(file, pages.node().attribute("file").value(), momental, tree, report);
  }
}

}  // namespace tools
