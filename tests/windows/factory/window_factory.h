#pragma once

#include <pugixml.hpp>

#include <string>

#include "engine/windows/window.h"

namespace ZAN {
class ZC_GUI_OBJECT;
class ZC_SOUND_BANK;
class ZC_STRING_TABLE;
}  // namespace ZAN

namespace ZAN::test {

// The window factory of the window tests and their host, standing in for
// the game's: the engine's window classes by "_type", each wide label
// showing the string-table text of the key it holds, each control's sound
// played from the sound bank's group "sounds".
//
// The services it uses; either may be null (keys stay as they are, sounds
// play nothing).
void fSetWindowFactoryServices(const ZC_STRING_TABLE* strings, ZC_SOUND_BANK* sounds);
// Null without "_type" or "_name", or for another type.
G_WINDOW* fCreateTestWindow(const pugi::xml_document& document);
// Every wide label below and at the widget: its key replaced by its text.
void fLocalizeTree(ZC_GUI_OBJECT* widget);
// An empty name plays nothing and gives 0.
int fPlayWindowSound(const std::string& name);

}  // namespace ZAN::test
