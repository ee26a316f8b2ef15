#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/app/hearts.h"
#include "game/app/pack_progress.h"
#include "game/app/player.h"
#include "game/app/save_version.h"
#include "game/app/statistics.h"

namespace game {

class GG_PACK_LOOKUP;

// The game's profile: the profile base with the player's progress through
// every pack and level, the statistics with the currency, and the hearts.
// Copies are deep, and a copy's hearts read the copy's maximum.
class GG_PLAYER : public ZAN::gPlayer {
 public:
  // A record with an empty name, no items, no pending times and no packs;
  // 4 bytes fewer in files of the first version.
  static constexpr uint32_t fGetMinimumRecordSize(uint32_t version) {
    return version == SAVE_VERSION_FIRST ? 83 : 87;
  }

  GG_PLAYER() = default;
  explicit GG_PLAYER(const std::wstring& name);
  explicit GG_PLAYER(const pugi::xml_node& element);
  GG_PLAYER(const GG_PLAYER& other);
  GG_PLAYER& operator=(const GG_PLAYER& other);

  // Packs are read from every child of "packs"; a pack that fails is left
  // out. Missing "statisctic" or "health" leave those records as they are.
  bool fLoadXml(const pugi::xml_node& element) override;
  void fSaveXml(pugi::xml_node element) const override;
  // Reads the statistics under the version of the records being read.
  bool fReadBinary(ZAN::ZC_BINARY_STREAM& stream) override;
  void fWriteBinary(ZAN::ZC_BINARY_STREAM& stream) const override;

  GG_PACK_PROGRESS* fFindPack(int32_t packId) const;
  bool fHasUnlockedLevel(int32_t packId) const;
  int32_t fGetTotalStars() const;
  GG_LEVEL_PROGRESS* fFindLevel(int32_t packId, int32_t levelId) const;
  int32_t fCountThreeStarLevels() const;
  GG_STATISTICS& fGetStatistics() { return statistics; }
  const GG_STATISTICS& fGetStatistics() const { return statistics; }
  GG_HEARTS& fGetHearts() { return hearts; }
  const GG_HEARTS& fGetHearts() const { return hearts; }

  // What a won level opens: the level after it; then, when packs open by
  // stars, the star rule on every later pack, else after a pack's last
  // level the first level of the next pack.
  void fUnlockAfterWin(GG_PACK_PROGRESS& pack, const GG_LEVEL_PROGRESS& level, bool packLogicStars,
                       const GG_PACK_LOOKUP& lookup);

  // Per frame, for the current player.
  void fUpdate() { hearts.fTick(); }

 private:
  std::vector<std::unique_ptr<GG_PACK_PROGRESS>> packs;
  GG_STATISTICS statistics;
  GG_HEARTS hearts{this};
};

}  // namespace game
