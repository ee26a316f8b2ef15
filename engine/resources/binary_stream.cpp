/*
 * Stores values in a file one byte at a time from the lowest, so the format does not depend on the
 * machine's byte order. The typed reads and writes pass through fReadValue and fWriteValue to
 * fReadRaw and fWriteRaw, which do nothing once the stream has failed. A caller can therefore run
 * a whole series of calls and check for failure once at the end. A replacement takes effect only
 * through fCommit; fClose, which the destructor also calls, discards it.
 */
#include "engine/resources/binary_stream.h"

#include <sys/stat.h>

#include <bit>
#include <cstring>
#include <type_traits>

#include "engine/platform/posix/files.h"

namespace ZAN {

ZC_BINARY_STREAM::~ZC_BINARY_STREAM() { fClose(); }

// Clears the flags left by the previous file, including a failure set by the fClose that precedes
// each open.
bool ZC_BINARY_STREAM::fTake(FILE* opened) {
  file = opened;
  open = file != nullptr;
  eof = failed = writing = false;
  return open;
}

bool ZC_BINARY_STREAM::fOpen(const std::string& path) {
  fClose();
  return fTake(posix::fOpenReadWrite(path.c_str()));
}

bool ZC_BINARY_STREAM::fOpenForReading(const std::string& path) {
  fClose();
  return fTake(posix::fOpenForReading(path.c_str()));
}

bool ZC_BINARY_STREAM::fOpenReplace(const std::string& path) {
  fClose();
  const std::string temporary = path + ".tmp";
  if (fTake(posix::fOpenForRewrite(temporary.c_str()))) {
    // Set only once the temporary file is open, so a failed open leaves nothing for fClose to
    // remove.
    replaceTarget = path;
    temporaryPath = temporary;
  }
  return open;
}

bool ZC_BINARY_STREAM::fCommit() {
  if (!open) return false;
  bool written = !failed && posix::fFlushToDisk(file);
  // fclose stands first so that it runs even after a failed flush; it can also report a late write
  // error.
  written = std::fclose(file) == 0 && written;
  file = nullptr;
  open = false;
  if (!replaceTarget.empty()) {
    // The rename comes after the flush and the close, so the old file is replaced only by complete
    // contents.
    written = written && posix::fReplaceFile(temporaryPath.c_str(), replaceTarget.c_str());
    if (!written) posix::fRemoveFile(temporaryPath.c_str());
    replaceTarget.clear();
    temporaryPath.clear();
  }
  failed = !written;
  return written;
}

void ZC_BINARY_STREAM::fClose() {
  if (open && std::fclose(file) != 0) failed = true;
  if (!replaceTarget.empty()) posix::fRemoveFile(temporaryPath.c_str());
  replaceTarget.clear();
  temporaryPath.clear();
  file = nullptr;
  open = false;
}

void ZC_BINARY_STREAM::fSwitchTo(bool write) {
  // A stream that both reads and writes must be repositioned between the two.
  if (writing != write) std::fseek(file, 0, SEEK_CUR);
  writing = write;
}

// A 10-byte file at position 4 gives 6; an error or a position past the end gives 0.
int64_t ZC_BINARY_STREAM::fBytesLeft() {
  struct stat info;
  const long position = std::ftell(file);
  if (position < 0 || fstat(fileno(file), &info) != 0) return 0;
  return info.st_size > position ? info.st_size - position : 0;
}

bool ZC_BINARY_STREAM::fWriteRaw(const void* bytes, size_t count) {
  if (!open || failed) return false;
  fSwitchTo(true);
  if (std::fwrite(bytes, 1, count, file) != count) failed = true;
  return !failed;
}

bool ZC_BINARY_STREAM::fReadRaw(void* bytes, size_t count) {
  if (!open || failed) return false;
  // Must come before the size check: the seek sends buffered writes to the file, and fstat would
  // not count them otherwise.
  fSwitchTo(false);
  // Checked before fread, so a read that is too long never touches the destination.
  if (static_cast<uint64_t>(fBytesLeft()) < count) {
    fMarkCutShort();
    return false;
  }
  if (std::fread(bytes, 1, count, file) != count) failed = true;
  return !failed;
}

void ZC_BINARY_STREAM::fMarkCutShort() {
  std::fseek(file, 0, SEEK_END);
  eof = failed = true;
}

template <typename T>
void ZC_BINARY_STREAM::fWriteValue(T value) {
  using U = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
                                                    std::conditional_t<sizeof(T) == 4, int32_t, int64_t>, T>>;
  // The value's bits as an unsigned integer, so shifting right brings in zeros. The 32-bit value
  // 0x01020304 is written as 04 03 02 01.
  U bits = std::bit_cast<U>(value);
  unsigned char bytes[sizeof(U)];
  for (size_t i = 0; i < sizeof(U); ++i, bits = static_cast<U>(bits >> 8))
    bytes[i] = static_cast<unsigned char>(bits & 0xff);
  fWriteRaw(bytes, sizeof bytes);
}

template <typename T>
bool ZC_BINARY_STREAM::fReadValue(T& value) {
  using U = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
                                                    std::conditional_t<sizeof(T) == 4, int32_t, int64_t>, T>>;
  unsigned char bytes[sizeof(U)];
  if (!fReadRaw(bytes, sizeof bytes)) return false;
  U bits = 0;
  // Starts from the last byte, the highest: 04 03 02 01 builds 01, 0102, 010203 and then
  // 0x01020304.
  for (size_t i = sizeof(U); i-- > 0;) bits = static_cast<U>((bits << 8) | bytes[i]);
  value = std::bit_cast<T>(bits);
  return true;
}

void ZC_BINARY_STREAM::fWriteBool(const bool* value) { fWriteValue<uint8_t>(*value ? 1 : 0); }
void ZC_BINARY_STREAM::fWriteInt(const int32_t* value) { fWriteValue(*value); }
void ZC_BINARY_STREAM::fWriteUInt(const uint32_t* value) { fWriteValue(*value); }
void ZC_BINARY_STREAM::fWriteLong(const int32_t* value) { fWriteValue(*value); }
void ZC_BINARY_STREAM::fWriteInt64(const int64_t* value) { fWriteValue(*value); }
void ZC_BINARY_STREAM::fWriteFloat(const float* value) { fWriteValue(*value); }
void ZC_BINARY_STREAM::fWriteDouble(const double* value) { fWriteValue(*value); }

// "abc" becomes 03 00 00 00 61 62 63.
void ZC_BINARY_STREAM::fWriteString(const std::string* value) {
  fWriteValue(static_cast<uint32_t>(value->size()));
  fWriteRaw(value->data(), value->size());
}

void ZC_BINARY_STREAM::fWriteBytes(const void* bytes, size_t count) { fWriteRaw(bytes, count); }

void ZC_BINARY_STREAM::fWriteEndl() {
  if (fWriteRaw("\n", 1) && std::fflush(file) != 0) failed = true;
}

void ZC_BINARY_STREAM::fReadBool(bool* value) {
  // Read as a byte because a bool may hold only 0 or 1; any other nonzero byte counts as true.
  uint8_t byte = 0;
  if (fReadValue(byte)) *value = byte != 0;
}
void ZC_BINARY_STREAM::fReadInt(int32_t* value) { fReadValue(*value); }
void ZC_BINARY_STREAM::fReadUInt(uint32_t* value) { fReadValue(*value); }
void ZC_BINARY_STREAM::fReadLong(int32_t* value) { fReadValue(*value); }
void ZC_BINARY_STREAM::fReadInt64(int64_t* value) { fReadValue(*value); }
void ZC_BINARY_STREAM::fReadFloat(float* value) { fReadValue(*value); }
void ZC_BINARY_STREAM::fReadDouble(double* value) { fReadValue(*value); }

void ZC_BINARY_STREAM::fReadString(std::string* value) {
  uint32_t length = 0;
  if (!fReadValue(length)) return;
  // With 12 bytes left, a stored length of 1000 ends the stream here, before any memory is
  // requested.
  if (length > fBytesLeft()) {
    fMarkCutShort();
    return;
  }
  std::string text(length, '\0');
  if (fReadRaw(text.data(), length)) *value = std::move(text);
}

void ZC_BINARY_STREAM::fReadBytes(void* bytes, size_t count) { fReadRaw(bytes, count); }

}  // namespace ZAN
