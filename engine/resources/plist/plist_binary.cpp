/*
 * Decodes a binary property list held in memory into nested boost::any values. The decoder's
 * constructor copies the input, reads the trailer for the field widths and the table's place, and
 * splits the rest into object bytes and an offset table. Decoding then starts at object 0 and
 * recurses: a container reads the numbers of its members, and each number goes through the offset
 * table to a type byte that picks the decoding method. Multi-byte reads go through getRange, which
 * throws when a run leaves its sequence, so a malformed length ends in an exception.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/resources/plist/plist.h"

namespace ZAN {

namespace {

constexpr int64_t kTrailerSize = 32;
constexpr int64_t kHeaderSize = 8;
constexpr double kSecondsFrom1970To2001 = 978307200.0;
// Objects referenced twice are decoded twice; this budget stops documents
// that share objects to blow up exponentially.
constexpr int64_t kMaxDecodedObjects = 1 << 20;

// Being noreturn, it can end a switch case or a function that returns a value without a return
// after it.
[[noreturn]] void fFail(const char* text) { throw std::runtime_error(text); }

// The run of bytes as a big-endian unsigned number, truncated to 64 bits.
uint64_t fBigEndian(const std::vector<unsigned char>& run) {
  // Bytes 01 02 give 258; in a run longer than eight bytes the leading ones are shifted out and
  // the last eight remain.
  uint64_t value = 0;
  for (unsigned char byte : run) value = (value << 8) | byte;
  return value;
}

// Keeps the low 32 bits as a signed number, so FF FF FF FF becomes -1, which objectPosition
// refuses.
int32_t fLow32(const std::vector<unsigned char>& run) {
  return static_cast<int32_t>(static_cast<uint32_t>(fBigEndian(run)));
}

class PlistBinaryDecoder {
 public:
  PlistBinaryDecoder(const unsigned char* data, int64_t size) {
    // At least 40 bytes are needed; a negative size fails here too, before the copy below uses it.
    if (size < kHeaderSize + kTrailerSize) fFail("Plist: binary data too short");
    const std::vector<unsigned char> file(data, data + size);
    readTrailer(getRange(file, size - kTrailerSize, kTrailerSize));
    // A start of 2^63 or more has turned negative by now and is caught here. The lower bound also
    // keeps objectBytes_ from being empty, and the upper one keeps the table's length from going
    // negative.
    if (offsetTableStart_ < kHeaderSize || offsetTableStart_ > size - kTrailerSize) {
      fFail("Plist: offset table outside the file");
    }
    objectBytes_ = getRange(file, 0, offsetTableStart_);
    readOffsetTable(getRange(file, offsetTableStart_, size - kTrailerSize - offsetTableStart_));
  }

  boost::any decodeObject(int32_t number, int depth) {
    if (depth > Plist::kMaxDepth) fFail("Plist: nesting too deep");
    // Counts decodings, not distinct objects, over the decoder's whole life.
    if (++decoded_ > kMaxDecodedObjects) fFail("Plist: too many objects");
    const int64_t position = objectPosition(number);
    const unsigned char type = objectBytes_[position];
    switch (type >> 4) {
      case 0x0: return decodeBool(type);
      // The value is stored as long long, so a reader must any_cast to exactly that type.
      case 0x1: return static_cast<long long>(decodeInteger(position).value);
      case 0x2: return decodeReal(position, type);
      case 0x3: return decodeDate(position);
      case 0x4: return decodeData(position);
      case 0x5: return decodeAscii(position);
      case 0xA: return decodeArray(number, depth);
      case 0xD: return decodeDictionary(number, depth);
      default: fFail("This type is not supported");
    }
  }

 private:
  struct Integer {
    int64_t value;
    int64_t width;
  };

  void readTrailer(const std::vector<unsigned char>& trailer) {
    offsetSize_ = trailer[6];
    referenceSize_ = trailer[7];
    offsetTableStart_ = static_cast<int64_t>(fBigEndian(getRange(trailer, 24, 8)));
  }

  void readOffsetTable(const std::vector<unsigned char>& table) {
    if (table.empty()) return;
    if (offsetSize_ == 0) fFail("Plist: offset size of 0");
    // The table must be a whole number of entries: with 5 bytes and an entry size of 2, the
    // getRange at position 4 throws.
    for (int64_t position = 0; position < int64_t(table.size()); position += offsetSize_) {
      offsets_.push_back(fLow32(getRange(table, position, offsetSize_)));
    }
  }

  int64_t objectPosition(int32_t number) const {
    if (number < 0 || number >= int64_t(offsets_.size())) fFail("Plist: object reference out of range");
    const int64_t position = offsets_[number];
    if (position < 0 || position >= int64_t(objectBytes_.size())) fFail("Plist: object offset out of range");
    return position;
  }

  static bool decodeBool(unsigned char type) {
    switch (type) {
      case 0x08: return false;
      case 0x09: return true;
      case 0x00: fFail("Plist: null byte encountered, unsure how to parse");
      case 0x0F: fFail("Plist: fill byte encountered, unsure how to parse");
      default: throw std::runtime_error(std::string("Plist: unknown header ") + char(type));
    }
  }

  Integer decodeInteger(int64_t position) const {
    // The low nibble is a power of two: 0x11 means 2 bytes follow. Shorter values are not
    // sign-extended, so a single FF reads as 255, while eight of them read as -1.
    const int64_t width = int64_t(1) << (objectBytes_[position] & 0x0F);
    return {static_cast<int64_t>(fBigEndian(getRange(objectBytes_, position + 1, width))), width};
  }

  double decodeReal(int64_t position, unsigned char type) const {
    const int64_t width = int64_t(1) << (type & 0x0F);
    const std::vector<unsigned char> run = getRange(objectBytes_, position + 1, width);
    const uint64_t bits = fBigEndian(run);
    if (width == 8) {
      double value;
      std::memcpy(&value, &bits, sizeof value);
      return value;
    }
    if (width == 4) {
      const uint32_t narrow = static_cast<uint32_t>(bits);
      float value;
      // The four bytes are reinterpreted as a float first and widened to double on return.
      std::memcpy(&value, &narrow, sizeof value);
      return value;
    }
    fFail("Plist: real of unsupported size");
  }

  PlistDate decodeDate(int64_t position) const {
    const uint64_t bits = fBigEndian(getRange(objectBytes_, position + 1, 8));
    double seconds;
    std::memcpy(&seconds, &bits, sizeof seconds);
    const double since1970 = std::trunc(seconds + kSecondsFrom1970To2001);
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused before the cast.
    if (!(since1970 >= std::numeric_limits<int32_t>::min() && since1970 <= std::numeric_limits<int32_t>::max())) {
      fFail("Plist: date out of range");
    }
    return PlistDate(static_cast<int32_t>(since1970));
  }

  // The count of a data, string or container object and where its contents begin.
  struct Count {
    int64_t count;
    int64_t contents;
  };

  Count readCount(int64_t position) const {
    const int nibble = objectBytes_[position] & 0x0F;
    // Counts up to 14 sit in the type byte itself. A nibble of 15 means an integer object follows:
    // 5F 10 14 at position p gives count 20 with the contents at p + 3.
    if (nibble != 0x0F) return {nibble, position + 1};
    if (position + 1 >= int64_t(objectBytes_.size())) fFail("Out of bounds getRange");
    const Integer integer = decodeInteger(position + 1);
    const int32_t count = static_cast<int32_t>(static_cast<uint32_t>(integer.value));
    if (count < 0) fFail("Plist: negative count");
    return {count, position + 2 + integer.width};
  }

  PlistData decodeData(int64_t position) const {
    const Count count = readCount(position);
    return getRange(objectBytes_, count.contents, count.count);
  }

  std::string decodeAscii(int64_t position) const {
    const Count count = readCount(position);
    const std::vector<unsigned char> run = getRange(objectBytes_, count.contents, count.count);
    return std::string(run.begin(), run.end());
  }

  std::vector<int32_t> readContainerRefs(int32_t number) const {
    const int64_t position = objectPosition(number);
    const Count count = readCount(position);
    // A dictionary stores a key and a value reference per entry, hence twice the count.
    const int64_t references = (objectBytes_[position] >> 4) == 0xD ? 2 * count.count : count.count;
    std::vector<int32_t> result;
    if (referenceSize_ == 0) return result;
    const std::vector<unsigned char> run = getRange(objectBytes_, count.contents, references * referenceSize_);
    for (int64_t i = 0; i < references; ++i) {
      result.push_back(fLow32(getRange(run, i * referenceSize_, referenceSize_)));
    }
    return result;
  }

  PlistArray decodeArray(int32_t number, int depth) {
    PlistArray array;
    // An array that contains itself keeps recursing here until the depth limit throws.
    for (int32_t reference : readContainerRefs(number)) array.push_back(decodeObject(reference, depth + 1));
    return array;
  }

  PlistDictionaryMap decodeDictionary(int32_t number, int depth) {
    const std::vector<int32_t> references = readContainerRefs(number);
    // All keys come first, then all values: with 6 references, pairs is 3 and key 1 belongs to the
    // value at index 4.
    const size_t pairs = references.size() / 2;
    PlistDictionaryMap dictionary;
    for (size_t i = 0; i < pairs; ++i) {
      const boost::any key = decodeObject(references[i], depth + 1);
      try {
        // Only objects decoded by decodeAscii hold a std::string, so a key of another type throws
        // bad_any_cast, which is turned into the runtime_error below.
        const std::string& text = boost::any_cast<const std::string&>(key);
        dictionary[text] = decodeObject(references[pairs + i], depth + 1);
      } catch (const boost::bad_any_cast&) {
        fFail("Error parsing dictionary.  Key can't be parsed as a string");
      }
    }
    return dictionary;
  }

  // The trailer's object count and root number are not consulted: the root
  // is always object 0 and the offset table alone says what exists.
  std::vector<int32_t> offsets_;
  // The file from its first byte up to the offset table, header included, so file offsets index it
  // directly.
  std::vector<unsigned char> objectBytes_;
  int offsetSize_ = 0;
  int64_t offsetTableStart_ = 0;
  int referenceSize_ = 0;
  int64_t decoded_ = 0;
};

}  // namespace

std::vector<unsigned char> getRange(const std::vector<unsigned char>& bytes, int64_t index, int64_t size) {
  const int64_t length = static_cast<int64_t>(bytes.size());
  // Compares size with the room left instead of adding index and size, which could overflow:
  // length 10, index 8 leaves 2, so size 3 fails.
  if (index < 0 || size < 0 || index > length || size > length - index) fFail("Out of bounds getRange");
  // An empty sequence throws in vecData even when size is 0.
  const unsigned char* first = Plist::vecData(bytes) + index;
  return std::vector<unsigned char>(first, first + size);
}

const unsigned char* Plist::vecData(const std::vector<unsigned char>& bytes) {
  if (bytes.empty()) fFail("Plist::vecData trying to get pointer to empty std::vector");
  return bytes.data();
}

boost::any Plist::readBinary(const void* data, int64_t size) {
  PlistBinaryDecoder decoder(static_cast<const unsigned char*>(data), size);
  return decoder.decodeObject(0, 0);
}

}  // namespace ZAN
