#pragma once

#include <string>

namespace pugi {
class xml_document;
}

namespace ZAN {

// Localised data kept in one folder or zip archive per language under a
// common base path: mounts the wanted language's group in the application's
// repository, falling back to the default and then the fallback language,
// and hands out its "strings.xml".
class ZC_LANGUAGE_FOLDERS {
 public:
  ZC_LANGUAGE_FOLDERS() = default;
  ZC_LANGUAGE_FOLDERS(const std::string& language, const std::string& basePath, const std::string& password);
  // Unloads, then gives back strings found outside any language group.
  ~ZC_LANGUAGE_FOLDERS();
  ZC_LANGUAGE_FOLDERS(const ZC_LANGUAGE_FOLDERS&) = delete;
  ZC_LANGUAGE_FOLDERS& operator=(const ZC_LANGUAGE_FOLDERS&) = delete;

  // Unloads, then takes the language as both the default and the fallback.
  void fConfigure(const std::string& language, const std::string& basePath, const std::string& password);
  std::string fMakePath(const std::string& language) const { return basePath + language; }
  // Mounts the language's group when something exists at its path.
  bool fMountLanguage(const std::string& language);
  // The language, else the default, else the fallback: true at the first mount.
  bool fMountFirstAvailable(const std::string& language);
  // With a language mounted: gives back its strings, collects and unmounts it.
  void fUnload();
  // The strings of the language (empty: the default), mounting it first when
  // another one is current; null when no "strings.xml" is found.
  pugi::xml_document* fGetStrings(const std::string& language);

  const std::string& fGetCurrentLanguage() const { return currentLanguage; }

 private:
  std::string defaultLanguage;
  std::string fallbackLanguage;
  std::string currentLanguage;
  std::string basePath;
  std::string password;
  pugi::xml_document* strings = nullptr;
};

}  // namespace ZAN
