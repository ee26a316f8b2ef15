/*
 * Adds pack progress, statistics and hearts to the base profile, and copies, loads and saves them
 * together. The binary form has no names, so fReadBinary and fWriteBinary must keep the same
 * order: base, hearts, statistics, packs. The player owns its pack records, and pointers from
 * fFindPack and fFindLevel die when the player is assigned to or read again from binary. Unlocking
 * after a win finds the next level or pack by adding one to an id.
 */
#include "game/app/game_player.h"

#include <limits>

#include "engine/resources/binary_stream.h"
#include "game/app/save_counts.h"

namespace game {

GG_PLAYER::GG_PLAYER(const std::wstring& name) : gPlayer(name) {}

GG_PLAYER::GG_PLAYER(const pugi::xml_node& element) { GG_PLAYER::fLoadXml(element); }

// The hearts are bound to this player and not to the source, and each pack is cloned, so the two
// players share no progress.
GG_PLAYER::GG_PLAYER(const GG_PLAYER& other) : gPlayer(other), hearts(other.hearts, this) {
  statistics = other.statistics;
  for (const auto& pack : other.packs) packs.push_back(std::make_unique<GG_PACK_PROGRESS>(*pack));
}

GG_PLAYER& GG_PLAYER::operator=(const GG_PLAYER& other) {
  // Needed for more than speed: on self-assignment packs.clear() would destroy the very records
  // about to be copied.
  if (this == &other) return *this;
  gPlayer::operator=(other);
  packs.clear();
  for (const auto& pack : other.packs) packs.push_back(std::make_unique<GG_PACK_PROGRESS>(*pack));
  statistics = other.statistics;
  hearts = other.hearts;
  return *this;
}

bool GG_PLAYER::fLoadXml(const pugi::xml_node& element) {
  gPlayer::fLoadXml(element);
  for (pugi::xml_node child : element.child("packs").children()) {
    // Comments and loose text between the elements are nodes too, and are skipped.
    if (child.type() != pugi::node_element) continue;
    auto pack = std::make_unique<GG_PACK_PROGRESS>();
    if (pack->fLoadXml(child)) packs.push_back(std::move(pack));
  }
  // The element name must match the one fSaveXml writes, letter for letter, or saved statistics
  // are not found.
  if (const pugi::xml_node node = element.child("statisctic")) statistics.fLoadXml(node);
  if (const pugi::xml_node node = element.child("health")) hearts.fLoadXml(node);
  return true;
}

void GG_PLAYER::fSaveXml(pugi::xml_node element) const {
  gPlayer::fSaveXml(element);
  pugi::xml_node list = element.append_child("packs");
  for (const auto& pack : packs) pack->fSaveXml(list.append_child("pack"));
  statistics.fSaveXml(element.append_child("statisctic"));
  hearts.fSaveXml(element.append_child("health"));
}

bool GG_PLAYER::fReadBinary(ZAN::ZC_BINARY_STREAM& stream) {
  if (!gPlayer::fReadBinary(stream) || !hearts.fReadBinary(stream)) return false;
  // The layout depends on the file's version. No result is tested here; a read error shows in the
  // stream's state, checked at the end.
  statistics.fReadBinary(stream, fGetRecordVersion());
  uint32_t count = 0;
  if (!ZAN::fReadRecordCount(stream, count, ZAN::PACK_RECORD_MINIMUM)) return false;
  // The old packs go once the count has been read. If a later pack fails, those read so far stay,
  // so after false the player must not be taken as complete.
  packs.clear();
  for (uint32_t i = 0; i < count; ++i) {
    auto pack = std::make_unique<GG_PACK_PROGRESS>();
    if (!pack->fReadBinary(stream)) return false;
    packs.push_back(std::move(pack));
  }
  return !stream.fHasFailed();
}

void GG_PLAYER::fWriteBinary(ZAN::ZC_BINARY_STREAM& stream) const {
  gPlayer::fWriteBinary(stream);
  hearts.fWriteBinary(stream);
  statistics.fWriteBinary(stream);
  const uint32_t count = static_cast<uint32_t>(packs.size());
  stream.fWriteUInt(&count);
  for (const auto& pack : packs) pack->fWriteBinary(stream);
}

GG_PACK_PROGRESS* GG_PLAYER::fFindPack(int32_t packId) const {
  // Searches in order and returns the first match, so of two packs with one id the later is never
  // found.
  for (const auto& pack : packs) {
    if (pack->fGetId() == packId) return pack.get();
  }
  return nullptr;
}

bool GG_PLAYER::fHasUnlockedLevel(int32_t packId) const {
  const GG_PACK_PROGRESS* pack = fFindPack(packId);
  return pack && pack->fHasUnlockedLevel();
}

int32_t GG_PLAYER::fGetTotalStars() const {
  int32_t total = 0;
  for (const auto& pack : packs) total += pack->fGetStars();
  return total;
}

GG_LEVEL_PROGRESS* GG_PLAYER::fFindLevel(int32_t packId, int32_t levelId) const {
  const GG_PACK_PROGRESS* pack = fFindPack(packId);
  return pack ? pack->fFindLevel(levelId) : nullptr;
}

int32_t GG_PLAYER::fCountThreeStarLevels() const {
  int32_t count = 0;
  for (const auto& pack : packs) {
    for (int32_t i = 0; i < pack->fGetLevelCount(); ++i) count += pack->fGetLevelAt(i)->fGetStars() == 3 ? 1 : 0;
  }
  return count;
}

void GG_PLAYER::fUnlockAfterWin(GG_PACK_PROGRESS& pack, const GG_LEVEL_PROGRESS& level, bool packLogicStars,
                                const GG_PACK_LOOKUP& lookup) {
  // At this largest id, adding one would overflow, so no next level or pack is looked for.
  constexpr int32_t LAST_ID = std::numeric_limits<int32_t>::max();
  const bool last = pack.fIsLastLevel(&level);
  if (!last && level.fGetId() != LAST_ID) {
    if (GG_LEVEL_PROGRESS* next = pack.fFindLevel(level.fGetId() + 1)) next->fSetLocked(false);
  }
  if (packLogicStars) {
    // Summed once from the stored records, so the stars of the win must be recorded before this
    // call to count.
    const int32_t totalStars = fGetTotalStars();
    // Walks the ids upward until one is missing: after pack 2 it tries 3, 4 and so on, and a
    // player without pack 5 gets no rule applied to pack 6.
    for (int32_t id = pack.fGetId(); id != LAST_ID;) {
      GG_PACK_PROGRESS* later = fFindPack(++id);
      if (!later) break;
      later->fApplyStarRule(totalStars, lookup);
    }
  } else if (last && pack.fGetId() != LAST_ID) {
    if (GG_PACK_PROGRESS* next = fFindPack(pack.fGetId() + 1)) next->fUnlockFirstLevel();
  }
}

}  // namespace game
