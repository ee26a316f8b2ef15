/*
 * Decides which version save records are read as: a stated version shared by the whole process,
 * which a scoped object can override for its own thread.
 */
#include "game/app/save_version.h"

#include <atomic>

namespace game {

namespace {

std::atomic<uint32_t> gStatedVersion{SAVE_VERSION_FIRST};
// Kept per thread, so a pass that overrides the version here does not change how another thread
// reads.
thread_local bool gHasRecordVersion = false;
thread_local uint32_t gRecordVersion = SAVE_VERSION_FIRST;

}  // namespace

uint32_t fGetSaveVersion() { return gStatedVersion; }
void fSetSaveVersion(uint32_t version) { gStatedVersion = version; }

uint32_t fGetOtherSaveVersion(uint32_t version) {
  // Any version but the first maps to the first, so 0x10100 gives 0x10000.
  return version == SAVE_VERSION_FIRST ? SAVE_VERSION_CURRENT : SAVE_VERSION_FIRST;
}

uint32_t fGetRecordVersion() { return gHasRecordVersion ? gRecordVersion : fGetSaveVersion(); }

ZS_RECORD_VERSION::ZS_RECORD_VERSION(uint32_t version) : previous(gRecordVersion), hadPrevious(gHasRecordVersion) {
  gRecordVersion = version;
  gHasRecordVersion = true;
}

ZS_RECORD_VERSION::~ZS_RECORD_VERSION() {
  // Putting back both values lets scopes nest: when an inner one ends, the outer version applies
  // again.
  gRecordVersion = previous;
  gHasRecordVersion = hadPrevious;
}

}  // namespace game
