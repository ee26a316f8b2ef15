#pragma once

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "engine/objects/sprite.h"

namespace ZAN {
class ZC_STRING_TABLE;
}

namespace game {

// The fixed facts of one pack of levels, the same for every player: its id,
// name, the resource group of its level files, its background, the stars
// it needs before it opens and its price.
class GG_PACK_INFO {
 public:
  GG_PACK_INFO() = default;
  // Only the id, key, path and name: the copy has no background, and asks
  // no stars and no price.
  GG_PACK_INFO(const GG_PACK_INFO& other);
  GG_PACK_INFO& operator=(const GG_PACK_INFO&) = delete;

  // Reads one pack element; false when it lacks id, key, stars2pass, price
  // or path. The display name is the table's text of the key.
  bool fLoad(pugi::xml_node element, const ZAN::ZC_STRING_TABLE& strings);
  // Writes the id (as the 16 bits it is looked up by), key and path into
  // the element.
  void fSave(pugi::xml_node element) const;

  int32_t fGetId() const { return id; }
  const std::string& fGetKey() const { return key; }
  const std::string& fGetPath() const { return path; }
  ZAN::G_SPRITE* fGetBackground() const { return background.get(); }
  const std::wstring& fGetName() const { return name; }
  int32_t fGetStarsToPass() const { return stars2pass; }
  int32_t fGetPrice() const { return price; }

 private:
  int32_t id = -1;
  std::string key;
  std::string path;
  std::unique_ptr<ZAN::G_SPRITE> background;
  std::wstring name;
  int32_t stars2pass = 0;
  int32_t price = 0;
};

}  // namespace game
