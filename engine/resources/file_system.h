#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ZAN {

struct ZS_RESOURCE;
struct ZS_ARCHIVE_POSITION;
class ZC_ZIP_ARCHIVE;

// The engine's one gateway to the disk. Made on first use in the folder that
// is current at program start: it fixes that folder as the root, makes its
// "Resources" folder (creating it when missing) the current folder, and from
// then on every relative path resolves inside the data tree. Paths use '/'.
class ZC_FILE_SYSTEM {
 public:
  // Entries larger than this are refused rather than allocated; archive
  // headers state sizes that cannot be trusted.
  static constexpr int64_t DEFAULT_ENTRY_SIZE_LIMIT = int64_t(256) << 20;

  // The one instance, made once even when two threads ask at the same moment.
  static ZC_FILE_SYSTEM* fGetFileSystem();

  ZC_FILE_SYSTEM();
  ~ZC_FILE_SYSTEM();
  ZC_FILE_SYSTEM(const ZC_FILE_SYSTEM&) = delete;
  ZC_FILE_SYSTEM& operator=(const ZC_FILE_SYSTEM&) = delete;

  const std::string& fGetRootPath() const { return rootPath; }
  const std::string& fGetResourcesPath() const { return resourcesPath; }
  // Sets the resources path ('\' made '/'); the current folder stays.
  void fSetResourcesPath(const std::string& path);
  // currentPath := the process's current folder; returns it.
  const std::string& fReadWorkingFolder();
  // Changes the process's current folder; currentPath takes the path even
  // when the change fails.
  void fSetCurrentFolder(const std::string& path);
  const std::string& fGetCurrentPath() const { return currentPath; }

  // The user's application-data folder, or null when it cannot be told; the
  // text stays valid until the next call.
  const char* fGetAppDataPath();

  // 0 missing, 1 file, 2 folder.
  int fGetPathKind(const std::string& path) const;
  // 0x00034B50 for a file starting with "PK" 3, 0 for another readable file,
  // -1 when the file cannot be opened.
  int fGetArchiveMagic(const std::string& path) const;
  // 0 when the password opens the archive's second entry (the first when it
  // has only one), UNZ_BADPASSWORD when it does not; -1000 when the archive
  // cannot be opened, -49 when it has no entry.
  int fCheckArchivePassword(const std::string& zipPath, const std::string& password) const;

  // Appends every entry name of a zip archive in archive order, folder
  // entries and inner paths included; nothing for anything else. Where each
  // entry sits goes into positions when given.
  void fListArchive(const std::string& zipPath, const std::string& password, std::vector<std::string>& names,
                    std::vector<ZS_ARCHIVE_POSITION>* positions = nullptr) const;
  // Appends the names directly inside a folder (sorted): its sub-folders when
  // foldersOnly is set, else its other entries; extension "*" matches all.
  void fListFolder(const std::string& folder, std::vector<std::string>& names, bool foldersOnly,
                   const std::string& extension) const;

  // Reads the entry's bytes from its folder or archive: RC_OK, RC_FAIL,
  // RC_MISSING or RC_STOP. On success data holds a buffer of size bytes plus
  // one NUL byte that size does not count, and kind is RK_BYTES; a failure
  // leaves the entry as it was.
  int fLoadEntry(ZS_RESOURCE& entry) const;
  // Entries of plain folders: opens the file and keeps it with the entry.
  int fOpenEntryFile(ZS_RESOURCE& entry) const;
  void fCloseEntryFile(ZS_RESOURCE& entry) const;
  // Frees an RK_BYTES or RK_DATA buffer; other kinds are left alone.
  static void fFreeEntryData(ZS_RESOURCE& entry);

  int fReadFile(const std::string& path, void* buffer, int64_t length) const;
  int fWriteFile(const std::string& path, const void* data, int64_t length) const;
  // Renames; fails when the new path exists.
  bool fMoveFile(const char* newPath, const char* existingPath) const;
  bool fMakeFolders(const std::string& path) const;
  // Makes the folders of the path, then empties the existing file there.
  bool fTruncateFile(const std::string& path) const;
  // Copy or delete a file or a folder tree; symbolic links are never followed.
  bool fCopyTree(const char* to, const char* from) const;
  bool fDeleteTree(const char* path) const;

  void fSetEntrySizeLimit(int64_t bytes) { entrySizeLimit = bytes; }

 private:
  // The sub-folders of a folder, then its other entries.
  std::vector<std::string> fListChildren(const std::string& folder) const;
  int fLoadArchiveEntry(ZS_RESOURCE& entry) const;
  int fLoadFolderEntry(ZS_RESOURCE& entry, const std::string& folder) const;

  std::string rootPath;
  std::string resourcesPath;
  std::string currentPath;
  std::string appDataPath;
  std::mutex appDataLock;
  int64_t entrySizeLimit = DEFAULT_ENTRY_SIZE_LIMIT;
  // The archive entries were last read from, kept open for the next read
  // while its file stays the same: a group's entries are read one after
  // another, and opening the archive again for each is the dear part.
  mutable std::mutex archiveLock;
  mutable std::unique_ptr<ZC_ZIP_ARCHIVE> lastArchive;
  mutable std::string lastArchivePath;
};

// The instance, recorded by its constructor.
extern ZC_FILE_SYSTEM* zcFILE_SYSTEM;

}  // namespace ZAN
