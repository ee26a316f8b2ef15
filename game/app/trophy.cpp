/*
 * Reads one trophy from its XML element and opens it when its condition is met. An opened trophy
 * stays so until fClose, which makes fCheck answer true once per opening.
 */
#include "game/app/trophy.h"

namespace game {

gTrophy::gTrophy(pugi::xml_node element)
    : name(element.attribute("name").value()),
      gc_id(element.attribute("gc_id").value()),
      desc(element.attribute("desc").value()),
      image_open(element.attribute("image_open").value()),
      image_close(element.attribute("image_close").value()),
      bonus(element.attribute("bonus").as_int()) {
  for (pugi::xml_node child = element.child("condition"); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    gTrophyCondition condition;
    // Dropped conditions do not count towards the exactly one that fCheck asks for.
    if (condition.fRead(child)) conditions.push_back(condition);
  }
}

bool gTrophy::fCheck(const gTrophyEvent& event) {
  if (opened || conditions.size() != 1) return false;
  opened = conditions.front().fEvaluate(event) >= 1.0f;
  return opened;
}

}  // namespace game
