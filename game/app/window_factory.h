#pragma once

#include <pugixml.hpp>

#include <string>

namespace ZAN {
class G_WINDOW;
}

namespace game {

// The window manager's factory: the class of a window file by its root's
// "_type" (compared exactly); null for a file without "_type" or "_name",
// or of a type without a class. Every window plays its controls' sounds
// through fPlayWindowSound.
ZAN::G_WINDOW* fCreateGameWindow(const pugi::xml_document& document);

// The named sound of the group "sounds"; 0 for an empty name.
int fPlayWindowSound(const std::string& name);

}  // namespace game
