/*
 * Fills a name-to-identifier map from an XML document borrowed from the repository and answers
 * lookups from that map.
 */
#include "engine/objects/leaderboard_table.h"

#include <pugixml.hpp>

#include "engine/SERVICE/game.h"
#include "engine/resources/repository.h"

namespace ZAN {

bool ZC_LEADERBOARD_TABLE::fLoad(const char* name) {
  const pugi::xml_document* document = zcAPP_REPOSITORY->fGetXml(name);
  if (!document) return false;
  for (pugi::xml_node score : document->document_element().children()) {
    const pugi::xml_attribute scoreName = score.attribute("name");
    const pugi::xml_attribute id = score.attribute("leaderboard_id");
    // The map stores its own strings, so it stays valid once the document is given back below;
    // emplace leaves a name already present untouched.
    if (scoreName && id) ids.emplace(scoreName.value(), id.value());
  }
  zcAPP_REPOSITORY->fReleaseXml(document);
  return true;
}

std::string ZC_LEADERBOARD_TABLE::fGetId(const char* name) const {
  const auto found = ids.find(name);
  return found == ids.end() ? std::string() : found->second;
}

}  // namespace ZAN
