/*
 * Reads the game file, the matching edition record and the user's own settings into globals that
 * the getters at the end hand out. The game file comes first, because it names the edition to look
 * for and the company and product that make up the user folder. The user's settings may then
 * replace the full-screen switch and the save version. Saving writes that switch and the current
 * version back to the user folder.
 */
#include "game/app/game_config.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/SERVICE/game.h"
#include "engine/platform/posix/files.h"
#include "engine/platform/posix/process.h"
#include "engine/platform/system_info.h"
#include "engine/resources/file_system.h"
#include "engine/resources/repository.h"
#include "game/app/game_services.h"
#include "game/app/save_version.h"
#include "game/app/screen_bars.h"
#include "game/app/start_fault.h"

namespace game {

namespace {

const char* const EDITIONS_FILE = "data/share/main/other editions.xml";
const char* const USER_SETTINGS_FILE = "game.xml";
const char* const MISSING = "missing or unreadable";

std::string gCompany;
std::string gProduct;
std::string gEdition;
std::string gConfiguredLanguage;
std::string gLanguage;
bool gFullscreen = false;
bool gFirstRun = false;
GG_EDITION_CONFIG gEditionConfig;
bool gNoFolderWarned = false;

// Reads the four required values and the full-screen switch; false (the
// fault noted) when the file or a required value is missing.
bool fReadGameFile(const std::string& file) {
  const pugi::xml_document* document = ZAN::zcAPP_REPOSITORY->fGetXml(file);
  if (!document) {
    fNoteStartFault(file, MISSING);
    return false;
  }
  const pugi::xml_node root = document->document_element();
  const char* const required[] = {"company", "product", "edition", "lang"};
  for (const char* key : required) {
    // Tests the element, not its value: a "company" without a value attribute passes and reads as
    // empty text.
    if (root.child(key)) continue;
    fNoteStartFault(file, std::string("no \"") + key + "\"");
    ZAN::zcAPP_REPOSITORY->fReleaseXml(document);
    return false;
  }
  gCompany = root.child("company").attribute("value").as_string();
  gProduct = root.child("product").attribute("value").as_string();
  gEdition = root.child("edition").attribute("value").as_string();
  gConfiguredLanguage = root.child("lang").attribute("value").as_string();
  gLanguage = gConfiguredLanguage;
  gFullscreen = root.child("fullscreen").attribute("value").as_bool();
  ZAN::zcAPP_REPOSITORY->fReleaseXml(document);
  return true;
}

// The file's bytes at the path, written beside it first so that a save cut
// short never leaves half a file in its place.
bool fWriteReplacing(const std::string& path, const std::string& bytes) {
  const std::string sibling = path + ".new";
  FILE* file = ZAN::posix::fOpenForRewrite(sibling.c_str());
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // The bytes go to disk before the replacement, so the final name is not given to data that a
  // power cut could still lose.
  const bool flushed = ZAN::posix::fFlushToDisk(file);
  std::fclose(file);
  if (!written || !flushed || !ZAN::posix::fReplaceFile(sibling.c_str(), path.c_str())) {
    ZAN::posix::fRemoveFile(sibling.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool fLoadGameConfig(const std::string& file) {
  // The version assumed for a save that names none; fLoadUserSettings replaces it when "game.xml"
  // has a version element.
  fSetSaveVersion(SAVE_VERSION_FIRST);
  fCreateGameGlobals();
  ZAN::zcGAME->useDesktopResolution = true;
  if (!fReadGameFile(file)) return false;
  // On platforms 1 and 2 the system's language wins over the file's; fGetConfiguredLanguage still
  // gives the file's one.
  if (fGetPlatformType() == 1 || fGetPlatformType() == 2) {
    std::string system;
    gLanguage = *ZAN::fGetSystemLanguage(&system);
  }
  if (!fLoadEdition() || !fLoadScreenBars()) return false;
  // Needs the company and product already read, since they form the folder. A missing settings
  // file or folder makes this a first run.
  gFirstRun = !fLoadUserSettings(USER_SETTINGS_FILE);
  fApplyVideoMode();
  return true;
}

bool fLoadEdition() {
  const pugi::xml_document* document = ZAN::zcAPP_REPOSITORY->fGetXml(EDITIONS_FILE);
  if (!document) {
    fNoteStartFault(EDITIONS_FILE, MISSING);
    return false;
  }
  bool loaded = false;
  bool found = false;
  for (pugi::xml_node child : document->document_element().children()) {
    // The type must match exactly, and the first match decides: a later record of the same type is
    // not tried when this one fails.
    if (child.type() != pugi::node_element || gEdition != child.attribute("type").as_string()) continue;
    found = true;
    std::string missingChild;
    loaded = gEditionConfig.fLoad(child, &missingChild);
    if (!loaded) {
      // An empty missingChild means fLoad stopped at the element's name, before looking at the
      // children.
      fNoteStartFault(EDITIONS_FILE, missingChild.empty()
                                         ? "the record of edition \"" + gEdition + "\" is not an \"edition\""
                                         : "edition \"" + gEdition + "\" has no \"" + missingChild + "\"");
    }
    break;
  }
  if (!found) fNoteStartFault(EDITIONS_FILE, "no edition \"" + gEdition + "\"");
  ZAN::zcAPP_REPOSITORY->fReleaseXml(document);
  return loaded;
}

bool fLoadUserSettings(const std::string& file) {
  const std::string folder = fGetUserFolder();
  if (folder.empty()) return false;
  const std::string path = folder + file;
  if (ZAN::posix::fPathKind(path.c_str()) == 0) return false;
  pugi::xml_document document;
  if (document.load_file(path.c_str())) {
    const pugi::xml_node root = document.document_element();
    // A file without this element turns full screen off; one without a version keeps the version
    // set before.
    gFullscreen = root.child("fullscreen").attribute("value").as_bool();
    const pugi::xml_node version = root.child("version");
    if (version) fSetSaveVersion(static_cast<uint32_t>(std::strtol(version.attribute("value").value(), nullptr, 10)));
  }
  // True even when the file did not parse: it exists, so this is not a first run, and the earlier
  // values stay.
  return true;
}

bool fSaveUserSettings() {
  const std::string folder = fGetUserFolder();
  if (folder.empty()) return false;
  if (ZAN::posix::fPathKind(folder.c_str()) == 0 && !ZAN::zcAPP_FILE_SYSTEM->fMakeFolders(folder)) return false;
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("game");
  root.append_child("fullscreen").append_attribute("value") = gFullscreen ? "true" : "false";
  // Writes the current version whatever was loaded, so the players must have been saved before
  // this runs; otherwise an old save would be labelled as a new one.
  root.append_child("version").append_attribute("value") = SAVE_VERSION_CURRENT;
  std::ostringstream text;
  document.save(text, "\t", pugi::format_default | pugi::format_write_bom, pugi::encoding_utf8);
  return fWriteReplacing(folder + USER_SETTINGS_FILE, text.str());
}

std::string fGetUserFolder() {
  const char* appData = ZAN::zcAPP_FILE_SYSTEM ? ZAN::zcAPP_FILE_SYSTEM->fGetAppDataPath() : nullptr;
  if (!appData || !*appData) return std::string();
  // With "/data", company "A" and product "B" this gives "/data/A/B/"; the closing slash lets
  // callers append a file name directly.
  return std::string(appData) + "/" + gCompany + "/" + gProduct + "/";
}

bool fCheckUserFolder() {
  if (!fGetUserFolder().empty()) return true;
  // Warned once per run; later calls just answer false.
  if (!gNoFolderWarned) {
    gNoFolderWarned = true;
    std::fprintf(stderr, "The user has no application-data folder: nothing will be saved.\n");
  }
  return false;
}

std::string fGetCompanyName() { return gCompany; }
std::string fGetProductName() { return gProduct; }
const std::string& fGetEditionName() { return gEdition; }
const std::string& fGetLanguage() { return gLanguage; }
const std::string& fGetConfiguredLanguage() { return gConfiguredLanguage; }
GG_EDITION_CONFIG& fGetEditionConfig() { return gEditionConfig; }
bool fGetFullscreen() { return gFullscreen; }
void fSetFullscreen(bool on) { gFullscreen = on; }
bool fIsFirstRun() { return gFirstRun; }
int fGetPlatformType() { return ZAN::fGetPlatform(); }
// Platforms 0 and 1 are not mobile, so platform 1 takes the system's language yet keeps the game's
// cursor.
bool fIsMobilePlatform() { return fGetPlatformType() != 0 && fGetPlatformType() != 1; }

}  // namespace game
