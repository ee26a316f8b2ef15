/*
 * Keeps property-list values in a string-keyed map and hands them out by exact type. The getters
 * share one lookup template, while the setters write straight into the map, so the type a setter
 * stores decides which getter can read the value back.
 */
#include "engine/resources/plist/plist_dictionary.h"

#include "engine/resources/plist/plist.h"

namespace ZAN {

gPlistDictionary& gPlistDictionary::operator=(const PlistDictionaryMap& entries) {
  entries_ = entries;
  return *this;
}

bool gPlistDictionary::fLoadFromMemory(const void* bytes, uint32_t size) {
  Plist::readProperties(bytes, size, entries_);
  return true;
}

bool gPlistDictionary::fHasKey(const char* key) const { return entries_.count(key) != 0; }

template <typename T>
const T& gPlistDictionary::fGet(const char* key) const {
  const auto found = entries_.find(key);
  // A missing key throws the same exception as a wrong type; fHasKey beforehand tells the two
  // apart.
  if (found == entries_.end()) throw boost::bad_any_cast();
  return boost::any_cast<const T&>(found->second);
}

bool gPlistDictionary::fGetBool(const char* key) const { return fGet<bool>(key); }
int gPlistDictionary::fGetInt(const char* key) const { return fGet<int>(key); }
unsigned int gPlistDictionary::fGetUnsigned(const char* key) const { return fGet<unsigned int>(key); }
float gPlistDictionary::fGetFloat(const char* key) const { return fGet<float>(key); }
std::string gPlistDictionary::fGetString(const char* key) const { return fGet<std::string>(key); }
gPlistDictionary gPlistDictionary::fGetDictionary(const char* key) const {
  return gPlistDictionary(fGet<PlistDictionaryMap>(key));
}

void gPlistDictionary::fSetFloat(const char* key, float value) { entries_[key] = value; }
void gPlistDictionary::fSetInt(const char* key, int value) { entries_[key] = value; }
void gPlistDictionary::fSetUnsigned(const char* key, unsigned int value) { entries_[key] = value; }
// The text is wrapped in std::string because a bare const char* would be stored as a pointer,
// which fGetString could not read back.
void gPlistDictionary::fSetString(const char* key, const char* value) { entries_[key] = std::string(value); }

}  // namespace ZAN
