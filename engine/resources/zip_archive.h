#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/posix/positional_file.h"
#include "engine/resources/resource.h"

namespace ZAN {

// What the archive's directory says about one entry.
struct ZS_ZIP_ENTRY_INFO {
  std::string name;  // the whole inner path, however long
  uint32_t flag = 0;
  uint32_t method = 0;
  uint32_t dosDateTime = 0;
  uint32_t crc = 0;
  uint64_t compressedSize = 0;
  uint64_t uncompressedSize = 0;
  ZS_ARCHIVE_POSITION position;

  bool fIsEncrypted() const { return flag & 1; }
};

// One zip archive, open for a listing or for any number of reads. minizip
// walks the directory and finds where an entry's bytes start; it cannot
// decrypt here, so this class reads the bytes in one piece itself, decrypts,
// inflates and checks them against their CRC.
class ZC_ZIP_ARCHIVE {
 public:
  explicit ZC_ZIP_ARCHIVE(const std::string& path);
  ~ZC_ZIP_ARCHIVE();
  ZC_ZIP_ARCHIVE(const ZC_ZIP_ARCHIVE&) = delete;
  ZC_ZIP_ARCHIVE& operator=(const ZC_ZIP_ARCHIVE&) = delete;

  bool fIsOpen() const { return handle != nullptr && file.fIsOpen(); }
  // The file as it was when opened: reads stay right only while it is unchanged.
  const posix::ZS_FILE_STAMP& fGetStamp() const { return file.fGetStamp(); }
  bool fGoToFirst();
  bool fGoToNext();
  bool fReadInfo(ZS_ZIP_ENTRY_INFO& info);
  // Appends every entry name in archive order, and where each one sits.
  void fListNames(std::vector<std::string>& names, std::vector<ZS_ARCHIVE_POSITION>* positions);
  // Walks the directory from the first entry to the one of exactly that name.
  bool fFind(const std::string& name, ZS_ZIP_ENTRY_INFO& info);
  // Goes straight to a noted position when the entry there still has the
  // name, else walks the directory.
  bool fFind(const std::string& name, const ZS_ARCHIVE_POSITION& position, ZS_ZIP_ENTRY_INFO& info);

  // True when the password opens the current entry (or it is not encrypted).
  bool fPasswordOpens(const ZS_ZIP_ENTRY_INFO& info, const std::string& password);

  // Reads the current entry into a new buffer of its size + 1 bytes (the last
  // one NUL), decrypting with the password when the entry is encrypted.
  // RC_OK; RC_FAIL when the entry cannot be opened or states a size beyond
  // the limit or beyond memory; RC_STOP when its bytes do not read back whole
  // and intact (wrong or missing password, damage, a false size).
  int fReadCurrent(const ZS_ZIP_ENTRY_INFO& info, const std::string& password, int64_t sizeLimit,
                   char*& bytes);

 private:
  // The entry's stored bytes (after its local header) into `packed`: RC_OK,
  // RC_FAIL when the entry cannot be opened, RC_STOP when they do not read.
  int fReadStored(const ZS_ZIP_ENTRY_INFO& info);
  int fUnpack(const ZS_ZIP_ENTRY_INFO& info, const uint8_t* data, size_t size, char* out);

  void* handle = nullptr;
  posix::ZC_POSITIONAL_FILE file;
  std::vector<uint8_t> packed;  // kept from read to read
};

}  // namespace ZAN
