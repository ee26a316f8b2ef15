#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace ZAN {
class ZC_BINARY_STREAM;
}

namespace game {

// One level of one player: whether it can be played, its best result and
// its shortest winning time.
class GG_LEVEL_PROGRESS {
 public:
  explicit GG_LEVEL_PROGRESS(int32_t position) : index(position) {}

  // False for an empty element or one without "id"; "stars" and
  // "best_time" go through the raising rules.
  bool fLoadXml(const pugi::xml_node& element);
  void fSaveXml(pugi::xml_node element) const;
  // The stored index replaces the position given at creation.
  bool fReadBinary(ZAN::ZC_BINARY_STREAM& stream);
  void fWriteBinary(ZAN::ZC_BINARY_STREAM& stream) const;

  int32_t fGetIndex() const { return index; }
  int32_t fGetId() const { return id; }
  int32_t fGetStars() const { return stars; }
  float fGetBestTime() const { return bestTime; }
  std::string fGetFile() const { return file; }
  bool fIsUnlocked() const { return !lock; }

  // Never lowers the stars.
  void fRaiseStars(int32_t value);
  // A best time of 0 means none yet, so the first time always counts.
  void fUpdateBestTime(float seconds);
  void fSetLocked(bool locked) { lock = locked; }

 private:
  int32_t index;
  bool lock = true;
  int32_t id = -1;
  int32_t stars = 0;
  float bestTime = 0.0f;
  std::string file;
};

}  // namespace game
