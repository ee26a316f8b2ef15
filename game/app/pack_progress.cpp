/*
 * Keeps a player's progress in one pack as an owned, ordered list of levels, loaded and saved as
 * XML or binary. The order carries meaning: the unlocking rules act on the first level, and
 * fIsLastLevel compares with the last. Pointers handed out by the lookups belong to the pack and
 * end when its levels are replaced.
 */
#include "game/app/pack_progress.h"

#include "engine/resources/binary_stream.h"
#include "game/app/pack_lookup.h"
#include "game/app/save_counts.h"

namespace game {

GG_PACK_PROGRESS::GG_PACK_PROGRESS(const GG_PACK_PROGRESS& other) { *this = other; }

GG_PACK_PROGRESS& GG_PACK_PROGRESS::operator=(const GG_PACK_PROGRESS& other) {
  // Without this test, clearing the levels below would destroy the source of the copy.
  if (this == &other) return *this;
  id = other.id;
  starTotal = other.starTotal;
  levels.clear();
  // Each level is cloned, so changes to one pack's progress do not reach the other.
  for (const auto& level : other.levels) levels.push_back(std::make_unique<GG_LEVEL_PROGRESS>(*level));
  return *this;
}

bool GG_PACK_PROGRESS::fLoadXml(const pugi::xml_node& element) {
  const pugi::xml_attribute idAttribute = element.attribute("id");
  if (element.empty() || !idAttribute) return false;
  id = idAttribute.as_int();
  int32_t position = 0;
  for (pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    // Positions count elements only; comments and text between them leave no gaps.
    auto level = std::make_unique<GG_LEVEL_PROGRESS>(position++);
    // One bad level fails the whole pack, and the levels read before it stay in the list.
    if (!level->fLoadXml(child)) return false;
    levels.push_back(std::move(level));
  }
  return true;
}

void GG_PACK_PROGRESS::fSaveXml(pugi::xml_node element) const {
  element.append_attribute("id") = id;
  for (const auto& level : levels) level->fSaveXml(element.append_child("level"));
}

bool GG_PACK_PROGRESS::fReadBinary(ZAN::ZC_BINARY_STREAM& stream) {
  stream.fReadInt(&id);
  uint32_t count = 0;
  // The count is checked before any level is created, so an impossible one is refused early.
  if (!ZAN::fReadRecordCount(stream, count, ZAN::LEVEL_RECORD_MINIMUM)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    // The position is provisional, as the level's stored index replaces it.
    auto level = std::make_unique<GG_LEVEL_PROGRESS>(static_cast<int32_t>(i));
    if (!level->fReadBinary(stream)) return false;
    levels.push_back(std::move(level));
  }
  return true;
}

void GG_PACK_PROGRESS::fWriteBinary(ZAN::ZC_BINARY_STREAM& stream) const {
  stream.fWriteInt(&id);
  const uint32_t count = static_cast<uint32_t>(levels.size());
  stream.fWriteUInt(&count);
  for (const auto& level : levels) level->fWriteBinary(stream);
}

uint8_t GG_PACK_PROGRESS::fGetStars() {
  starTotal = 0;
  for (const auto& level : levels) starTotal = static_cast<uint16_t>(starTotal + level->fGetStars());
  return static_cast<uint8_t>(starTotal);
}

bool GG_PACK_PROGRESS::fHasUnlockedLevel() const {
  for (const auto& level : levels) {
    if (level->fIsUnlocked()) return true;
  }
  return false;
}

float GG_PACK_PROGRESS::fGetSolvedRatio() const {
  // Avoids dividing by zero. Otherwise 3 levels with stars out of 4 give 0.75.
  if (levels.empty()) return 0.0f;
  int solved = 0;
  for (const auto& level : levels) solved += level->fGetStars() > 0 ? 1 : 0;
  return static_cast<float>(solved) / static_cast<float>(levels.size());
}

GG_LEVEL_PROGRESS* GG_PACK_PROGRESS::fFindLevel(int32_t levelId) const {
  for (const auto& level : levels) {
    if (level->fGetId() == levelId) return level.get();
  }
  return nullptr;
}

GG_LEVEL_PROGRESS* GG_PACK_PROGRESS::fGetLevelAt(int32_t position) const {
  if (position < 0 || position >= fGetLevelCount()) return nullptr;
  return levels[static_cast<size_t>(position)].get();
}

void GG_PACK_PROGRESS::fUnlockFirstLevel() {
  if (!levels.empty()) levels.front()->fSetLocked(false);
}

void GG_PACK_PROGRESS::fApplyStarRule(int32_t totalStars, const GG_PACK_LOOKUP& lookup) {
  int starsToPass = 0;
  if (levels.empty() || !lookup.fFindStarsToPass(id, starsToPass)) return;
  // Works both ways: with 15 stars needed, a total of 12 locks the level and 15 opens it. A pack
  // without a description keeps its lock as it is.
  levels.front()->fSetLocked(totalStars < starsToPass);
}

bool GG_PACK_PROGRESS::fIsLastLevel(const GG_LEVEL_PROGRESS* level) const {
  // Compares addresses, so the matching level of a copied pack does not count.
  return !levels.empty() && level == levels.back().get();
}

}  // namespace game
