#pragma once

#include <map>
#include <string>

namespace pugi {
class xml_document;
}

namespace ZAN {

class ZC_SOUND;

// A flat, named list of sounds described by one XML resource whose element
// "sounds" holds one element per sound with the attributes "name", "path",
// "buffcount" and "streamed". The sounds belong to the repository; the list
// only takes and gives back its references.
class ZC_SOUND_LIST {
 public:
  ZC_SOUND_LIST() = default;
  ZC_SOUND_LIST(const ZC_SOUND_LIST&) = delete;
  ZC_SOUND_LIST& operator=(const ZC_SOUND_LIST&) = delete;
  // Gives the document back; the sounds are given back only by fReleaseAll.
  ~ZC_SOUND_LIST();

  // Takes the document from the repository; false (and nothing held) when
  // it is missing or has no element "sounds".
  bool fOpen(const std::string& resourceName);
  // Takes a sound for every complete element whose name is not listed yet;
  // a sound that cannot be made is listed as null.
  void fLoadSounds();
  ZC_SOUND* fGet(const std::string& name) const;
  bool fContains(const std::string& name) const;
  // Gives every sound back and forgets them, so fLoadSounds takes them anew.
  void fReleaseAll();

 private:
  void fReleaseDocument();

  std::map<std::string, ZC_SOUND*> sounds;  // byte-wise name order
  std::string resourceName;
  pugi::xml_document* document = nullptr;
};

}  // namespace ZAN
