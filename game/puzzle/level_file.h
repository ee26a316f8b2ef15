#pragma once

#include <string>

#include <pugixml.hpp>

#include "game/puzzle/level_layout.h"

namespace game {

// One level file taken from the repository, checked whole before anything
// is built from it. A level that opens fills the layout's geometry and its
// four level sprites afresh (nothing of an earlier level is kept) and
// offers its cell list; a refused one changes nothing and reports its
// reason with the level's name on standard error. The document is held
// until fClose or the end of the object.
class GG_LEVEL_FILE {
 public:
  GG_LEVEL_FILE() = default;
  GG_LEVEL_FILE(const GG_LEVEL_FILE&) = delete;
  GG_LEVEL_FILE& operator=(const GG_LEVEL_FILE&) = delete;
  ~GG_LEVEL_FILE() { fClose(); }

  // The level of that repository name ("group entry").
  bool fOpen(const std::string& name, GG_LEVEL_LAYOUT& layout);
  void fClose();

  // The "gElements" element of the open level; null when none is open.
  pugi::xml_node fGetCells() const { return cells; }
  // Why the last fOpen refused the level; empty after one that opened.
  const std::string& fGetReason() const { return reason; }

 private:
  const pugi::xml_document* document = nullptr;
  pugi::xml_node cells;
  std::string reason;
};

}  // namespace game
