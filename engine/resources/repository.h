#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/resources/resource_group.h"

namespace pugi {
class xml_document;
}

namespace ZAN {

struct ZS_RESOURCE;
struct ZS_TEXTURE;
class ZC_SOUND;

// Where the engine and the game get their assets by name: the loose files of
// the resources folder and the groups (data folders and zip archives) mounted
// after them. A name is "group-path entry-name" (that group only) or a bare
// entry name (loose files first, then the groups in mount order). Entries are
// loaded on first request, counted per holder, and unloaded only by fCollect.
//
// The main thread and the loader thread both call in: every public operation
// holds the repository's lock for its whole length. The renderer's and the
// sound manager's locks are only ever taken inside it, never the other way.
class ZC_REPOSITORY {
 public:
  ZC_REPOSITORY();
  // Deletes the entry records still present without giving back their
  // objects: the renderer and the sound manager are gone by then.
  ~ZC_REPOSITORY();
  ZC_REPOSITORY(const ZC_REPOSITORY&) = delete;
  ZC_REPOSITORY& operator=(const ZC_REPOSITORY&) = delete;

  // Null path: RC_FAIL. Empty path: the loose files (1 when any were listed,
  // else 0). Otherwise a group: RC_OK, RC_FAIL, or RC_SKIPPED when the same
  // path is mounted with as many entries.
  int fMount(const char* path, const char* password);
  bool fBuildMain();
  int fMountGroup(const std::string& path, const std::string& password);
  // Null: true. Empty: marks the loose files (deleted by collects once
  // unreferenced). Otherwise removes the group unless an entry of it still
  // holds an object; true.
  bool fUnmount(const char* path);
  bool fMarkAllForRemoval();
  void fRemoveGroup(const std::string& path);

  ZS_RESOURCE_GROUP* fFindGroup(const std::string& path);
  ZS_RESOURCE* fFindEntry(const std::string& name);
  ZS_RESOURCE* fFindEntryAnywhere(const std::string& name);
  ZS_RESOURCE* fFindEntryByObject(const void* object);
  int fGetGroupCount();

  // Each getter adds one reference on success. An entry that already holds
  // an object of another kind gives nothing (the default texture).
  pugi::xml_document* fGetXml(const std::string& name);
  ZS_TEXTURE* fGetTexture(const std::string& name);
  ZS_RESOURCE* fGetTextureEntry(const std::string& name);
  ZC_SOUND* fGetSound(const std::string& name, int bufferCount, bool streamed);
  // The bytes as read; the entry's size counts them.
  char* fGetBytes(const std::string& name);

  // The loaders behind the getters; they add no reference.
  pugi::xml_document* fLoadXml(ZS_RESOURCE& entry);
  ZS_TEXTURE* fLoadTexture(ZS_RESOURCE& entry);
  ZC_SOUND* fLoadSound(ZS_RESOURCE& entry, int bufferCount, bool streamed);
  char* fLoadBytes(ZS_RESOURCE& entry);
  // The texture of a found entry (loaded when needed) with one reference
  // added; the default texture for no entry or a failed read.
  ZS_TEXTURE* fAcquireTexture(ZS_RESOURCE* entry);

  void fReleaseXml(const pugi::xml_document* document);
  // False for the default texture and for a texture no entry holds.
  bool fReleaseTexture(const ZS_TEXTURE* texture);
  // True when the sound's count reached 0 or less.
  bool fReleaseSound(const ZC_SOUND* sound);
  void fReleaseByName(const std::string& name);
  void fReleaseBytes(const std::string& name);

  // Unloads every unreferenced entry and deletes the marked loose files;
  // the number of unreferenced entries met. Groups are never removed here.
  int fCollect();
  int fCollectMain();

  void fMergeIntoMain(ZS_RESOURCE_GROUP* group);
  void fMergeGroup(const std::string& targetPath, const std::string& sourcePath);

 private:
  ZS_TEXTURE* fDefaultTexture() const;
  // Tells the miss recorder of a named image that gave the default texture.
  void fNoteTextureMiss(const std::string& name, const ZS_RESOURCE* entry, const ZS_TEXTURE* texture) const;
  // The entry of that name unless it holds an object of another kind.
  ZS_RESOURCE* fFindEntryOfKind(const std::string& name, int kind);
  static void fMoveMissingEntries(ZS_RESOURCE_GROUP& source, ZS_RESOURCE_GROUP& target);

  std::recursive_mutex lock;
  ZS_RESOURCE_GROUP main;  // the loose files; its path stays empty
  std::vector<ZS_RESOURCE_GROUP*> groups;
};

}  // namespace ZAN
