#include "game/app/pack_info.h"

#include "engine/objects/string_table.h"

namespace game {

bool GG_PACK_INFO::fLoad(pugi::xml_node element, const ZAN::ZC_STRING_TABLE& strings) {
  if (!element) return false;
  for (const char* required : {"id", "key", "stars2pass", "price", "path"}) {
    if (!element.attribute(required)) return false;
  }
  id = element.attribute("id").as_int();
  key = element.attribute("key").value();
  name = strings.fGetWideText(key.c_str());
  stars2pass = element.attribute("stars2pass").as_int();
  price = element.attribute("price").as_int();
  path = element.attribute("path").value();
  background = std::make_unique<ZAN::G_SPRITE>(element.child("background"));
  return true;
}

}  // namespace game
