#pragma once

#include <cstddef>
#include <cstdint>

namespace ZAN::posix {

// What tells one version of the file at a path from another: a file put in
// its place, or written again, has another stamp.
struct ZS_FILE_STAMP {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = -1;  // -1: no file
  int64_t changedNanoseconds = 0;

  bool operator==(const ZS_FILE_STAMP&) const = default;
};

// The stamp of the file at the path now.
ZS_FILE_STAMP fStampFile(const char* path);

// A file read at given offsets, one system call a read, with no stream
// position or buffer of its own.
class ZC_POSITIONAL_FILE {
 public:
  explicit ZC_POSITIONAL_FILE(const char* path);
  ~ZC_POSITIONAL_FILE();
  ZC_POSITIONAL_FILE(const ZC_POSITIONAL_FILE&) = delete;
  ZC_POSITIONAL_FILE& operator=(const ZC_POSITIONAL_FILE&) = delete;

  bool fIsOpen() const { return descriptor >= 0; }
  // The stamp of the file as it was opened.
  const ZS_FILE_STAMP& fGetStamp() const { return stamp; }
  // Exactly length bytes from the offset; false on an error or an end of
  // file before them.
  bool fReadAt(void* buffer, size_t length, uint64_t offset) const;

 private:
  int descriptor = -1;
  ZS_FILE_STAMP stamp;
};

}  // namespace ZAN::posix
