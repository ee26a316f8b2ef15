#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/app/level_progress.h"

namespace game {

class GG_PACK_LOOKUP;

// One pack of one player: its levels in play order. The levels of a pack
// carry consecutive ids; a pack may hold none, and then it has no first or
// last level and nothing to unlock.
class GG_PACK_PROGRESS {
 public:
  GG_PACK_PROGRESS() = default;
  GG_PACK_PROGRESS(const GG_PACK_PROGRESS& other);
  GG_PACK_PROGRESS& operator=(const GG_PACK_PROGRESS& other);

  // False for an empty element, one without "id", or one with a level that
  // fails; every child element is a level, its index its position.
  bool fLoadXml(const pugi::xml_node& element);
  void fSaveXml(pugi::xml_node element) const;
  bool fReadBinary(ZAN::ZC_BINARY_STREAM& stream);
  void fWriteBinary(ZAN::ZC_BINARY_STREAM& stream) const;

  int32_t fGetId() const { return id; }
  // The 16-bit sum of the levels' stars, as 8 bits.
  uint8_t fGetStars();
  bool fHasUnlockedLevel() const;
  // The share of levels with stars; 0 for a pack without levels.
  float fGetSolvedRatio() const;
  GG_LEVEL_PROGRESS* fFindLevel(int32_t levelId) const;
  GG_LEVEL_PROGRESS* fGetLevelAt(int32_t position) const;
  int32_t fGetLevelCount() const { return static_cast<int32_t>(levels.size()); }
  void fUnlockFirstLevel();
  // The first level opens once the total reaches the stars the pack's
  // description asks for, and closes again while it does not.
  void fApplyStarRule(int32_t totalStars, const GG_PACK_LOOKUP& lookup);
  bool fIsLastLevel(const GG_LEVEL_PROGRESS* level) const;

 private:
  int32_t id = -1;
  std::vector<std::unique_ptr<GG_LEVEL_PROGRESS>> levels;
  uint16_t starTotal = 0;
};

}  // namespace game
