/*
 * Maps asset names to entry records and manages the objects loaded into them. Mounting only lists
 * names; the first getter call reads the file, turns it into the requested kind and stores it in
 * the entry, and later calls share that object. Getters raise the entry's reference count,
 * releases lower it, and a collect does the actual unloading. The lock is recursive because the
 * operations call one another while already holding it.
 */
#include "engine/resources/repository.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/SERVICE/last_error.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/platform/posix/memory.h"
#include "engine/resources/asset_maker.h"
#include "engine/resources/file_system.h"
#include "engine/resources/lookup_log.h"
#include "engine/resources/resource.h"

namespace ZAN {

namespace {
using ZT_GUARD = std::lock_guard<std::recursive_mutex>;

ZC_FILE_SYSTEM& fFiles() { return *ZC_FILE_SYSTEM::fGetFileSystem(); }

// The entry holds the object now, ready to be handed out.
template <typename T>
T* fStore(ZS_RESOURCE& entry, T* object, int32_t kind) {
  entry.data = object;
  entry.kind = kind;
  entry.loaded = 1;
  fRecordRead(entry.container, entry.name);
  return object;
}
}  // namespace

ZC_REPOSITORY::ZC_REPOSITORY() : main("", "") {}

ZC_REPOSITORY::~ZC_REPOSITORY() {
  for (ZS_RESOURCE_GROUP* group : groups) delete group;
}

int ZC_REPOSITORY::fMount(const char* path, const char* password) {
  if (!path) return RC_FAIL;
  ZT_GUARD guard(lock);
  if (!*path) return fBuildMain() ? 1 : 0;
  return fMountGroup(path, password ? password : "");
}

bool ZC_REPOSITORY::fBuildMain() {
  ZT_GUARD guard(lock);
  std::vector<std::string> names;
  fFiles().fListFolder(fFiles().fGetResourcesPath(), names, false, "*");
  if (names.empty()) {
    fSetLastError("Main repository is empty");
    return false;
  }
  // Walked backwards for the same reason as in fMountGroup: the first listing of a repeated name
  // wins.
  for (auto name = names.rbegin(); name != names.rend(); ++name) main.fSet(fCreateResource(*name));
  return true;
}

int ZC_REPOSITORY::fMountGroup(const std::string& path, const std::string& password) {
  ZT_GUARD guard(lock);
  const std::string full = fFiles().fGetResourcesPath() + path;
  std::vector<std::string> names;
  std::vector<ZS_ARCHIVE_POSITION> positions;
  switch (fFiles().fGetPathKind(full)) {
    case 1:
      fFiles().fListArchive(full, password, names, &positions);
      break;
    case 2:
      fFiles().fListFolder(full, names, false, "*");
      break;
    default:
      return RC_FAIL;
  }
  if (names.empty()) return RC_FAIL;
  ZS_RESOURCE_GROUP* group = fFindGroup(path);
  // Only the number of entries is compared, not their names. With a different number the existing
  // group is filled again in place, so it keeps its position in the search order.
  if (group && group->fGetCount() == static_cast<int>(names.size())) return RC_SKIPPED;
  if (!group) groups.push_back(group = new ZS_RESOURCE_GROUP(path, password));
  // Last to first, so that a name listed twice keeps its first listing.
  for (size_t i = names.size(); i-- > 0;) {
    ZS_RESOURCE* entry = fCreateResource(names[i]);
    entry->container = path;
    entry->password = password;
    // Only an archive listing fills positions; for a folder it stays empty and the entry keeps its
    // default, unknown position.
    if (i < positions.size()) entry->archivePosition = positions[i];
    group->fSet(entry);
  }
  return RC_OK;
}

bool ZC_REPOSITORY::fUnmount(const char* path) {
  if (!path) return true;
  ZT_GUARD guard(lock);
  if (!*path) return fMarkAllForRemoval();
  fRemoveGroup(path);
  return true;
}

bool ZC_REPOSITORY::fMarkAllForRemoval() {
  ZT_GUARD guard(lock);
  for (const auto& [name, entry] : main.entries) entry->fMarkForRemoval();
  // True only when there was nothing to mark; the marked entries stay in the map until
  // fCollectMain deletes them.
  return main.entries.empty();
}

void ZC_REPOSITORY::fRemoveGroup(const std::string& path) {
  ZT_GUARD guard(lock);
  ZS_RESOURCE_GROUP* group = fFindGroup(path);
  // A loaded entry blocks the removal even when nobody references it, so a collect has to unload
  // it first and the unmount must then be asked for again.
  if (!group || !group->fMarkForRemoval()) return;
  std::erase(groups, group);
  delete group;
}

ZS_RESOURCE_GROUP* ZC_REPOSITORY::fFindGroup(const std::string& path) {
  ZT_GUARD guard(lock);
  const auto it = std::find_if(groups.begin(), groups.end(), [&](ZS_RESOURCE_GROUP* g) { return g->path == path; });
  return it == groups.end() ? nullptr : *it;
}

ZS_RESOURCE* ZC_REPOSITORY::fFindEntry(const std::string& name) {
  ZT_GUARD guard(lock);
  // One blank splits the name: "pack.zip a.png" looks for a.png in the group pack.zip and nowhere
  // else. A name with two or more blanks finds nothing. If no group has the first part as its
  // path, the whole name, blank included, is tried as a bare entry name.
  const size_t blank = name.find(' ');
  if (blank == std::string::npos) return fFindEntryAnywhere(name);
  if (name.find(' ', blank + 1) != std::string::npos) return nullptr;
  if (const ZS_RESOURCE_GROUP* group = fFindGroup(name.substr(0, blank))) {
    const std::string entryName = name.substr(blank + 1);
    return entryName.empty() ? nullptr : group->fFind(entryName);
  }
  return fFindEntryAnywhere(name);
}

ZS_RESOURCE* ZC_REPOSITORY::fFindEntryAnywhere(const std::string& name) {
  ZT_GUARD guard(lock);
  if (ZS_RESOURCE* entry = main.fFind(name)) return entry;
  for (const ZS_RESOURCE_GROUP* group : groups) {
    if (ZS_RESOURCE* entry = group->fFind(name)) return entry;
  }
  return nullptr;
}

ZS_RESOURCE* ZC_REPOSITORY::fFindEntryByObject(const void* object) {
  // Unloaded entries have null data, so a null object must not reach the search, where it could
  // match one of them.
  if (!object) return nullptr;
  ZT_GUARD guard(lock);
  if (ZS_RESOURCE* entry = main.fFindByObject(object)) return entry;
  for (const ZS_RESOURCE_GROUP* group : groups) {
    if (ZS_RESOURCE* entry = group->fFindByObject(object)) return entry;
  }
  return nullptr;
}

int ZC_REPOSITORY::fGetGroupCount() {
  ZT_GUARD guard(lock);
  return static_cast<int>(groups.size());
}

ZS_RESOURCE* ZC_REPOSITORY::fFindEntryOfKind(const std::string& name, int kind) {
  ZS_RESOURCE* entry = fFindEntry(name);
  // An entry not yet loaded passes for any kind, since its first loader decides what it becomes.
  // Once fGetBytes has loaded it as RK_DATA, fGetXml gets null for it until a collect unloads it.
  return entry && entry->loaded && entry->kind != kind ? nullptr : entry;
}

pugi::xml_document* ZC_REPOSITORY::fGetXml(const std::string& name) {
  ZT_GUARD guard(lock);
  ZS_RESOURCE* entry = fFindEntryOfKind(name, RK_XML);
  if (!entry || (!entry->loaded && !fLoadXml(*entry))) {
    // A kind mismatch also arrives here as a null entry, so it is recorded as FILE, like an
    // unknown name; BAD_FILE means the entry was found but could not be loaded.
    fRecordMiss(entry ? ZE_MISS::BAD_FILE : ZE_MISS::FILE, name);
    return nullptr;
  }
  ++entry->references;
  return static_cast<pugi::xml_document*>(entry->data);
}

ZS_TEXTURE* ZC_REPOSITORY::fGetTexture(const std::string& name) {
  ZT_GUARD guard(lock);
  ZS_RESOURCE* entry = fFindEntry(name);
  ZS_TEXTURE* texture = fAcquireTexture(entry);
  fNoteTextureMiss(name, entry, texture);
  return texture;
}

// The entry is returned even when its texture could not be had; in that case no reference was
// added. Null means that the name was not found.
ZS_RESOURCE* ZC_REPOSITORY::fGetTextureEntry(const std::string& name) {
  ZT_GUARD guard(lock);
  ZS_RESOURCE* entry = fFindEntry(name);
  fNoteTextureMiss(name, entry, fAcquireTexture(entry));
  return entry;
}

void ZC_REPOSITORY::fNoteTextureMiss(const std::string& name, const ZS_RESOURCE* entry,
                                     const ZS_TEXTURE* texture) const {
  // An empty name asks for no image at all.
  if (name.empty() || !fIsRecordingMisses() || texture != fDefaultTexture()) return;
  fRecordMiss(entry ? ZE_MISS::BAD_IMAGE : ZE_MISS::IMAGE, name);
}

// The buffer count and the streaming choice matter only for the call that loads the sound; later
// callers share the existing object whatever they pass.
ZC_SOUND* ZC_REPOSITORY::fGetSound(const std::string& name, int bufferCount, bool streamed) {
  ZT_GUARD guard(lock);
  ZS_RESOURCE* entry = fFindEntryOfKind(name, RK_SOUND);
  if (!entry || (!entry->loaded && !fLoadSound(*entry, bufferCount, streamed))) {
    fRecordMiss(entry ? ZE_MISS::BAD_FILE : ZE_MISS::FILE, name);
    return nullptr;
  }
  ++entry->references;
  return static_cast<ZC_SOUND*>(entry->data);
}

char* ZC_REPOSITORY::fGetBytes(const std::string& name) {
  ZT_GUARD guard(lock);
  ZS_RESOURCE* entry = fFindEntryOfKind(name, RK_DATA);
  if (!entry || (!entry->loaded && !fLoadBytes(*entry))) {
    fRecordMiss(entry ? ZE_MISS::BAD_FILE : ZE_MISS::FILE, name);
    return nullptr;
  }
  ++entry->references;
  return static_cast<char*>(entry->data);
}

pugi::xml_document* ZC_REPOSITORY::fLoadXml(ZS_RESOURCE& entry) {
  ZT_GUARD guard(lock);
  if (fFiles().fLoadEntry(entry) != RC_OK) return nullptr;
  auto* document = new pugi::xml_document;
  const bool parsed = document->load_buffer(entry.data, static_cast<size_t>(entry.size), pugi::parse_default,
                                            pugi::encoding_auto);
  // load_buffer parsed its own copy, so the file bytes can go whether or not parsing succeeded.
  // This must come before fStore, which overwrites entry.data with the document.
  ZC_FILE_SYSTEM::fFreeEntryData(entry);
  if (!parsed) {
    delete document;
    return nullptr;
  }
  return fStore(entry, document, RK_XML);
}

ZS_TEXTURE* ZC_REPOSITORY::fLoadTexture(ZS_RESOURCE& entry) {
  ZT_GUARD guard(lock);
  if (fFiles().fLoadEntry(entry) != RC_OK) return nullptr;
  ZS_TEXTURE* texture = fGetAssetMaker()->fLoadTextureMemory(entry.data, entry.size, "unnamed");
  ZC_FILE_SYSTEM::fFreeEntryData(entry);
  return texture ? fStore(entry, texture, RK_TEXTURE) : nullptr;
}

ZC_SOUND* ZC_REPOSITORY::fLoadSound(ZS_RESOURCE& entry, int bufferCount, bool streamed) {
  ZT_GUARD guard(lock);
  if (fFiles().fLoadEntry(entry) != RC_OK) return nullptr;
  ZC_SOUND* sound = fGetAssetMaker()->fCreateSound(entry.data, entry.size, bufferCount, streamed);
  // Only a failed creation frees the bytes. A created sound goes on playing from them, and fUnload
  // gets them back from fRemoveSound before freeing them.
  if (!sound) {
    ZC_FILE_SYSTEM::fFreeEntryData(entry);
    return nullptr;
  }
  return fStore(entry, sound, RK_SOUND);
}

char* ZC_REPOSITORY::fLoadBytes(ZS_RESOURCE& entry) {
  ZT_GUARD guard(lock);
  if (fFiles().fLoadEntry(entry) != RC_OK) {
    fSetLastError("Cant load res ");
    return nullptr;
  }
  // The bytes themselves are the object, so data stays the same pointer and only the kind and the
  // loaded mark change.
  return fStore(entry, static_cast<char*>(entry.data), RK_DATA);
}

ZS_TEXTURE* ZC_REPOSITORY::fAcquireTexture(ZS_RESOURCE* entry) {
  ZT_GUARD guard(lock);
  // The default texture is handed out without touching any count, which is why fReleaseTexture
  // turns it away before searching the entries.
  if (!entry || (entry->loaded && entry->kind != RK_TEXTURE)) return fDefaultTexture();
  if (!entry->loaded && (!fLoadTexture(*entry) || !entry->loaded)) return fDefaultTexture();
  ++entry->references;
  return static_cast<ZS_TEXTURE*>(entry->data);
}

ZS_TEXTURE* ZC_REPOSITORY::fDefaultTexture() const {
  return fGetAssetMaker()->fGetDefaultTexture();
}

void ZC_REPOSITORY::fReleaseXml(const pugi::xml_document* document) {
  ZT_GUARD guard(lock);
  if (ZS_RESOURCE* entry = fFindEntryByObject(document)) entry->fRelease();
}

bool ZC_REPOSITORY::fReleaseTexture(const ZS_TEXTURE* texture) {
  ZT_GUARD guard(lock);
  if (texture == fDefaultTexture()) return false;
  ZS_RESOURCE* entry = fFindEntryByObject(texture);
  if (!entry) return false;
  entry->fRelease();
  return true;
}

bool ZC_REPOSITORY::fReleaseSound(const ZC_SOUND* sound) {
  ZT_GUARD guard(lock);
  ZS_RESOURCE* entry = fFindEntryByObject(sound);
  return entry && entry->fRelease();
}

// The name is looked up afresh, so it must still lead to the entry the getter used. The count
// drops whatever kind of object the entry holds.
void ZC_REPOSITORY::fReleaseByName(const std::string& name) {
  ZT_GUARD guard(lock);
  if (ZS_RESOURCE* entry = fFindEntry(name)) entry->fRelease();
}

void ZC_REPOSITORY::fReleaseBytes(const std::string& name) { fReleaseByName(name); }

int ZC_REPOSITORY::fCollect() {
  ZT_GUARD guard(lock);
  int unreferenced = 0;
  for (ZS_RESOURCE_GROUP* group : groups) unreferenced += group->fUnloadAll();
  unreferenced += fCollectMain();
  // What was unloaded leaves holes in the heap: their pages go back.
  posix::fReleaseFreeMemory();
  return unreferenced;
}

int ZC_REPOSITORY::fCollectMain() {
  ZT_GUARD guard(lock);
  int unreferenced = 0;
  for (auto it = main.entries.begin(); it != main.entries.end();) {
    ZS_RESOURCE* entry = it->second;
    // fUnload refuses while references remain, so a marked entry that is still in use survives
    // until a later collect. Entries that had nothing loaded also succeed and are counted.
    if (!entry->fUnload()) {
      ++it;
      continue;
    }
    ++unreferenced;
    if (entry->removeMark) {
      delete entry;
      // erase returns the following element, so the loop header must not advance the iterator
      // itself.
      it = main.entries.erase(it);
    } else {
      ++it;
    }
  }
  main.fCollectDisplaced();
  return unreferenced;
}

// Hands over record pointers, so loaded objects and their counts survive the move and each record
// keeps a single owner. With a and b in the source and b and c in the target, the target ends with
// a, b and c while the source keeps its own b. The callers hold the lock.
void ZC_REPOSITORY::fMoveMissingEntries(ZS_RESOURCE_GROUP& source, ZS_RESOURCE_GROUP& target) {
  for (auto it = source.entries.begin(); it != source.entries.end();) {
    if (target.entries.try_emplace(it->first, it->second).second)
      it = source.entries.erase(it);
    else
      ++it;
  }
}

void ZC_REPOSITORY::fMergeIntoMain(ZS_RESOURCE_GROUP* group) {
  ZT_GUARD guard(lock);
  // The emptied group stays mounted; the moved entries now follow the rules of the loose files,
  // including deletion by a collect once marked.
  if (group) fMoveMissingEntries(*group, main);
}

void ZC_REPOSITORY::fMergeGroup(const std::string& targetPath, const std::string& sourcePath) {
  ZT_GUARD guard(lock);
  ZS_RESOURCE_GROUP* source = fFindGroup(sourcePath);
  if (targetPath.empty()) {
    fMergeIntoMain(source);
    return;
  }
  ZS_RESOURCE_GROUP* target = fFindGroup(targetPath);
  // Both groups must be mounted, otherwise nothing moves. Merging a group with itself changes
  // nothing, as its names are all present already.
  if (source && target) fMoveMissingEntries(*source, *target);
}

}  // namespace ZAN
