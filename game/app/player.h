#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace ZAN {

class ZC_BINARY_STREAM;

// The profile base: the player's name, volumes, tutorial flag, cursor choice
// and item counts. The game's profile derives from it; each override of the
// four file operations runs this part first.
class gPlayer {
 public:
  gPlayer() = default;
  explicit gPlayer(const std::wstring& name);
  gPlayer(const gPlayer& other) = default;
  gPlayer& operator=(const gPlayer& other) = default;
  // The defaults, then the element's reading.
  explicit gPlayer(const pugi::xml_node& element);
  virtual ~gPlayer() = default;

  // Every attribute is read whether present or not: a missing name is
  // empty, a missing number 0.0, a missing boolean false.
  virtual bool fLoadXml(const pugi::xml_node& element);
  virtual void fSaveXml(pugi::xml_node element) const;
  // False when the record was cut short or states a count that the bytes
  // left cannot hold; the player is then not whole.
  virtual bool fReadBinary(ZC_BINARY_STREAM& stream);
  virtual void fWriteBinary(ZC_BINARY_STREAM& stream) const;

  const std::wstring& fGetName() const { return name; }
  std::string fGetNameUtf8() const;
  void fSetName(const std::wstring& text) { name = text; }

  bool fHasPassedTutorial() const { return passedTutorial; }
  void fSetPassedTutorial(bool passed) { passedTutorial = passed; }
  float fGetSoundVolume() const { return soundVolume; }
  void fSetSoundVolume(float volume) { soundVolume = volume; }
  float fGetMusicVolume() const { return musicVolume; }
  void fSetMusicVolume(float volume) { musicVolume = volume; }
  bool fGetGameCursor() const { return gameCursor; }
  void fSetGameCursor(bool own) { gameCursor = own; }

  // 0 for a key that is not stored.
  int32_t fGetItemCount(const std::string& key) const;
  // A negative count is ignored.
  void fSetItemCount(const std::string& key, int32_t count);

 private:
  // Keys compare bytewise, so the items are saved in ascending byte order.
  std::map<std::string, int32_t> items;
  bool passedTutorial = false;
  float soundVolume = 50.0f;
  float musicVolume = 50.0f;
  bool gameCursor = true;
  std::wstring name;
};

}  // namespace ZAN
