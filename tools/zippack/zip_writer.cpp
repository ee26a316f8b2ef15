/*
 * Builds the archive in two phases. add() validates the name, takes the checksum of the plain
 * data, deflates, encrypts if a password is set, and appends the result to entries_. finish() only
 * reads those entries, so it can be called again or followed by more add() calls. It writes local
 * headers with their data, then a central directory that points back to them by offset, then the
 * end record.
 */
#include "tools/zippack/zip_writer.h"

#include <algorithm>
#include <limits>

#include <zlib.h>

#include "tools/zippack/pkware_cipher.h"

namespace tools {

namespace {

constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kVersionNeeded = 20;
constexpr std::uint16_t kEncryptedFlag = 1;
// 1980-01-01 00:00:00, the earliest date the format can hold.
constexpr std::uint16_t kDosTime = 0;
// The day sits in the low five bits, the month from bit 5 and the years since 1980 from bit 9,
// giving 0x0021.
constexpr std::uint16_t kDosDate = (1 << 5) | 1;
constexpr std::size_t kCipherHeaderSize = 12;
constexpr std::size_t kMaxNameBytes = 259;

// Writes the low byte first and drops bits above 16, so the signature 0x04034b50 comes out of
// put32() as 50 4b 03 04.
void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, value & 0xffffu);
  put16(out, value >> 16);
}

void putBytes(std::vector<std::uint8_t>& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

std::uint32_t checked32(std::size_t value) {
  if (value > std::numeric_limits<std::uint32_t>::max()) throw ZipError("archive larger than 4 GiB");
  return static_cast<std::uint32_t>(value);
}

}  // namespace

ZipWriter::ZipWriter(std::string password) : password_(std::move(password)) {}

std::vector<std::uint8_t> ZipWriter::compress(const std::vector<std::uint8_t>& data, std::uint16_t& method) const {
  z_stream stream{};
  // Raw deflate (negative window bits): zip entries carry no zlib wrapper.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw ZipError("zlib cannot start a deflate stream");
  }
  // deflateBound() gives the worst-case output size, so a single deflate() call with Z_FINISH can
  // complete the stream; any result but Z_STREAM_END is a failure.
  std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  // Runs before the result is checked, so zlib's state is released on the throwing path too.
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw ZipError("zlib failed to deflate an entry");
  // A tie also goes to stored. Empty data deflates to two bytes, so it is stored with none.
  if (out.size() >= data.size()) {
    method = kStored;
    return data;
  }
  method = kDeflated;
  return out;
}

std::vector<std::uint8_t> ZipWriter::encrypt(const Entry& entry, const std::vector<std::uint8_t>& data) const {
  // A fresh cipher per entry lets a reader decrypt one entry without the others. The 12 header
  // bytes go through it first and advance the keys, so 5 data bytes become 17 stored ones.
  PkwareCipher cipher(password_);
  std::vector<std::uint8_t> out;
  out.reserve(kCipherHeaderSize + data.size());
  // The header's first eleven bytes only need to differ between entries;
  // drawing them from the entry's own name and checksum keeps the archive
  // reproducible. The last byte lets readers check the password.
  std::uint32_t seed = entry.crc ^ static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(entry.name.data()),
                                                                   static_cast<uInt>(entry.name.size())));
  for (std::size_t i = 0; i + 1 < kCipherHeaderSize; ++i) {
    seed = seed * 1103515245u + 12345u;
    out.push_back(cipher.encrypt(static_cast<std::uint8_t>(seed >> 16)));
  }
  out.push_back(cipher.encrypt(static_cast<std::uint8_t>(entry.crc >> 24)));
  for (std::uint8_t byte : data) out.push_back(cipher.encrypt(byte));
  return out;
}

void ZipWriter::add(const std::string& name, const std::vector<std::uint8_t>& data) {
  if (name.empty() || name.size() > kMaxNameBytes) throw ZipError("entry name \"" + name + "\" must have 1 to 259 bytes");
  if (name.find_first_of(" \t") != std::string::npos) throw ZipError("entry name \"" + name + "\" holds a blank");
  for (const Entry& earlier : entries_) {
    if (earlier.name == name) throw ZipError("entry \"" + name + "\" is added twice");
  }
  if (entries_.size() >= 0xffffu) throw ZipError("too many entries");

  Entry entry;
  entry.name = name;
  // The size check comes before the casts to uInt here and in compress(), which would otherwise
  // cut off a larger length.
  entry.size = checked32(data.size());
  entry.crc = static_cast<std::uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));
  entry.stored = compress(data, entry.method);
  // Encryption follows compression because encrypted bytes hardly shrink. It also needs entry.crc
  // to be set already, and storedSize is taken afterwards so that it includes the cipher header.
  if (!password_.empty()) entry.stored = encrypt(entry, entry.stored);
  entry.storedSize = checked32(entry.stored.size());
  // Appending last means an add() that throws earlier leaves entries_ unchanged.
  entries_.push_back(std::move(entry));
}

void ZipWriter::putHeader(std::vector<std::uint8_t>& out, const Entry& entry) const {
  put16(out, kVersionNeeded);
  put16(out, password_.empty() ? 0 : kEncryptedFlag);
  put16(out, entry.method);
  put16(out, kDosTime);
  put16(out, kDosDate);
  put32(out, entry.crc);
  put32(out, entry.storedSize);
  put32(out, entry.size);
  put16(out, static_cast<std::uint32_t>(entry.name.size()));
  put16(out, 0);  // no extra field
}

std::vector<std::uint8_t> ZipWriter::finish() const {
  std::vector<const Entry*> sorted;
  for (const Entry& entry : entries_) sorted.push_back(&entry);
  // add() rejects duplicate names, so no two compare equal and the order is fully determined.
  std::sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) { return a->name < b->name; });

  std::vector<std::uint8_t> out;
  std::vector<std::uint32_t> offsets;
  for (const Entry* entry : sorted) {
    // Taken before the signature is written, since the central directory must point at the start
    // of the local header.
    offsets.push_back(checked32(out.size()));
    put32(out, 0x04034b50u);
    putHeader(out, *entry);
    putBytes(out, entry->name);
    out.insert(out.end(), entry->stored.begin(), entry->stored.end());
  }
  const std::uint32_t directoryOffset = checked32(out.size());
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    put32(out, 0x02014b50u);
    put16(out, kVersionNeeded);  // made by: the same version, MS-DOS attributes
    putHeader(out, *sorted[i]);
    put16(out, 0);  // comment
    put16(out, 0);  // disk
    put16(out, 0);  // internal attributes
    put32(out, 0);  // external attributes
    put32(out, offsets[i]);
    putBytes(out, sorted[i]->name);
  }
  // Must be computed before the end record's signature is appended, or those bytes would count as
  // directory.
  const std::uint32_t directorySize = checked32(out.size() - directoryOffset);
  put32(out, 0x06054b50u);
  // Two disk numbers, both zero for a single-part archive; the entry count then appears twice, for
  // this disk and in total.
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<std::uint32_t>(sorted.size()));
  put16(out, static_cast<std::uint32_t>(sorted.size()));
  put32(out, directorySize);
  put32(out, directoryOffset);
  put16(out, 0);  // comment
  return out;
}

}  // namespace tools
