#pragma once

#include <cstdint>

namespace game {

// The version of the data in "players.save". Files of the first version
// lack the player's highest balance; every save writes the current one.
constexpr uint32_t SAVE_VERSION_FIRST = 0x10000;
constexpr uint32_t SAVE_VERSION_CURRENT = 0x10100;

// The version the per-user settings state for "players.save"; the first
// version until they are read.
uint32_t fGetSaveVersion();
void fSetSaveVersion(uint32_t version);

// The version that the other form of the file has: a file whose stated
// version does not read cleanly may have been written under the other.
uint32_t fGetOtherSaveVersion(uint32_t version);

// The version the records read on this thread are taken as: the one a
// ZS_RECORD_VERSION in scope names, else the stated one.
uint32_t fGetRecordVersion();

// Reads the records of one pass over a file under a version of its own.
class ZS_RECORD_VERSION {
 public:
  explicit ZS_RECORD_VERSION(uint32_t version);
  ~ZS_RECORD_VERSION();
  ZS_RECORD_VERSION(const ZS_RECORD_VERSION&) = delete;
  ZS_RECORD_VERSION& operator=(const ZS_RECORD_VERSION&) = delete;

 private:
  uint32_t previous;
  bool hadPrevious;
};

}  // namespace game
