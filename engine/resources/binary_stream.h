#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace ZAN {

// Reads and writes a file as plain little-endian values with no header, no
// tags and no alignment: bool 1 byte, 32-bit integers 4, 64-bit integers 8,
// float 4, double 8, a string as its unsigned 32-bit byte count followed by
// the bytes. An existing file is rewritten in place from its first byte and
// never shortened. A read or write after a failure, or on a stream that is not
// open, does nothing; a read cut short leaves its destination as it was.
//
// fOpenReplace writes a whole new file instead: the values go to a sibling
// temporary file that fCommit flushes to disk and renames over the path in
// one step, so the old file stays whole until the new one is.
class ZC_BINARY_STREAM {
 public:
  ZC_BINARY_STREAM() = default;
  ~ZC_BINARY_STREAM();
  ZC_BINARY_STREAM(const ZC_BINARY_STREAM&) = delete;
  ZC_BINARY_STREAM& operator=(const ZC_BINARY_STREAM&) = delete;

  // Opens the file for reading and writing at its start, creating it empty
  // only when it does not exist.
  bool fOpen(const std::string& path);
  // Opens an existing file for reading only, so that a file the user may
  // not write is still read; writes to it fail.
  bool fOpenForReading(const std::string& path);
  // Opens a new, empty temporary file to be put in place of the path.
  bool fOpenReplace(const std::string& path);
  // Flushes the file to the disk and closes it; a replacement is then put
  // in place of the old file. True when every write succeeded and the bytes
  // are where they belong; a failed replacement leaves the old file whole.
  bool fCommit();
  // Closes the file; a replacement not committed is thrown away.
  void fClose();
  bool fIsOpen() const { return open; }
  bool fIsEof() const { return eof; }
  bool fHasFailed() const { return failed; }
  // The bytes between the position and the end of the file; 0 when the
  // stream is not open. Readers check stored counts against it.
  int64_t fGetBytesLeft() { return open ? fBytesLeft() : 0; }
  // Kept for callers that end a save with it; the file is synced by fCommit.
  void fSync() {}

  void fWriteBool(const bool* value);
  void fWriteInt(const int32_t* value);
  void fWriteUInt(const uint32_t* value);
  void fWriteLong(const int32_t* value);
  void fWriteInt64(const int64_t* value);
  void fWriteFloat(const float* value);
  void fWriteDouble(const double* value);
  void fWriteString(const std::string* value);
  void fWriteBytes(const void* bytes, size_t count);
  // The byte 0x0A, then the buffered bytes go to the file.
  void fWriteEndl();

  void fReadBool(bool* value);
  void fReadInt(int32_t* value);
  void fReadUInt(uint32_t* value);
  void fReadLong(int32_t* value);
  void fReadInt64(int64_t* value);
  void fReadFloat(float* value);
  void fReadDouble(double* value);
  // A length beyond the bytes left in the file is not trusted: nothing is
  // allocated, the string stays and the stream fails.
  void fReadString(std::string* value);
  void fReadBytes(void* bytes, size_t count);

 private:
  // Starts on a newly opened file (or none); true when there is one.
  bool fTake(FILE* opened);
  template <typename T>
  void fWriteValue(T value);
  template <typename T>
  bool fReadValue(T& value);
  bool fWriteRaw(const void* bytes, size_t count);
  // Reads exactly count bytes into a scratch copy first, so that a short
  // read leaves the destination alone.
  bool fReadRaw(void* bytes, size_t count);
  // A read that wants more than is left takes the rest and ends the stream.
  void fMarkCutShort();
  void fSwitchTo(bool writing);
  int64_t fBytesLeft();

  FILE* file = nullptr;
  bool open = false;
  bool eof = false;
  bool failed = false;
  bool writing = false;
  std::string replaceTarget;  // the path a replacement goes to; empty when rewriting in place
  std::string temporaryPath;
};

}  // namespace ZAN
