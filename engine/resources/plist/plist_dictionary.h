#pragma once

#include <cstdint>
#include <string>

#include "engine/resources/plist/plist_values.h"

namespace ZAN {

// A dictionary of property-list values with typed access by key. A getter
// succeeds only when the value holds exactly its type (property-list integers
// hold long long and reals double, so fGetInt and fGetFloat read only what the
// setters stored); any other type, or a missing key, throws boost::bad_any_cast.
class gPlistDictionary {
 public:
  gPlistDictionary() = default;
  explicit gPlistDictionary(const PlistDictionaryMap& entries) : entries_(entries) {}
  gPlistDictionary& operator=(const PlistDictionaryMap& entries);

  // Replaces all entries with the root dictionary of the property list; the
  // reader's exceptions pass through and leave the entries as they were.
  bool fLoadFromMemory(const void* bytes, uint32_t size);

  bool fHasKey(const char* key) const;

  bool fGetBool(const char* key) const;
  int fGetInt(const char* key) const;
  unsigned int fGetUnsigned(const char* key) const;
  float fGetFloat(const char* key) const;
  std::string fGetString(const char* key) const;
  gPlistDictionary fGetDictionary(const char* key) const;

  void fSetFloat(const char* key, float value);
  void fSetInt(const char* key, int value);
  void fSetUnsigned(const char* key, unsigned int value);
  void fSetString(const char* key, const char* value);

 private:
  template <typename T>
  const T& fGet(const char* key) const;

  PlistDictionaryMap entries_;
};

}  // namespace ZAN
