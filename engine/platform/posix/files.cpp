/*
 * Wraps system calls so that a failure shows in the return value, or as no added names in
 * fListFolder. To replace a file without exposing a half-written one, write a second file, call
 * fFlushToDisk on it, close it and then call fReplaceFile. The flush has to come first, because
 * fReplaceFile makes only the folder entry durable, not the file's bytes.
 */
#include "engine/platform/posix/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace ZAN::posix {

namespace fs = std::filesystem;

int fPathKind(const char* path) {
  struct stat info;
  // Any stat failure counts as nothing there, including a dangling link or a parent folder that
  // may not be searched.
  if (!path || stat(path, &info) != 0) return 0;
  return S_ISDIR(info.st_mode) ? 2 : 1;
}

bool fIsSymbolicLink(const char* path) {
  struct stat info;
  return path && lstat(path, &info) == 0 && S_ISLNK(info.st_mode);
}

bool fFileLength(const char* path, int64_t& length) {
  struct stat info;
  // On failure the length is left untouched.
  if (!path || stat(path, &info) != 0) return false;
  length = info.st_size;
  return true;
}

std::string fGetCurrentFolder() {
  std::error_code error;
  fs::path folder = fs::current_path(error);
  return error ? std::string() : folder.string();
}

bool fSetCurrentFolder(const char* path) { return path && chdir(path) == 0; }

// The parent folder must exist, and a folder already there gives false. The process's umask can
// take bits away from 0755.
bool fMakeFolder(const char* path) { return path && mkdir(path, 0755) == 0; }

bool fRemoveFolder(const char* path) { return path && rmdir(path) == 0; }

bool fRemoveFile(const char* path) { return path && unlink(path) == 0; }

void fListFolder(const char* folder, bool foldersOnly, const char* extension,
                 std::vector<std::string>& names) {
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) return;
  // A null extension acts like "*". "png" gives ".png", matched with case, so "a.PNG" is left out.
  const std::string suffix = std::string(".") + (extension ? extension : "*");
  const bool everyName = suffix == ".*";
  // Collected apart so that sorting leaves the names already in the caller's list where they are.
  std::vector<std::string> found;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) break;
    // Follows links: a link to a folder is listed as a folder, a dangling one among the files.
    const bool isFolder = it->is_directory(error);
    if (isFolder != foldersOnly) continue;
    std::string name = it->path().filename().string();
    if (!everyName && !name.ends_with(suffix)) continue;
    found.push_back(std::move(name));
  }
  // The system's order is arbitrary; a sorted listing keeps every result that
  // depends on it the same from run to run.
  std::sort(found.begin(), found.end());
  names.insert(names.end(), found.begin(), found.end());
}

bool fMoveFile(const char* existing, const char* newPath) {
  if (!existing || !newPath) return false;
  // The kernel checks and renames in one step, so a file appearing at the new path in between is
  // not overwritten.
  if (renameat2(AT_FDCWD, existing, AT_FDCWD, newPath, RENAME_NOREPLACE) == 0) return true;
  // File systems without the no-replace rename: check first, then rename.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // fPathKind follows links and reports 0 for a dangling one, so the link test is needed to keep
  // rename from replacing it.
  return fPathKind(newPath) == 0 && !fIsSymbolicLink(newPath) && rename(existing, newPath) == 0;
}

bool fCopyFile(const char* from, const char* to) {
  if (!from || !to) return false;
  std::error_code error;
  return fs::copy_file(from, to, fs::copy_options::overwrite_existing, error) && !error;
}

bool fCopySymbolicLink(const char* from, const char* to) {
  if (!from || !to) return false;
  std::error_code error;
  fs::copy_symlink(from, to, error);
  return !error;
}

bool fTruncateExistingFile(const char* path) {
  if (!path) return false;
  const int descriptor = open(path, O_RDWR | O_TRUNC | O_CLOEXEC);
  if (descriptor < 0) return false;
  close(descriptor);
  return true;
}

namespace {
FILE* fStreamOver(int descriptor) {
  if (descriptor < 0) return nullptr;
  FILE* file = fdopen(descriptor, "r+b");
  // The stream owns the descriptor only once fdopen succeeds; until then it has to be closed here.
  if (!file) close(descriptor);
  return file;
}
}  // namespace

FILE* fOpenReadWrite(const char* path) {
  if (!path) return nullptr;
  int descriptor = open(path, O_RDWR | O_CLOEXEC);
  if (descriptor < 0 && errno == ENOENT) descriptor = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  return fStreamOver(descriptor);
}

FILE* fOpenForReading(const char* path) {
  if (!path) return nullptr;
  const int descriptor = open(path, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  // fStreamOver does not fit here, since its "r+b" mode asks for writing on a read-only
  // descriptor.
  FILE* file = fdopen(descriptor, "rb");
  if (!file) close(descriptor);
  return file;
}

FILE* fOpenForRewrite(const char* path) {
  if (!path) return nullptr;
  return fStreamOver(open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
}

// fflush hands the stream's buffer to the kernel and fsync writes that to disk, so the order
// matters.
bool fFlushToDisk(FILE* file) { return file && fflush(file) == 0 && fsync(fileno(file)) == 0; }

bool fReplaceFile(const char* from, const char* to) {
  if (!from || !to || rename(from, to) != 0) return false;
  const fs::path folder = fs::path(to).parent_path();
  // A bare name such as "a.dat" has an empty parent, which stands for the current folder. A failed
  // sync does not change the result, as the rename has already happened.
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0) {
    fsync(descriptor);
    close(descriptor);
  }
  return true;
}

}  // namespace ZAN::posix
