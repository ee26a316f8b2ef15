#pragma once

#include <map>
#include <string>
#include <vector>

namespace ZAN {

struct ZS_RESOURCE;

// One mounted data folder or zip archive: its path, its password and its
// entries by name (byte-wise order). The group owns its entries.
struct ZS_RESOURCE_GROUP {
  std::string path;      // as given at mount, relative to the resources folder; the group's identity
  std::string password;  // as given at mount (may be empty)
  std::map<std::string, ZS_RESOURCE*> entries;
  bool removeMark = false;

  ZS_RESOURCE_GROUP(const std::string& path, const std::string& password);
  // Deletes the entry records; loaded objects are not given back.
  ~ZS_RESOURCE_GROUP();
  ZS_RESOURCE_GROUP(const ZS_RESOURCE_GROUP&) = delete;
  ZS_RESOURCE_GROUP& operator=(const ZS_RESOURCE_GROUP&) = delete;

  int fGetCount() const { return static_cast<int>(entries.size()); }
  ZS_RESOURCE* fFind(const std::string& name) const;
  // The first entry in name order whose data is the object (null for null).
  ZS_RESOURCE* fFindByObject(const void* object) const;
  // Puts the entry under its name. An entry it displaces is deleted when it
  // holds nothing; one that holds an object stays reachable by that object
  // until a collect finds it unreferenced.
  void fSet(ZS_RESOURCE* entry);
  // fUnload on every entry in name order; the number that returned true.
  int fUnloadAll();
  // Unloads and deletes the displaced entries nobody holds any more.
  void fCollectDisplaced();
  // Deletes every entry record; nothing is unloaded first.
  void fDeleteEntries();
  // Marks the group and its entries in name order, stopping at the first one
  // that holds an object; when none does, deletes every entry. True when the
  // group is empty now.
  bool fMarkForRemoval();

 private:
  std::vector<ZS_RESOURCE*> displaced;
};

}  // namespace ZAN
