#pragma once

#include <pugixml.hpp>

#include <string>

namespace game {

// The selected edition's record from "editions.xml": the files of its
// window list, store, tutorial, trophies, ad placements, template player and
// leaderboards (repository names), its switches and the two files opened at
// exit.
struct GG_EDITION_CONFIG {
  // 3 'A', 2 'I', 1 'O' by the first letter of the platform type (either
  // case), else 0; kept, read by nothing else.
  int platform = 0;
  std::string scenes;
  std::string store;
  std::string tutorial;
  std::string trophies;
  std::string ad;
  std::string player;
  std::string leaderboard;  // may stay empty
  std::string url_file;
  std::string exe_file;
  bool heart = false;
  bool pack_logic_stars = false;
  bool store_button = false;
  bool default_player = false;

  // The element must be named "edition" and hold every child but
  // "leaderboard"; otherwise false and nothing changes. A missing
  // attribute gives an empty text or false. The first child it lacks goes
  // to missingChild when given.
  bool fLoad(pugi::xml_node element, std::string* missingChild = nullptr);

  static int fParsePlatform(const char* type);
};

}  // namespace game
