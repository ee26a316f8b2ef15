#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The engine's only calls into the POSIX file and folder functions. Paths are
// narrow text with '/' as the separator; relative paths resolve against the
// process's current folder.
namespace ZAN::posix {

// What lies at a path: 0 nothing, 1 a file (anything that is not a folder),
// 2 a folder. Symbolic links are followed.
int fPathKind(const char* path);

// True when the path itself is a symbolic link (dangling or not).
bool fIsSymbolicLink(const char* path);

// The byte length of the file at the path; false when it cannot be read.
bool fFileLength(const char* path, int64_t& length);

std::string fGetCurrentFolder();
bool fSetCurrentFolder(const char* path);

bool fMakeFolder(const char* path);
bool fRemoveFolder(const char* path);
// Removes a file or a symbolic link (never what the link points to).
bool fRemoveFile(const char* path);

// Names directly inside the folder, sorted byte-wise: the sub-folders
// (without "." and "..") when foldersOnly is set, else everything that is not
// a folder. Unless the extension is "*", only names ending in "." + extension.
void fListFolder(const char* folder, bool foldersOnly, const char* extension,
                 std::vector<std::string>& names);

// Renames, failing when the new path already exists.
bool fMoveFile(const char* existing, const char* newPath);
// Copies a file's bytes, replacing the target.
bool fCopyFile(const char* from, const char* to);
// Re-creates a symbolic link with the same target at another path.
bool fCopySymbolicLink(const char* from, const char* to);
// Empties an existing file; a missing file is not made.
bool fTruncateExistingFile(const char* path);

// Opens a file for reading and writing at its start without shortening it.
// The file is created (empty) only when it does not exist, so an open that
// fails for another reason never loses what the file holds.
FILE* fOpenReadWrite(const char* path);
// Opens an existing file for reading only; nothing is created.
FILE* fOpenForReading(const char* path);
// Opens a file for writing, creating it or emptying it first.
FILE* fOpenForRewrite(const char* path);

// Pushes a stream's buffered bytes to the disk (fflush + fsync).
bool fFlushToDisk(FILE* file);
// Puts the file at `from` in place of the one at `to` in one step (rename),
// then makes the folder's new entry durable.
bool fReplaceFile(const char* from, const char* to);

}  // namespace ZAN::posix
