#include "engine/resources/language_folders.h"

#include "engine/SERVICE/game.h"
#include "engine/resources/file_system.h"
#include "engine/resources/repository.h"

namespace ZAN {

ZC_LANGUAGE_FOLDERS::ZC_LANGUAGE_FOLDERS(const std::string& language, const std::string& basePath,
                                         const std::string& password) {
  fConfigure(language, basePath, password);
}

ZC_LANGUAGE_FOLDERS::~ZC_LANGUAGE_FOLDERS() {
  fUnload();
  if (strings && zcAPP_REPOSITORY) zcAPP_REPOSITORY->fReleaseXml(strings);
}

void ZC_LANGUAGE_FOLDERS::fConfigure(const std::string& language, const std::string& base,
                                     const std::string& archivePassword) {
  fUnload();
  basePath = base;
  password = archivePassword;
  // Only the mobile platforms take the system's language as the default; on
  // the desktop both choices are the configured language.
  fallbackLanguage = defaultLanguage = language;
}

bool ZC_LANGUAGE_FOLDERS::fMountLanguage(const std::string& language) {
  const std::string path = fMakePath(language);
  ZC_FILE_SYSTEM* files = ZC_FILE_SYSTEM::fGetFileSystem();
  if (!zcAPP_REPOSITORY || files->fGetPathKind(files->fGetResourcesPath() + path) == 0) return false;
  zcAPP_REPOSITORY->fMount(path.c_str(), password.c_str());
  currentLanguage = language;
  return true;
}

bool ZC_LANGUAGE_FOLDERS::fMountFirstAvailable(const std::string& language) {
  return fMountLanguage(language) || fMountLanguage(defaultLanguage) || fMountLanguage(fallbackLanguage);
}

void ZC_LANGUAGE_FOLDERS::fUnload() {
  if (currentLanguage.empty() || !zcAPP_REPOSITORY) return;
  if (strings) zcAPP_REPOSITORY->fReleaseXml(strings);
  zcAPP_REPOSITORY->fCollect();
  zcAPP_REPOSITORY->fUnmount(fMakePath(currentLanguage).c_str());
  currentLanguage.clear();
  strings = nullptr;
}

pugi::xml_document* ZC_LANGUAGE_FOLDERS::fGetStrings(const std::string& language) {
  const std::string& wanted = language.empty() ? defaultLanguage : language;
  if (currentLanguage != wanted) {
    fUnload();
    fMountFirstAvailable(wanted);
  }
  // A bare name: the loose files and every group are searched in order, so
  // the first "strings.xml" found wins, not necessarily the language's.
  if (!strings && zcAPP_REPOSITORY) strings = zcAPP_REPOSITORY->fGetXml("strings.xml");
  return strings;
}

}  // namespace ZAN
