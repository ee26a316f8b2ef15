/*
 * Turns a window file into a window object. fCreateGameWindow looks up the root's "_type" in a
 * table of makers, builds the window, then localises its labels and hooks up its sounds; a file it
 * cannot use is recorded as a miss. The sound hook asks for the sound bank at each call, so a
 * window can be made before the bank exists.
 */
#include "game/screens/window_factory.h"

#include <cstring>

#include "engine/audio/sound_bank.h"
#include "engine/resources/lookup_log.h"
#include "engine/windows/window_confirm.h"
#include "engine/windows/window_editbox.h"
#include "engine/windows/window_simple.h"
#include "game/app/game_services.h"
#include "game/puzzle/window_finish.h"
#include "game/puzzle/window_game_menu.h"
#include "game/puzzle/window_health.h"
#include "game/puzzle/window_tolmen.h"
#include "game/screens/localize.h"
#include "game/screens/window_confirm_ex.h"
#include "game/screens/window_help.h"
#include "game/screens/window_level.h"
#include "game/screens/window_options.h"
#include "game/screens/window_pack.h"
#include "game/screens/window_pack_menu.h"
#include "game/screens/window_players.h"
#include "game/screens/window_shop.h"
#include "game/screens/window_title.h"
#include "game/screens/window_title_top.h"
#include "game/screens/window_trophy.h"
#include "game/screens/window_trophy_get.h"

namespace game {

namespace {

// Gives each class a maker of the same signature, so that one table of plain function pointers can
// hold them all. The window is made with new and passes to the caller.
template <class WINDOW>
ZAN::G_WINDOW* fMake(pugi::xml_node root) {
  return new WINDOW(root);
}

// A class joins the table by replacing its row's null with &fMake<ITS_CLASS>.
const ZS_WINDOW_CLASS WINDOW_CLASSES[] = {
    {"GG_WINDOW_TITLE_TOP", &fMake<GG_WINDOW_TITLE_TOP>},
    {"GG_WINDOW_TITLE", &fMake<GG_WINDOW_TITLE>},
    {"GG_WINDOW_OPTIONS", &fMake<GG_WINDOW_OPTIONS>},
    {"GG_WINDOW_PACK", &fMake<GG_WINDOW_PACK>},
    {"GG_WINDOW_PACK_MENU", &fMake<GG_WINDOW_PACK_MENU>},
    {"GG_WINDOW_PLAYERS", &fMake<GG_WINDOW_PLAYERS>},
    {"G_WINDOW_CONFIRM", &fMake<ZAN::G_WINDOW_CONFIRM>},
    {"G_WINDOW_EDITBOX", &fMake<ZAN::G_WINDOW_EDITBOX>},
    {"GG_WINDOW_LEVEL", &fMake<GG_WINDOW_LEVEL>},
    {"GG_WINDOW_GAME_MENU", &fMake<GG_WINDOW_GAME_MENU>},
    {"GG_WINDOW_CONFIRM_EX", &fMake<GG_WINDOW_CONFIRM_EX>},
    {"GG_WINDOW_HELP", &fMake<GG_WINDOW_HELP>},
    {"GG_WINDOW_TROPHY", &fMake<GG_WINDOW_TROPHY>},
    {"G_WINDOW_SIMPLE", &fMake<ZAN::G_WINDOW_SIMPLE>},
    {"GG_WINDOW_FINISH", &fMake<GG_WINDOW_FINISH>},
    {"GG_WINDOW_TROPHY_GET", &fMake<GG_WINDOW_TROPHY_GET>},
    {"GG_WINDOW_TOLMEN", &fMake<GG_WINDOW_TOLMEN>},
    {"GG_WINDOW_SHOP", &fMake<GG_WINDOW_SHOP>},
    {"GG_WINDOW_HEALTH", &fMake<GG_WINDOW_HEALTH>},
};

}  // namespace

// The span points into a constant static table, so it stays valid while the program runs.
std::span<const ZS_WINDOW_CLASS> fGetWindowClasses() { return WINDOW_CLASSES; }

ZAN::G_WINDOW* fCreateGameWindow(const pugi::xml_document& document) {
  const pugi::xml_node root = document.document_element();
  // Only the presence of the two attributes counts: an empty "_name" passes, and an empty "_type"
  // goes on to the table, where it matches no row.
  const pugi::xml_attribute type = root.attribute("_type");
  // A refused file makes no window in play; the miss recorder hears of it.
  if (!type || !root.attribute("_name")) {
    ZAN::fRecordMiss(ZAN::ZE_MISS::WINDOW_NAME, root.name());
    return nullptr;
  }
  for (const ZS_WINDOW_CLASS& entry : WINDOW_CLASSES) {
    if (std::strcmp(type.value(), entry.type) != 0) continue;
    // A row with a null maker ends the search and is recorded like an unknown type.
    if (!entry.make) break;
    ZAN::G_WINDOW* window = entry.make(root);
    // The labels come from the layout, so they can be localised only once the constructor has
    // built the GUI.
    fLocalizeGuiTree(window->fGetGui()->fGetRoot());
    window->soundHook = &fPlayWindowSound;
    return window;
  }
  ZAN::fRecordMiss(ZAN::ZE_MISS::WINDOW_TYPE, type.value());
  return nullptr;
}

int fPlayWindowSound(const std::string& name) {
  // Without a sound bank the answer is 0 too, and the window stays silent.
  if (name.empty() || !fGetSoundBank()) return 0;
  return fGetSoundBank()->fPlay("sounds", name);
}

}  // namespace game
