/*
 * Loads the template as an XML tree, empties its packs element, refills it from the given levels
 * and returns the whole tree as text. Nothing is returned if any pack is refused, as the exception
 * discards the tree.
 */
#include "tools/levelgen/player_writer.h"

#include <sstream>

#include <pugixml.hpp>

namespace tools {

std::string writePlayer(const std::string& templateText, const std::vector<std::vector<Level>>& packs) {
  pugi::xml_document document;
  // pugixml's default flags drop comments, so keeping the template's needs the extra flag.
  if (!document.load_string(templateText.c_str(), pugi::parse_default | pugi::parse_comments)) {
    throw PackError("the player template does not parse");
  }
  pugi::xml_node list = document.document_element().child("packs");
  if (!list) throw PackError("the player template has no \"packs\" element");
  while (list.first_child()) list.remove_child(list.first_child());

  for (std::size_t packId = 0; packId < packs.size(); ++packId) {
    const std::vector<Level>& levels = packs[packId];
    // A 101st level in pack 0 would get id 100, which belongs to the first level of pack 1.
    if (levels.size() > static_cast<std::size_t>(kLevelIdsPerPack)) {
      throw PackError("pack " + std::to_string(packId) + " holds more than " + std::to_string(kLevelIdsPerPack) +
                      " levels");
    }
    pugi::xml_node pack = list.append_child("pack");
    pack.append_attribute("id") = static_cast<int>(packId);
    for (std::size_t index = 0; index < levels.size(); ++index) {
      pugi::xml_node level = pack.append_child("level");
      // Level index 3 of pack 2 gets 2 * 100 + 3 = 203.
      level.append_attribute("id") = static_cast<int>(packId * kLevelIdsPerPack + index);
      level.append_attribute("lock") = packId == 0 && index == 0 ? "false" : "true";
      level.append_attribute("stars") = 0;
      level.append_attribute("best_time") = 0;
      level.append_attribute("file") = (levels[index].puzzle.name + ".xml").c_str();
    }
  }
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

}  // namespace tools
