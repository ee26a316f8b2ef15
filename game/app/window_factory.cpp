#include "game/app/window_factory.h"

#include <cstring>

#include "engine/audio/sound_bank.h"
#include "engine/windows/window_confirm.h"
#include "engine/windows/window_editbox.h"
#include "engine/windows/window_simple.h"
#include "game/app/game_services.h"
#include "game/screens/window_confirm_ex.h"
#include "game/screens/window_options.h"
#include "game/screens/window_players.h"
#include "game/screens/window_shop.h"

namespace game {

namespace {

using ZT_MAKE_WINDOW = ZAN::G_WINDOW* (*)(pugi::xml_node root);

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
    {"GG_WINDOW_TITLE_TOP", &fMake<ZAN::G_WINDOW_SIMPLE>},
    {"GG_WINDOW_TITLE", &fMake<ZAN::G_WINDOW_SIMPLE>},
    {"GG_WINDOW_OPTIONS", &fMake<GG_WINDOW_OPTIONS>},
    {"GG_WINDOW_PLAYERS", &fMake<GG_WINDOW_PLAYERS>},
    {"G_WINDOW_CONFIRM", &fMake<ZAN::G_WINDOW_CONFIRM>},
    {"G_WINDOW_EDITBOX", &fMake<ZAN::G_WINDOW_EDITBOX>},
    {"GG_WINDOW_CONFIRM_EX", &fMake<GG_WINDOW_CONFIRM_EX>},
    {"G_WINDOW_SIMPLE", &fMake<ZAN::G_WINDOW_SIMPLE>},
    {"GG_WINDOW_SHOP", &fMake<GG_WINDOW_SHOP>},
};

}  // namespace

ZAN::G_WINDOW* fCreateGameWindow(const pugi::xml_document& document) {
  const pugi::xml_node root = document.document_element();
  const pugi::xml_attribute type = root.attribute("_type");
  if (!type || !root.attribute("_name")) return nullptr;
  for (const auto& entry : WINDOW_CLASSES) {
    if (std::strcmp(type.value(), entry.type) != 0) continue;
    ZAN::G_WINDOW* window = entry.make(root);
    window->soundHook = &fPlayWindowSound;
    return window;
  }
  return nullptr;
}

int fPlayWindowSound(const std::string& name) {
  if (name.empty() || !fGetSoundBank()) return 0;
  return fGetSoundBank()->fPlay("sounds", name);
}

}  // namespace game
