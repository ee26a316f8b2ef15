#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace ZAN {

// What a resource entry's data holds.
inline constexpr int32_t RK_NONE = 0;
inline constexpr int32_t RK_BYTES = 1;    // bytes just read, not yet turned into anything
inline constexpr int32_t RK_TEXTURE = 2;  // a ZS_TEXTURE made by the renderer
inline constexpr int32_t RK_SOUND = 3;    // a ZC_SOUND playing from the bytes it keeps
inline constexpr int32_t RK_XML = 4;      // a parsed pugi::xml_document
inline constexpr int32_t RK_DATA = 5;     // the raw bytes handed out as they are

// Where an archive entry's record sits in the archive's directory, noted at
// mount time so that a read goes straight to it instead of walking the
// directory from the start.
struct ZS_ARCHIVE_POSITION {
  uint64_t directoryOffset = 0;
  uint64_t index = 0;
  bool known = false;
};

// One file the repository can hand out: a loose file of the resources folder,
// a file of a mounted data folder, or an entry of a mounted zip archive.
struct ZS_RESOURCE {
  std::string name;       // the listed name: file name, or whole inner path of an archive entry
  std::string container;  // group path relative to the resources folder; empty for loose files
  std::string password;   // archive password; empty when mounted without one
  int32_t size = 0;       // bytes last read
  void* data = nullptr;   // the bytes, or the object made from them
  int32_t references = 0; // holders of the loaded object; may fall below 0 on over-release
  int32_t kind = RK_NONE;
  uint8_t loaded = 0;     // 1 while data holds an object of kind that can be handed out
  uint8_t removeMark = 0; // set by an unmount request
  FILE* file = nullptr;   // the file kept open by ZC_FILE_SYSTEM::fOpenEntryFile
  ZS_ARCHIVE_POSITION archivePosition;

  explicit ZS_RESOURCE(const std::string& listedName);
  // Releases the strings and an open file; a loaded object is not given back.
  ~ZS_RESOURCE();
  ZS_RESOURCE(const ZS_RESOURCE&) = delete;
  ZS_RESOURCE& operator=(const ZS_RESOURCE&) = delete;

  // Gives the loaded object back by its kind unless it is still referenced;
  // false only while references > 0.
  bool fUnload();
  // Marks the entry; true when nothing is loaded.
  bool fMarkForRemoval();
  // Drops one reference; true when none is left.
  bool fRelease();
};

ZS_RESOURCE* fCreateResource(const std::string& listedName);

}  // namespace ZAN
