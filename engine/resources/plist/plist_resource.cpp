/*
 * Fetches a property list from the repository by name and decodes it into root, then optionally
 * picks a nested dictionary out of it. The raw bytes are referenced only while the parse runs.
 */
#include "engine/resources/plist/plist_resource.h"

#include "engine/SERVICE/game.h"
#include "engine/resources/repository.h"
#include "engine/resources/resource.h"

namespace ZAN {

namespace {

// Gives the bytes back to the repository however the parse ends.
class ZT_BYTES_HOLD {
 public:
  explicit ZT_BYTES_HOLD(const char* name) : name_(name) {}
  ~ZT_BYTES_HOLD() { zcAPP_REPOSITORY->fReleaseBytes(name_); }
  ZT_BYTES_HOLD(const ZT_BYTES_HOLD&) = delete;
  ZT_BYTES_HOLD& operator=(const ZT_BYTES_HOLD&) = delete;

 private:
  const char* name_;
};

}  // namespace

bool gPlistResource::fLoad(const char* name, const char* key) {
  const char* bytes = zcAPP_REPOSITORY->fGetBytes(name);
  if (!bytes) return false;
  {
    // Created only after fGetBytes succeeded, because a failed call adds no reference for the
    // destructor to drop.
    const ZT_BYTES_HOLD hold(name);
    const ZS_RESOURCE* entry = zcAPP_REPOSITORY->fFindEntry(name);
    root.fLoadFromMemory(bytes, static_cast<uint32_t>(entry ? entry->size : 0));
  }
  return key ? fSelect(key) : true;
}

bool gPlistResource::fSelect(const char* key) {
  if (!root.fHasKey(key)) return false;
  selected = root.fGetDictionary(key);
  return true;
}

}  // namespace ZAN
