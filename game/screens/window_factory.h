#pragma once

#include <pugixml.hpp>

#include <span>
#include <string>

namespace ZAN {
class G_WINDOW;
}

namespace game {

using ZT_MAKE_WINDOW = ZAN::G_WINDOW* (*)(pugi::xml_node root);

// One row of the factory's table: a window file's "_type" and the class it
// makes. A row whose class is not built yet makes no window.
struct ZS_WINDOW_CLASS {
  const char* type;
  ZT_MAKE_WINDOW make;
};

// The rows in the order "_type" is compared.
std::span<const ZS_WINDOW_CLASS> fGetWindowClasses();

// The window manager's factory: the class of a window file by its root's
// "_type" (compared whole, case included); null for a file without "_type"
// or "_name", or of a type without a class. Every wide label of the new
// window is localised and the window plays its controls' sounds through
// fPlayWindowSound.
ZAN::G_WINDOW* fCreateGameWindow(const pugi::xml_document& document);

// The named sound of the group "sounds"; 0 for an empty name.
int fPlayWindowSound(const std::string& name);

}  // namespace game
