/*
 * Keeps resource records in two places: a map by name, and a side list of loaded records whose
 * name a newer one has taken. fSet moves records to that list, fFindByObject searches both, and
 * fCollectDisplaced shrinks it as objects are let go. A lookup by name sees only the map.
 */
#include "engine/resources/resource_group.h"

#include <algorithm>

#include "engine/resources/resource.h"

namespace ZAN {

ZS_RESOURCE_GROUP::ZS_RESOURCE_GROUP(const std::string& path, const std::string& password)
    : path(path), password(password) {}

ZS_RESOURCE_GROUP::~ZS_RESOURCE_GROUP() { fDeleteEntries(); }

ZS_RESOURCE* ZS_RESOURCE_GROUP::fFind(const std::string& name) const {
  const auto it = entries.find(name);
  return it == entries.end() ? nullptr : it->second;
}

ZS_RESOURCE* ZS_RESOURCE_GROUP::fFindByObject(const void* object) const {
  if (!object) return nullptr;
  for (const auto& [name, entry] : entries) {
    if (entry->data == object) return entry;
  }
  for (ZS_RESOURCE* entry : displaced) {
    if (entry->data == object) return entry;
  }
  return nullptr;
}

void ZS_RESOURCE_GROUP::fSet(ZS_RESOURCE* entry) {
  ZS_RESOURCE*& slot = entries[entry->name];
  // Setting the same record again must not delete it, so the old one goes only when it differs
  // from the new.
  if (slot && slot != entry) {
    if (slot->loaded)
      displaced.push_back(slot);
    else
      delete slot;
  }
  slot = entry;
}

int ZS_RESOURCE_GROUP::fUnloadAll() {
  int unloaded = 0;
  for (const auto& [name, entry] : entries) {
    if (entry->fUnload()) ++unloaded;
  }
  fCollectDisplaced();
  return unloaded;
}

void ZS_RESOURCE_GROUP::fCollectDisplaced() {
  std::erase_if(displaced, [](ZS_RESOURCE* entry) {
    if (!entry->fUnload()) return false;
    delete entry;
    return true;
  });
}

void ZS_RESOURCE_GROUP::fDeleteEntries() {
  for (const auto& [name, entry] : entries) delete entry;
  entries.clear();
  for (ZS_RESOURCE* entry : displaced) delete entry;
  displaced.clear();
}

// A false return leaves the group mark set and the entries before the blocking one marked.
// Displaced records block removal too, since deleting them would lose objects still held.
bool ZS_RESOURCE_GROUP::fMarkForRemoval() {
  removeMark = true;
  for (const auto& [name, entry] : entries) {
    if (!entry->fMarkForRemoval()) return false;
  }
  if (!displaced.empty()) return false;
  fDeleteEntries();
  return entries.empty();
}

}  // namespace ZAN
