/*
 * Turns a window's XML document into an object of the class that the root's "_type" names, by way
 * of a table of maker functions, and connects it to the game's sounds. A new window class needs
 * its own row in the table, or its documents yield null.
 */
#include "game/app/window_factory.h"

#include <cstring>

#include "engine/audio/sound_bank.h"
#include "engine/windows/window_confirm.h"
#include "engine/windows/window_simple.h"
#include "game/app/game_services.h"
#include "game/screens/window_help.h"
#include "game/screens/window_level.h"
#include "game/screens/window_pack.h"
#include "game/screens/window_pack_menu.h"
#include "game/screens/window_trophy.h"
#include "game/screens/window_trophy_get.h"

namespace game {

namespace {

using ZT_MAKE_WINDOW = ZAN::G_WINDOW* (*)(pugi::xml_node root);

ZAN::G_WINDOW* fMakeSimple(pugi::xml_node root) { return new ZAN::G_WINDOW_SIMPLE(root); }

// Gives every window class a maker of one signature, so that the table can hold them as plain
// function pointers.
template <class WINDOW>
ZAN::G_WINDOW* fMake(pugi::xml_node root) {
  return new WINDOW(root);
}

// In the order the types are compared. The title's two windows are simple
// windows until their own classes exist.
const struct {
  const char* type;
  ZT_MAKE_WINDOW make;
} WINDOW_CLASSES[] = {
    {"GG_WINDOW_TITLE_TOP", &fMakeSimple},
    {"GG_WINDOW_TITLE", &fMakeSimple},
    {"GG_WINDOW_PACK", &fMake<GG_WINDOW_PACK>},
    {"GG_WINDOW_PACK_MENU", &fMake<GG_WINDOW_PACK_MENU>},
    {"G_WINDOW_CONFIRM", &fMake<ZAN::G_WINDOW_CONFIRM>},
    {"GG_WINDOW_LEVEL", &fMake<GG_WINDOW_LEVEL>},
    {"GG_WINDOW_HELP", &fMake<GG_WINDOW_HELP>},
    {"GG_WINDOW_TROPHY", &fMake<GG_WINDOW_TROPHY>},
    {"G_WINDOW_SIMPLE", &fMakeSimple},
    {"GG_WINDOW_TROPHY_GET", &fMake<GG_WINDOW_TROPHY_GET>},
};

}  // namespace

ZAN::G_WINDOW* fCreateGameWindow(const pugi::xml_document& document) {
  const pugi::xml_node root = document.document_element();
  const pugi::xml_attribute type = root.attribute("_type");
  // A document without a root element ends here too, since an empty node has no attributes.
  if (!type || !root.attribute("_name")) return nullptr;
  for (const auto& entry : WINDOW_CLASSES) {
    // The whole text is compared, so "GG_WINDOW_TITLE" does not match the row of
    // "GG_WINDOW_TITLE_TOP" before it.
    if (std::strcmp(type.value(), entry.type) != 0) continue;
    ZAN::G_WINDOW* window = entry.make(root);
    // Set once the constructor is done, so the hook is not yet in place while the window reads its
    // XML. The window was made with new and is handed over as a raw pointer.
    window->soundHook = &fPlayWindowSound;
    return window;
  }
  return nullptr;
}

int fPlayWindowSound(const std::string& name) {
  // A window without a sound name, or a game without a sound bank, stays silent and gets 0.
  if (name.empty() || !fGetSoundBank()) return 0;
  return fGetSoundBank()->fPlay("sounds", name);
}

}  // namespace game
