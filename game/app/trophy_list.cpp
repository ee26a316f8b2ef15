/*
 * Loads the trophies and finds them by name with a linear search, on which the check and the
 * opened query are built. Each trophy has its own allocation, so pointers from fFindTrophy stay
 * valid when the list grows.
 */
#include "game/app/trophy_list.h"

#include <cstring>

#include "engine/SERVICE/game.h"
#include "engine/resources/repository.h"

namespace game {

bool gTrophyList::fLoad(const std::string& file) {
  const pugi::xml_document* document = ZAN::zcAPP_REPOSITORY->fGetXml(file);
  if (!document) return false;
  const pugi::xml_node root = document->document_element();
  const bool named = std::strcmp(root.name(), "trophies") == 0;
  if (named) {
    for (pugi::xml_node element : root.children()) {
      if (element.type() == pugi::node_element) trophies.push_back(std::make_unique<gTrophy>(element));
    }
  }
  // Reached under a wrong root name as well, so the document is always given back. The trophies
  // hold copies of their texts and do not need it.
  ZAN::zcAPP_REPOSITORY->fReleaseXml(document);
  return named;
}

gTrophy* gTrophyList::fFindTrophy(const std::string& name) const {
  for (const auto& trophy : trophies) {
    if (trophy->fGetName() == name) return trophy.get();
  }
  return nullptr;
}

bool gTrophyList::fIsOpened(const std::string& name) const {
  const gTrophy* trophy = fFindTrophy(name);
  return trophy && trophy->fIsOpened();
}

// Const covers only the list: the trophy found can still change its opened flag.
bool gTrophyList::fCheckTrophy(const std::string& name, gTrophyEvent event) const {
  gTrophy* trophy = fFindTrophy(name);
  return trophy && trophy->fCheck(event);
}

void gTrophyList::fResetAll() {
  for (const auto& trophy : trophies) trophy->fClose();
}

}  // namespace game
