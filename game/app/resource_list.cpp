/*
 * Mounts the resource groups named by an XML list, then one language folder, and remembers both so
 * that they can be unmounted later. The two file-level variables hold that memory: listed groups
 * enter it once their mount has not failed, and unmounting empties it.
 */
#include "game/app/resource_list.h"

#include <pugixml.hpp>

#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/resources/file_system.h"
#include "engine/resources/repository.h"
#include "game/app/game_config.h"
#include "game/app/screen_bars.h"
#include "game/app/start_fault.h"

namespace game {

namespace {

std::vector<std::string> gMountedGroups;
std::string gLanguageGroup;

bool fMountLanguage(const std::string& language) {
  const std::string group = "data/" + language;
  // A path of kind 0 does not exist. Returning before gLanguageGroup changes lets the caller try
  // another language.
  if (ZAN::zcAPP_FILE_SYSTEM->fGetPathKind(group) == 0) return false;
  ZAN::zcAPP_REPOSITORY->fMount(group.c_str(), fGetArchivePassword());
  gLanguageGroup = group;
  return true;
}

}  // namespace

const char* fGetArchivePassword() { return NONOGRAM_ARCHIVE_PASSWORD; }

bool fMountResourceList(const std::string& file) {
  const pugi::xml_document* document = ZAN::zcAPP_REPOSITORY->fGetXml(file);
  if (!document) {
    fNoteStartFault(file, "missing or unreadable");
    return false;
  }
  // This comes after the new list has been read, so a missing list leaves the earlier groups
  // mounted.
  if (!gMountedGroups.empty()) fUnmountResourceList();
  for (pugi::xml_node child : document->document_element().children()) {
    const pugi::xml_attribute value = child.attribute("value");
    if (child.type() != pugi::node_element || !value) continue;
    if (ZAN::zcAPP_REPOSITORY->fMount(value.value(), fGetArchivePassword()) != ZAN::RC_FAIL)
      gMountedGroups.push_back(value.value());
  }
  // The group names were copied into strings, so they outlive the document.
  ZAN::zcAPP_REPOSITORY->fReleaseXml(document);
  if (fMountLanguage(fGetLanguage())) return true;
  // Platform types 1 and 2 get a second try, with the configured language, when the language in
  // use has no folder.
  const bool fromSystem = fGetPlatformType() == 1 || fGetPlatformType() == 2;
  if (fromSystem && fMountLanguage(fGetConfiguredLanguage())) return true;
  // The listed groups stay mounted and recorded after this failure, so fUnmountResourceList can
  // still release them.
  fNoteStartFault("data/" + fGetLanguage(), "no such language folder");
  return false;
}

void fUnmountResourceList() {
  if (!fIsMobilePlatform()) {
    fReleaseScreenBars();
    ZAN::zcAPP_REPOSITORY->fCollect();
  }
  for (const std::string& group : gMountedGroups) ZAN::zcAPP_REPOSITORY->fUnmount(group.c_str());
  if (!gLanguageGroup.empty()) ZAN::zcAPP_REPOSITORY->fUnmount(gLanguageGroup.c_str());
  gLanguageGroup.clear();
  gMountedGroups.clear();
}

const std::vector<std::string>& fGetMountedGroups() { return gMountedGroups; }

}  // namespace game
