/*
 * Copies one edition element into the record after checking that its required children are there.
 * File names come from "file" attributes, while the switches and the two exit files come from
 * "param".
 */
#include "game/app/edition_config.h"

namespace game {

namespace {

// Also the search order: with "store" and "ad" both missing, "store" is the one reported.
const char* const REQUIRED_CHILDREN[] = {"scenes",         "store",        "tutorial", "trophies",       "ad",
                                         "platform",       "heart",        "pack_logic_stars", "store_button",
                                         "player",         "default_player", "url_file", "exe_file"};

std::string fFile(pugi::xml_node element, const char* child) {
  return element.child(child).attribute("file").as_string();
}

std::string fParam(pugi::xml_node element, const char* child) {
  return element.child(child).attribute("param").as_string();
}

// pugixml judges the first character: "1", "true" and "yes" give true, "0" and "on" give false.
bool fSwitch(pugi::xml_node element, const char* child) {
  return element.child(child).attribute("param").as_bool();
}

}  // namespace

bool GG_EDITION_CONFIG::fLoad(pugi::xml_node element, std::string* missingChild) {
  // Leaves missingChild untouched, which lets the caller tell a wrong element name from a lacking
  // child.
  if (std::string(element.name()) != "edition") return false;
  // Runs to its end before the first assignment, so a refused element leaves the old record whole.
  for (const char* child : REQUIRED_CHILDREN) {
    if (element.child(child)) continue;
    if (missingChild) *missingChild = child;
    return false;
  }
  platform = fParsePlatform(element.child("platform").attribute("type").as_string());
  scenes = fFile(element, "scenes");
  store = fFile(element, "store");
  tutorial = fFile(element, "tutorial");
  trophies = fFile(element, "trophies");
  ad = fFile(element, "ad");
  player = fFile(element, "player");
  leaderboard = fFile(element, "leaderboard");
  url_file = fParam(element, "url_file");
  exe_file = fParam(element, "exe_file");
  heart = fSwitch(element, "heart");
  pack_logic_stars = fSwitch(element, "pack_logic_stars");
  store_button = fSwitch(element, "store_button");
  default_player = fSwitch(element, "default_player");
  return true;
}

int GG_EDITION_CONFIG::fParsePlatform(const char* type) {
  switch (type ? type[0] : '\0') {
    case 'A': case 'a': return 3;
    case 'I': case 'i': return 2;
    case 'O': case 'o': return 1;
    default: return 0;
  }
}

}  // namespace game
