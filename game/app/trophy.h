#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "game/app/trophy_condition.h"

namespace game {

// One achievement of the trophies file: its id (also the string-table key
// of its title), texts, images, currency bonus and its condition. The opened
// flag is worked out anew for each profile and never saved.
class gTrophy {
 public:
  // Reads the attributes and the conditions: the first child named
  // "condition" and every element after it; incomplete ones are dropped.
  explicit gTrophy(pugi::xml_node element);

  const std::string& fGetName() const { return name; }
  const std::string& fGetGcId() const { return gc_id; }
  const std::string& fGetDescription() const { return desc; }
  const std::string& fGetImageOpen() const { return image_open; }
  const std::string& fGetImageClose() const { return image_close; }
  int32_t fGetBonus() const { return bonus; }
  bool fIsOpened() const { return opened; }
  void fClose() { opened = false; }

  // True when this check opened the trophy. An opened trophy is not checked
  // again, and one without exactly one condition never opens.
  bool fCheck(const gTrophyEvent& event);

 private:
  std::string name;
  std::string gc_id;
  std::string desc;
  std::string image_open;
  std::string image_close;
  int32_t bonus = 0;
  bool opened = false;
  std::vector<gTrophyCondition> conditions;
};

}  // namespace game
