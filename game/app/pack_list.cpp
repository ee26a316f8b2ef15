/*
 * Loads the pack descriptions from a repository document and looks them up by id, which is how the
 * star rule gets its threshold.
 */
#include "game/app/pack_list.h"

#include <pugixml.hpp>

#include "engine/SERVICE/game.h"
#include "engine/resources/repository.h"

namespace game {

// Adds to the packs already held, so a second load extends the list.
bool GG_PACK_LIST::fLoad(const std::string& file, const ZAN::ZC_STRING_TABLE& strings) {
  const pugi::xml_document* document = ZAN::zcAPP_REPOSITORY->fGetXml(file);
  if (!document) return false;
  for (pugi::xml_node element : document->document_element().children()) {
    if (element.type() != pugi::node_element) continue;
    auto pack = std::make_unique<GG_PACK_INFO>();
    if (pack->fLoad(element, strings)) packs.push_back(std::move(pack));
  }
  ZAN::zcAPP_REPOSITORY->fReleaseXml(document);
  return true;
}

GG_PACK_INFO* GG_PACK_LIST::fFindPack(int32_t id) const {
  for (const auto& pack : packs) {
    // Both sides are cut to 16 bits, so -1 finds a pack with id 65535.
    if (static_cast<uint16_t>(pack->fGetId()) == static_cast<uint16_t>(id)) return pack.get();
  }
  return nullptr;
}

bool GG_PACK_LIST::fFindStarsToPass(int packId, int& stars) const {
  const GG_PACK_INFO* pack = fFindPack(packId);
  // The caller's stars value stays untouched when the id is unknown.
  if (!pack) return false;
  stars = pack->fGetStarsToPass();
  return true;
}

}  // namespace game
