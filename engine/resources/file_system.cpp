/*
 * Finds, loads, copies and deletes the files behind the engine's resources. An entry names a
 * container under the resources path, and the kind of that path decides whether its bytes come
 * from an archive or from a plain folder. Both loaders fill the entry in the same way, with a char
 * array that fFreeEntryData later releases. The last archive used stays open between loads, shared
 * under archiveLock. The constructor makes the Resources folder if needed, moves the process into
 * it and publishes the object through zcFILE_SYSTEM.
 */
#include "engine/resources/file_system.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "engine/SERVICE/last_error.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/platform/posix/data_folder.h"
#include "engine/platform/posix/files.h"
#include "engine/platform/posix/positional_file.h"
#include "engine/resources/resource.h"
#include "engine/resources/zip_archive.h"
#include "engine/text/split.h"

namespace ZAN {

ZC_FILE_SYSTEM* zcFILE_SYSTEM = nullptr;

namespace {
// The bytes 50 4B 03 read as a little-endian number: 0x50 + 0x4B00 + 0x030000.
constexpr int ZIP_MAGIC = 0x00034B50;
constexpr int ARCHIVE_NOT_OPENED = -1000;
constexpr int ARCHIVE_WITHOUT_ENTRY = -49;
// What minizip's password open answers for a password that does not fit.
constexpr int BAD_PASSWORD = -106;

std::string fWithSlashes(std::string path) {
  fBackslashesToSlashes(path);
  return path;
}
}  // namespace

// The object is built on the first call, and until then zcFILE_SYSTEM is null.
ZC_FILE_SYSTEM* ZC_FILE_SYSTEM::fGetFileSystem() {
  static ZC_FILE_SYSTEM instance;
  return &instance;
}

ZC_FILE_SYSTEM::ZC_FILE_SYSTEM() {
  std::string start = fReadWorkingFolder();
  // Dropping a final slash keeps the joins below from doubling it: "/games/demo" gives
  // "/games/demo/Resources/", and the root folder "/" gives "/Resources/".
  if (!start.empty() && start.back() == '/') start.pop_back();
  rootPath = start + "/";
  resourcesPath = start + "/Resources/";
  if (fGetPathKind(resourcesPath) == 0 && !fMakeFolders(resourcesPath))
    fSetLastError("Cant create \"Resources\"directory");
  currentPath = rootPath;
  fSetCurrentFolder(resourcesPath);
  zcFILE_SYSTEM = this;
}

ZC_FILE_SYSTEM::~ZC_FILE_SYSTEM() {
  // Cleared only if it still points here, so destroying one object does not unpublish another.
  if (zcFILE_SYSTEM == this) zcFILE_SYSTEM = nullptr;
}

void ZC_FILE_SYSTEM::fSetResourcesPath(const std::string& path) { resourcesPath = fWithSlashes(path); }

const std::string& ZC_FILE_SYSTEM::fReadWorkingFolder() {
  // The system already gives '/' paths; a '\' here is part of a folder name.
  currentPath = posix::fGetCurrentFolder();
  return currentPath;
}

void ZC_FILE_SYSTEM::fSetCurrentFolder(const std::string& path) {
  posix::fSetCurrentFolder(path.c_str());
  currentPath = path;
}

// The pointer leads into appDataPath, which each call assigns again, so a caller that needs the
// path for longer must copy it.
const char* ZC_FILE_SYSTEM::fGetAppDataPath() {
  std::lock_guard lock(appDataLock);
  appDataPath = posix::fGetUserDataFolder();
  return appDataPath.empty() ? nullptr : appDataPath.c_str();
}

int ZC_FILE_SYSTEM::fGetPathKind(const std::string& path) const { return posix::fPathKind(path.c_str()); }

// Gives -1 when the file cannot be opened and 0 when it does not begin with an entry. A zip with
// no entries begins 50 4B 05, so it also gets 0.
int ZC_FILE_SYSTEM::fGetArchiveMagic(const std::string& path) const {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return -1;
  unsigned char start[3] = {0, 0, 0};
  const size_t count = std::fread(start, 1, sizeof start, file);
  std::fclose(file);
  return count == 3 && start[0] == 0x50 && start[1] == 0x4B && start[2] == 0x03 ? ZIP_MAGIC : 0;
}

// Gives 0 when the password fits, and otherwise a separate code for an archive that did not open,
// an entry that could not be read or a wrong password.
int ZC_FILE_SYSTEM::fCheckArchivePassword(const std::string& zipPath, const std::string& password) const {
  ZC_ZIP_ARCHIVE archive(zipPath);
  if (!archive.fIsOpen()) return ARCHIVE_NOT_OPENED;
  if (!archive.fGoToFirst()) return ARCHIVE_WITHOUT_ENTRY;
  archive.fGoToNext();
  ZS_ZIP_ENTRY_INFO info;
  if (!archive.fReadInfo(info)) return ARCHIVE_WITHOUT_ENTRY;
  return archive.fPasswordOpens(info, password) ? 0 : BAD_PASSWORD;
}

// The unnamed password is not used. A file that fails the magic check leaves names as it was.
void ZC_FILE_SYSTEM::fListArchive(const std::string& zipPath, const std::string&, std::vector<std::string>& names,
                                  std::vector<ZS_ARCHIVE_POSITION>* positions) const {
  if (fGetArchiveMagic(zipPath) != ZIP_MAGIC) return;
  ZC_ZIP_ARCHIVE archive(zipPath);
  if (archive.fIsOpen()) archive.fListNames(names, positions);
}

void ZC_FILE_SYSTEM::fListFolder(const std::string& folder, std::vector<std::string>& names, bool foldersOnly,
                                 const std::string& extension) const {
  posix::fListFolder(folder.c_str(), foldersOnly, extension.c_str(), names);
}

int ZC_FILE_SYSTEM::fLoadEntry(ZS_RESOURCE& entry) const {
  const std::string full = resourcesPath + entry.container;
  switch (fGetPathKind(full)) {
    case 1:
      return fLoadArchiveEntry(entry);
    case 2:
      return fLoadFolderEntry(entry, full);
    default:
      return RC_FAIL;
  }
}

int ZC_FILE_SYSTEM::fLoadArchiveEntry(ZS_RESOURCE& entry) const {
  // Held for the whole load, because fFind selects the entry that fReadCurrent then reads; another
  // thread's search in between would change it.
  std::lock_guard guard(archiveLock);
  // The stamp is compared as well as the path, so an archive changed on disk is opened again
  // instead of being read through its old directory.
  if (!lastArchive || lastArchivePath != entry.container ||
      !(lastArchive->fGetStamp() == posix::fStampFile(entry.container.c_str()))) {
    lastArchive = std::make_unique<ZC_ZIP_ARCHIVE>(entry.container);
    lastArchivePath = entry.container;
  }
  ZC_ZIP_ARCHIVE& archive = *lastArchive;
  ZS_ZIP_ENTRY_INFO info;
  if (!archive.fIsOpen() || !archive.fFind(entry.name, entry.archivePosition, info)) return RC_FAIL;
  char* bytes = nullptr;
  const int result = archive.fReadCurrent(info, entry.password, entrySizeLimit, bytes);
  if (result != RC_OK) return result;
  // The entry is filled only after the read succeeds, and from here it owns the bytes.
  entry.data = bytes;
  entry.size = static_cast<int32_t>(info.uncompressedSize);
  entry.kind = RK_BYTES;
  return RC_OK;
}

int ZC_FILE_SYSTEM::fLoadFolderEntry(ZS_RESOURCE& entry, const std::string& folder) const {
  const std::string path = folder + "/" + entry.name;
  int64_t length = 0;
  if (!posix::fFileLength(path.c_str(), length)) return RC_MISSING;
  // Staying below INT32_MAX keeps the length, even with the terminator added, within the entry's
  // 32-bit size.
  if (length > entrySizeLimit || length >= INT32_MAX) return RC_FAIL;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return RC_MISSING;
  // A 5-byte file gets 6 bytes here and a size of 5. It must be an array of char made with new,
  // because fFreeEntryData uses delete[].
  char* bytes = new (std::nothrow) char[length + 1];
  if (!bytes) {
    std::fclose(file);
    return RC_FAIL;
  }
  const size_t count = std::fread(bytes, 1, static_cast<size_t>(length), file);
  std::fclose(file);
  // Fewer bytes than the length just measured, as when the file shrinks in between or a read
  // fails; the partial copy is dropped.
  if (count != static_cast<size_t>(length)) {
    delete[] bytes;
    return RC_STOP;
  }
  // The terminator lets text readers stop safely; it is not part of the file
  // and is not counted, the same as for archive entries.
  bytes[length] = 0;
  entry.data = bytes;
  entry.size = static_cast<int32_t>(length);
  entry.kind = RK_BYTES;
  return RC_OK;
}

int ZC_FILE_SYSTEM::fOpenEntryFile(ZS_RESOURCE& entry) const {
  const std::string full = resourcesPath + entry.container;
  const int kind = fGetPathKind(full);
  if (kind == 0) return RC_FAIL;
  // An archive has no separate file to open for an entry, so this succeeds and leaves entry.file
  // and entry.size alone.
  if (kind == 1) return RC_OK;
  FILE* file = std::fopen((full + "/" + entry.name).c_str(), "rb");
  if (!file) return RC_MISSING;
  std::fseek(file, 0, SEEK_END);
  const long length = std::ftell(file);
  std::fseek(file, 0, SEEK_SET);
  // The earlier file is closed only once the new one is open, so a failed open leaves the entry as
  // it was.
  if (entry.file) std::fclose(entry.file);
  entry.file = file;
  // A failed ftell gives -1, which becomes 0; a 3,000,000,000-byte file is recorded as
  // 2,147,483,647.
  entry.size = static_cast<int32_t>(std::clamp<long>(length, 0, INT32_MAX));
  return RC_OK;
}

void ZC_FILE_SYSTEM::fCloseEntryFile(ZS_RESOURCE& entry) const {
  if (entry.file) std::fclose(entry.file);
  entry.file = nullptr;
  entry.size = 0;
  entry.references = 0;
  entry.loaded = 0;
}

void ZC_FILE_SYSTEM::fFreeEntryData(ZS_RESOURCE& entry) {
  // Only these two kinds are released as char arrays; for the others the pointer stays, since
  // delete[] on a different type of object is undefined.
  if (entry.kind != RK_BYTES && entry.kind != RK_DATA) return;
  delete[] static_cast<char*>(entry.data);
  entry.data = nullptr;
  entry.kind = RK_NONE;
}

// Succeeds only if length bytes could be read; a longer file is accepted and its rest ignored.
int ZC_FILE_SYSTEM::fReadFile(const std::string& path, void* buffer, int64_t length) const {
  if (!buffer || length < 0) return RC_FAIL;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return RC_FAIL;
  const size_t count = std::fread(buffer, 1, static_cast<size_t>(length), file);
  std::fclose(file);
  return count == static_cast<size_t>(length) ? RC_OK : RC_FAIL;
}

int ZC_FILE_SYSTEM::fWriteFile(const std::string& path, const void* data, int64_t length) const {
  if (!data || length < 0) return RC_FAIL;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return RC_FAIL;
  std::fwrite(data, 1, static_cast<size_t>(length), file);
  std::fclose(file);
  return RC_OK;
}

// The new path comes first here but second in the posix call.
bool ZC_FILE_SYSTEM::fMoveFile(const char* newPath, const char* existingPath) const {
  return posix::fMoveFile(existingPath, newPath);
}

bool ZC_FILE_SYSTEM::fMakeFolders(const std::string& path) const {
  if (fGetPathKind(path) != 0) return true;
  // Each piece keeps its '/', so the prefix of an absolute path starts with
  // "/", which exists.
  std::string prefix;
  // "a/b/c" is tried as "a/", "a/b/" and "a/b/c", each parent before its child. A failure leaves
  // the folders already made.
  for (const std::string& piece : fSplit(fWithSlashes(path), '/', false)) {
    prefix += piece;
    if (fGetPathKind(prefix) == 0 && !posix::fMakeFolder(prefix.c_str())) return false;
  }
  return true;
}

bool ZC_FILE_SYSTEM::fTruncateFile(const std::string& path) const {
  // Converted first so that the search for the last slash also finds a folder written with
  // backslashes.
  const std::string slashed = fWithSlashes(path);
  const size_t slash = slashed.rfind('/');
  if (slash == std::string::npos) return false;
  fMakeFolders(slashed.substr(0, slash));
  return posix::fTruncateExistingFile(slashed.c_str());
}

// Collects all the names before returning, so fDeleteTree does not remove items from a folder
// while it is being listed. The list must not contain "." or "..", or the recursive callers would
// revisit the folder or climb out of it.
std::vector<std::string> ZC_FILE_SYSTEM::fListChildren(const std::string& folder) const {
  std::vector<std::string> names;
  fListFolder(folder, names, true, "*");
  fListFolder(folder, names, false, "*");
  return names;
}

bool ZC_FILE_SYSTEM::fCopyTree(const char* to, const char* from) const {
  if (!to || !from) return false;
  // A link is copied as a link: following it could copy a tree from far
  // outside the one asked for, or loop for ever.
  if (posix::fIsSymbolicLink(from)) return posix::fCopySymbolicLink(from, to);
  switch (fGetPathKind(from)) {
    case 1:
      return posix::fCopyFile(from, to);
    case 2: {
      // Made before the children are visited, so an empty folder is copied too. An existing target
      // folder is kept and merged into.
      if (fGetPathKind(to) == 0) fMakeFolders(to);
      for (const std::string& name : fListChildren(from)) {
        const std::string source = std::string(from) + "/" + name;
        const std::string target = std::string(to) + "/" + name;
        // The first failure ends the copy, and what was already copied stays.
        if (!fCopyTree(target.c_str(), source.c_str())) return false;
      }
      return true;
    }
    default:
      return false;
  }
}

bool ZC_FILE_SYSTEM::fDeleteTree(const char* path) const {
  if (!path) return false;
  // A link is removed itself; what it points to is not touched.
  if (posix::fIsSymbolicLink(path)) return posix::fRemoveFile(path);
  switch (fGetPathKind(path)) {
    case 1:
      return posix::fRemoveFile(path);
    case 2: {
      // Children go first because a folder must be empty before it can be removed. If one cannot
      // be deleted, its parents stay.
      for (const std::string& name : fListChildren(path)) {
        if (!fDeleteTree((std::string(path) + "/" + name).c_str())) return false;
      }
      posix::fRemoveFolder(path);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace ZAN
