/*
 * Fills a name-to-sound map from an XML resource, with both the document and the sounds borrowed
 * from the repository. fOpen must succeed before fLoadSounds has anything to read, and the
 * document stays held afterwards so that sounds can be released and loaded again.
 */
#include "engine/audio/sound_list.h"

#include <pugixml.hpp>

#include "engine/SERVICE/game.h"
#include "engine/resources/repository.h"

namespace ZAN {

ZC_SOUND_LIST::~ZC_SOUND_LIST() { fReleaseDocument(); }

bool ZC_SOUND_LIST::fOpen(const std::string& name) {
  // Gives back the earlier document before its pointer is overwritten; sounds already listed stay.
  fReleaseDocument();
  resourceName = name;
  if (!zcAPP_REPOSITORY) return false;
  document = zcAPP_REPOSITORY->fGetXml(name);
  if (!document) return false;
  if (document->child("sounds")) return true;
  fReleaseDocument();
  return false;
}

void ZC_SOUND_LIST::fLoadSounds() {
  if (!document || !zcAPP_REPOSITORY) return;
  for (const pugi::xml_node& element : document->child("sounds").children()) {
    const pugi::xml_attribute name = element.attribute("name");
    const pugi::xml_attribute path = element.attribute("path");
    const pugi::xml_attribute bufferCount = element.attribute("buffcount");
    const pugi::xml_attribute streamed = element.attribute("streamed");
    if (!name || !path || !bufferCount || !streamed) continue;
    // Checked before fGetSound, so no reference is taken that the map could not hold. A name
    // listed as null also counts and is not tried again until fReleaseAll.
    if (sounds.contains(name.as_string())) continue;  // the first of a name wins
    sounds[name.as_string()] = zcAPP_REPOSITORY->fGetSound(path.as_string(), bufferCount.as_int(), streamed.as_bool());
  }
}

ZC_SOUND* ZC_SOUND_LIST::fGet(const std::string& name) const {
  const auto found = sounds.find(name);
  return found == sounds.end() ? nullptr : found->second;
}

bool ZC_SOUND_LIST::fContains(const std::string& name) const { return sounds.contains(name); }

void ZC_SOUND_LIST::fReleaseAll() {
  if (zcAPP_REPOSITORY) {
    for (const auto& [name, sound] : sounds) {
      if (sound) zcAPP_REPOSITORY->fReleaseSound(sound);
    }
  }
  sounds.clear();
}

void ZC_SOUND_LIST::fReleaseDocument() {
  if (document && zcAPP_REPOSITORY) zcAPP_REPOSITORY->fReleaseXml(document);
  document = nullptr;
}

}  // namespace ZAN
