/*
 * Reads byte ranges of a file through pread, which takes the offset with each call, so reads share
 * no file position. The stamp kept from opening can be compared with a fresh fStampFile of the
 * path to notice a replaced or rewritten file.
 */
#include "engine/platform/posix/positional_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ZAN::posix {

namespace {

ZS_FILE_STAMP fStampOf(const struct stat& info) {
  return {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino), static_cast<int64_t>(info.st_size),
          static_cast<int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

}  // namespace

ZS_FILE_STAMP fStampFile(const char* path) {
  struct stat info;
  if (!path || stat(path, &info) != 0) return {};
  return fStampOf(info);
}

ZC_POSITIONAL_FILE::ZC_POSITIONAL_FILE(const char* path) : descriptor(path ? open(path, O_RDONLY | O_CLOEXEC) : -1) {
  struct stat info;
  // Asked of the descriptor, not the path, so the stamp belongs to the opened file even if the
  // path is replaced meanwhile.
  if (descriptor >= 0 && fstat(descriptor, &info) == 0) stamp = fStampOf(info);
}

ZC_POSITIONAL_FILE::~ZC_POSITIONAL_FILE() {
  if (descriptor >= 0) close(descriptor);
}

bool ZC_POSITIONAL_FILE::fReadAt(void* buffer, size_t length, uint64_t offset) const {
  auto* into = static_cast<char*>(buffer);
  while (length > 0) {
    const ssize_t count = pread(descriptor, into, length, static_cast<off_t>(offset));
    if (count < 0 && errno == EINTR) continue;
    // 0 is the end of the file: with length 10 and 6 bytes left, one pass takes 6 and the next
    // fails, leaving those 6 in the buffer.
    if (count <= 0) return false;
    into += count;
    length -= static_cast<size_t>(count);
    offset += static_cast<uint64_t>(count);
  }
  return true;
}

}  // namespace ZAN::posix
