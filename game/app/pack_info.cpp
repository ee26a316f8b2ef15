/*
 * Reads a pack's description from XML, resolving its display name through the string table, and
 * writes back the identifying part.
 */
#include "game/app/pack_info.h"

#include "engine/objects/string_table.h"

namespace game {

GG_PACK_INFO::GG_PACK_INFO(const GG_PACK_INFO& other)
    : id(other.id), key(other.key), path(other.path), name(other.name) {}

void GG_PACK_INFO::fSave(pugi::xml_node element) const {
  // Keeps the low 16 bits: an id of 65537 is written as 1.
  element.append_attribute("id") = static_cast<uint16_t>(id);
  element.append_attribute("key") = key.c_str();
  element.append_attribute("path") = path.c_str();
}

bool GG_PACK_INFO::fLoad(pugi::xml_node element, const ZAN::ZC_STRING_TABLE& strings) {
  if (!element) return false;
  // Checked before any member is set, so a refused element leaves the object unchanged.
  for (const char* required : {"id", "key", "stars2pass", "price", "path"}) {
    if (!element.attribute(required)) return false;
  }
  id = element.attribute("id").as_int();
  key = element.attribute("key").value();
  name = strings.fGetWideText(key.c_str());
  stars2pass = element.attribute("stars2pass").as_int();
  price = element.attribute("price").as_int();
  path = element.attribute("path").value();
  // Made even when the element has no background child, so the pointer is not null after a
  // successful load.
  background = std::make_unique<ZAN::G_SPRITE>(element.child("background"));
  return true;
}

}  // namespace game
