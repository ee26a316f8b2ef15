/*
 * Lists a zip archive's entries and reads their content through two handles on the same path.
 * minizip keeps a cursor on the current entry, which the go-to and find calls move and the info,
 * password and read calls use, so an entry must be selected first. A read then takes three steps:
 * fReadStored fetches the raw bytes into the shared buffer, the cipher decrypts them there if
 * needed, and fUnpack copies or inflates them into a new buffer and checks the CRC.
 */
#include "engine/resources/zip_archive.h"

#include <minizip/unzip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/SERVICE/result_codes.h"
#include "engine/resources/zip_cipher.h"

namespace ZAN {

namespace {
constexpr uint32_t FLAG_DATA_DESCRIPTOR = 1 << 3;
constexpr uint32_t METHOD_STORED = 0;

// With a data descriptor the CRC is not known when the header is written, so
// the check byte comes from the modification time instead.
uint8_t fCheckByte(const ZS_ZIP_ENTRY_INFO& info) {
  // With a time field of 0x5A216B3C the descriptor case gives 0x6B; with a CRC of 0xDEADBEEF the
  // other case gives 0xDE.
  return (info.flag & FLAG_DATA_DESCRIPTOR) ? (info.dosDateTime >> 8) & 0xff : info.crc >> 24;
}

bool fIsReadableMethod(uint32_t method) { return method == METHOD_STORED || method == Z_DEFLATED; }
}  // namespace

ZC_ZIP_ARCHIVE::ZC_ZIP_ARCHIVE(const std::string& path) : handle(unzOpen64(path.c_str())), file(path.c_str()) {}

ZC_ZIP_ARCHIVE::~ZC_ZIP_ARCHIVE() {
  if (handle) unzClose(handle);
}

bool ZC_ZIP_ARCHIVE::fGoToFirst() { return handle && unzGoToFirstFile(handle) == UNZ_OK; }

bool ZC_ZIP_ARCHIVE::fGoToNext() { return handle && unzGoToNextFile(handle) == UNZ_OK; }

bool ZC_ZIP_ARCHIVE::fReadInfo(ZS_ZIP_ENTRY_INFO& info) {
  unz_file_info64 raw;
  char shortName[256];
  if (unzGetCurrentFileInfo64(handle, &raw, shortName, sizeof shortName, nullptr, 0, nullptr, 0) != UNZ_OK)
    return false;
  // A name of exactly 256 bytes fills the buffer without a terminator, so the length comes from
  // the directory and not from a search for NUL.
  if (raw.size_filename <= sizeof shortName) {
    info.name.assign(shortName, raw.size_filename);
  } else {
    // minizip cuts a long name to the buffer without a terminator: ask again
    // with room for all of it.
    info.name.resize(raw.size_filename);
    if (unzGetCurrentFileInfo64(handle, &raw, info.name.data(), raw.size_filename, nullptr, 0, nullptr, 0) !=
        UNZ_OK)
      return false;
  }
  info.flag = raw.flag;
  info.method = raw.compression_method;
  info.dosDateTime = raw.dosDate;
  info.crc = raw.crc;
  info.compressedSize = raw.compressed_size;
  info.uncompressedSize = raw.uncompressed_size;
  unz64_file_pos position;
  // When minizip gives no position, known stays false and a later fFind walks the directory
  // instead of jumping.
  info.position.known = unzGetFilePos64(handle, &position) == UNZ_OK;
  info.position.directoryOffset = position.pos_in_zip_directory;
  info.position.index = position.num_of_file;
  return true;
}

void ZC_ZIP_ARCHIVE::fListNames(std::vector<std::string>& names, std::vector<ZS_ARCHIVE_POSITION>* positions) {
  ZS_ZIP_ENTRY_INFO info;
  if (!fGoToFirst() || !fReadInfo(info)) return;
  // Name and position are appended together, so two vectors that start with equal sizes stay
  // matched by index. The listing ends at the first entry that cannot be read.
  do {
    names.push_back(info.name);
    if (positions) positions->push_back(info.position);
  } while (fGoToNext() && fReadInfo(info));
}

bool ZC_ZIP_ARCHIVE::fFind(const std::string& name, ZS_ZIP_ENTRY_INFO& info) {
  if (!fGoToFirst()) return false;
  // The first match wins when a name occurs twice. After a failed search info holds the last entry
  // read, so only the return value tells whether it is of use.
  while (fReadInfo(info)) {
    if (info.name == name) return true;
    if (!fGoToNext()) return false;
  }
  return false;
}

bool ZC_ZIP_ARCHIVE::fFind(const std::string& name, const ZS_ARCHIVE_POSITION& position, ZS_ZIP_ENTRY_INFO& info) {
  if (position.known) {
    const unz64_file_pos where = {position.directoryOffset, position.index};
    // The name is compared again because a position noted earlier may point at another entry by
    // now; any mismatch falls through to the full walk.
    if (unzGoToFilePos64(handle, &where) == UNZ_OK && fReadInfo(info) && info.name == name) return true;
  }
  return fFind(name, info);
}

bool ZC_ZIP_ARCHIVE::fPasswordOpens(const ZS_ZIP_ENTRY_INFO& info, const std::string& password) {
  if (!info.fIsEncrypted()) return true;
  int method = 0, level = 0;
  // The last argument asks for raw mode, so minizip hands over the bytes as stored, and the first
  // 12 of an encrypted entry are its cipher header.
  if (unzOpenCurrentFile2(handle, &method, &level, 1) != UNZ_OK) return false;
  uint8_t header[ZC_ZIP_CIPHER::HEADER_SIZE];
  const bool opens = unzReadCurrentFile(handle, header, sizeof header) == int(sizeof header) &&
                     ZC_ZIP_CIPHER(password).fOpenHeader(header, fCheckByte(info));
  unzCloseCurrentFile(handle);
  return opens;
}

int ZC_ZIP_ARCHIVE::fReadStored(const ZS_ZIP_ENTRY_INFO& info) {
  int method = 0, level = 0;
  // Opening the entry makes minizip read the local header, whose length varies, and only then is
  // the start of the data known.
  if (unzOpenCurrentFile2(handle, &method, &level, 1) != UNZ_OK) return RC_FAIL;
  // Before any read this is where the entry's bytes start.
  const uint64_t start = unzGetCurrentFileZStreamPos64(handle);
  unzCloseCurrentFile(handle);
  // A stated size beyond the archive is false; the read below would fail on it anyway.
  const uint64_t archiveSize = static_cast<uint64_t>(std::max<int64_t>(file.fGetStamp().size, 0));
  // The start is checked first so that the subtraction cannot wrap, and subtracting avoids an
  // overflowing sum. In a 1000-byte archive with data starting at 100, a stated size of 901
  // exceeds the 900 left and stops here, before packed grows to it.
  if (start > archiveSize || info.compressedSize > archiveSize - start) return RC_STOP;
  packed.resize(info.compressedSize);
  return file.fReadAt(packed.data(), packed.size(), start) ? RC_OK : RC_STOP;
}

int ZC_ZIP_ARCHIVE::fReadCurrent(const ZS_ZIP_ENTRY_INFO& info, const std::string& password,
                                 int64_t sizeLimit, char*& bytes) {
  // These checks come before any data is read or allocated. A negative limit counts as 0 and lets
  // only empty entries through; the strict bound on INT32_MAX leaves room for the extra NUL byte.
  if (info.uncompressedSize > uint64_t(std::max<int64_t>(sizeLimit, 0)) || info.uncompressedSize >= INT32_MAX ||
      !fIsReadableMethod(info.method))
    return RC_FAIL;
  if (const int read = fReadStored(info); read != RC_OK) return read;
  const uint8_t* data = packed.data();
  size_t size = packed.size();
  if (info.fIsEncrypted()) {
    // Without the right password the entry's bytes are cipher text: a read
    // that cannot give the entry's content fails rather than hand it over.
    ZC_ZIP_CIPHER cipher(password);
    // The size test must precede fOpenHeader, which decrypts 12 bytes in place. That call also
    // moves the keys past the header, so the fDecrypt below has to use the same cipher object.
    if (password.empty() || size < ZC_ZIP_CIPHER::HEADER_SIZE || !cipher.fOpenHeader(packed.data(), fCheckByte(info)))
      return RC_STOP;
    data += ZC_ZIP_CIPHER::HEADER_SIZE;
    size -= ZC_ZIP_CIPHER::HEADER_SIZE;
    cipher.fDecrypt(packed.data() + ZC_ZIP_CIPHER::HEADER_SIZE, size);
  }
  // From here the buffer belongs to this method until success hands it to the caller, who frees it
  // with delete[]. On every failure bytes keeps its old value.
  char* out = new (std::nothrow) char[info.uncompressedSize + 1];
  if (!out) return RC_FAIL;
  const int result = fUnpack(info, data, size, out);
  if (result != RC_OK) {
    delete[] out;
    return result;
  }
  out[info.uncompressedSize] = 0;
  bytes = out;
  return RC_OK;
}

int ZC_ZIP_ARCHIVE::fUnpack(const ZS_ZIP_ENTRY_INFO& info, const uint8_t* data, size_t size, char* out) {
  const uInt expected = static_cast<uInt>(info.uncompressedSize);
  bool whole = false;
  if (info.method == METHOD_STORED) {
    // Stored data must match the stated size exactly: an encrypted entry of 112 packed bytes has
    // 100 left after its header, so it must state 100.
    whole = size == expected;
    if (whole) std::memcpy(out, data, expected);
  } else {
    z_stream stream{};
    // Negative window bits select raw deflate, as zip entries carry no zlib header or trailer.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return RC_FAIL;
    // zlib counts input in 32 bits; a larger stated size cannot be a true one.
    if (size <= UINT32_MAX) {
      stream.next_in = const_cast<Bytef*>(data);
      stream.avail_in = static_cast<uInt>(size);
      stream.next_out = reinterpret_cast<Bytef*>(out);
      stream.avail_out = expected;
      // Both conditions are needed: a stream longer than stated does not reach its end, and a
      // shorter one leaves output space unused.
      whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    }
    inflateEnd(&stream);
  }
  // The CRC covers the plain content, so it also catches a wrong password that happened to pass
  // the one-byte header check.
  if (!whole || crc32(0, reinterpret_cast<const Bytef*>(out), expected) != info.crc) return RC_STOP;
  return RC_OK;
}

}  // namespace ZAN
