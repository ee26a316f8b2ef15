/*
 * Decodes binary property lists built byte by byte and checks the values, or the error thrown for
 * a malformed file. A builder turns a list of objects into a file; for single values fSingleEntry
 * wraps the object in a dictionary under "k", fRead decodes it and fValueOf takes the value out
 * again. Malformed files are gathered in one table and must each end in an exception, some of them
 * with an exact message.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/resources/plist/plist.h"
#include "resources/plist/plist_test_support.h"

namespace ZAN {
namespace {

using testing::BinaryPlistBuilder;
using testing::Bytes;

PlistDictionaryMap fRead(const Bytes& file) {
  PlistDictionaryMap out;
  Plist::readProperties(file.data(), static_cast<int64_t>(file.size()), out);
  return out;
}

// A dictionary {key "k": value} where the value is object 2.
BinaryPlistBuilder fSingleEntry(const Bytes& value) {
  BinaryPlistBuilder builder;
  // The high half of the first byte is the type and the low half the count: 0xD1 is a dictionary
  // with one pair, followed by its key reference 1 and value reference 2, and 0x51 is a string of
  // one character.
  builder.objects = {{0xD1, 0x01, 0x02}, {0x51, 'k'}, value};
  return builder;
}

// Returned by value, because the map it is taken from is a temporary.
boost::any fValueOf(const Bytes& valueObject) { return fRead(fSingleEntry(valueObject).fBuild()).at("k"); }

TEST(PlistBinary, FiftyByteFileDecodesToOneEntry) {
  // Eight header bytes come first, then the dictionary at 8, the key at 11 and the integer at 13.
  // The offset table at 15 lists 8, 0x0B and 0x0D in one byte each. The trailer of 32 bytes gives
  // both sizes as 1, three objects, root 0 and the table position 0x0F: 8 + 7 + 3 + 32 = 50.
  const Bytes file = {0x62, 0x70, 0x6c, 0x69, 0x73, 0x74, 0x30, 0x30, 0xD1, 0x01, 0x02, 0x51, 0x61, 0x10, 0x01,
                      0x08, 0x0B, 0x0D, 0,    0,    0,    0,    0,    0,    1,    1,    0,    0,    0,    0,
                      0,    0,    0,    3,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
                      0,    0,    0,    0,    0x0F};
  ASSERT_EQ(file.size(), 50u);
  const PlistDictionaryMap map = fRead(file);
  ASSERT_EQ(map.size(), 1u);
  EXPECT_EQ(boost::any_cast<long long>(map.at("a")), 1);
}

TEST(PlistBinary, ScalarValues) {
  const double one = 1.0;
  uint64_t bits;
  std::memcpy(&bits, &one, 8);
  Bytes eightByteReal = {0x23};
  // The format stores numbers high byte first, so the bits are taken from the top down whatever
  // the byte order of the machine.
  for (int i = 7; i >= 0; --i) eightByteReal.push_back(static_cast<unsigned char>(bits >> (8 * i)));

  // One-byte integers are unsigned, so 0xFF is 255, while eight bytes are signed and all ones give
  // -1. Of a 16-byte integer only the low eight bytes count: the nines are dropped and 1, 2 remain
  // as 0x102.
  EXPECT_EQ(boost::any_cast<long long>(fValueOf({0x10, 0xFF})), 255);
  EXPECT_EQ(boost::any_cast<long long>(fValueOf({0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})), -1);
  EXPECT_EQ(boost::any_cast<long long>(fValueOf({0x14, 9, 9, 9, 9, 9, 9, 9, 9, 0, 0, 0, 0, 0, 0, 1, 2})), 0x102);
  EXPECT_EQ(boost::any_cast<double>(fValueOf({0x22, 0x3F, 0xC0, 0x00, 0x00})), 1.5);
  EXPECT_EQ(boost::any_cast<double>(fValueOf(eightByteReal)), 1.0);
  EXPECT_EQ(boost::any_cast<bool>(fValueOf({0x08})), false);
  EXPECT_EQ(boost::any_cast<bool>(fValueOf({0x09})), true);
  // Dates count seconds from the start of 2001, so zero becomes 978307200 in Unix time.
  EXPECT_EQ(boost::any_cast<PlistDate>(fValueOf({0x33, 0, 0, 0, 0, 0, 0, 0, 0})).seconds(), 978307200);
  // -0.5 seconds: 978307199.5 truncates toward zero.
  EXPECT_EQ(boost::any_cast<PlistDate>(fValueOf({0x33, 0xBF, 0xE0, 0, 0, 0, 0, 0, 0})).seconds(), 978307199);
  EXPECT_EQ(boost::any_cast<std::string>(fValueOf({0x50})), "");
  EXPECT_EQ(boost::any_cast<PlistData>(fValueOf({0x43, 1, 2, 3})), (PlistData{1, 2, 3}));
}

TEST(PlistBinary, LongCountsFollowAsIntegerObjects) {
  // A low half of F means that the count did not fit and follows as an integer object: 0x10 0x14
  // says 20 characters.
  Bytes string = {0x5F, 0x10, 0x14};
  for (int i = 0; i < 20; ++i) string.push_back(static_cast<unsigned char>('a' + i));
  EXPECT_EQ(boost::any_cast<std::string>(fValueOf(string)), "abcdefghijklmnopqrst");
}

TEST(PlistBinary, ContainersAndKeyOrder) {
  BinaryPlistBuilder builder;
  // {"b": [1, "x"], "a": 2, "a": 3}: iteration sorts keys, the later pair wins.
  builder.objects = {{0xD3, 1, 2, 2, 3, 5, 6}, {0x51, 'b'}, {0x51, 'a'}, {0xA2, 4, 7}, {0x10, 1},
                     {0x10, 2},                {0x10, 3},   {0x51, 'x'}};
  const PlistDictionaryMap map = fRead(builder.fBuild());
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.begin()->first, "a");
  EXPECT_EQ(boost::any_cast<long long>(map.at("a")), 3);
  // Cast to a reference, which looks at the array inside the map without copying it.
  const PlistArray& array = boost::any_cast<const PlistArray&>(map.at("b"));
  ASSERT_EQ(array.size(), 2u);
  EXPECT_EQ(boost::any_cast<long long>(array[0]), 1);
  EXPECT_EQ(boost::any_cast<std::string>(array[1]), "x");
}

TEST(PlistBinary, ReferenceSizeZeroEmptiesContainers) {
  BinaryPlistBuilder builder;
  builder.objects = {{0xD1, 1, 2}, {0x51, 'k'}, {0x10, 1}};
  // References of no bytes cannot name a key or a value; the outcome is an empty map, not an
  // error.
  builder.referenceSize = 0;
  EXPECT_TRUE(fRead(builder.fBuild()).empty());
}

TEST(PlistBinary, RootIsAlwaysObjectZero) {
  Bytes file = fSingleEntry({0x10, 7}).fBuild();
  // The last eight bytes hold the table position and the eight before them the root, so this is
  // the root's low byte. Only objects 0 to 2 exist, so a reader that honoured the field could not
  // return 7.
  file[file.size() - 9] = 3;  // root-object field names object 3
  EXPECT_EQ(boost::any_cast<long long>(fRead(file).at("k")), 7);
}

struct Malformed {
  const char* name;
  Bytes file;
  const char* message;  // nullptr: any orderly runtime_error
};

// Works on its own copy, so the same good file can serve for several rows. A distance of 1 is the
// last byte.
Bytes fWithTrailerByte(Bytes file, size_t fromEnd, unsigned char value) {
  file[file.size() - fromEnd] = value;
  return file;
}

std::vector<Malformed> fMalformedFiles() {
  const Bytes good = fSingleEntry({0x10, 1}).fBuild();
  BinaryPlistBuilder selfReference;
  selfReference.objects = {{0xA1, 0}};
  BinaryPlistBuilder loop;
  // Objects 2 and 3 are arrays that hold each other, a cycle that a check for direct
  // self-reference alone would not notice.
  loop.objects = {{0xD1, 1, 2}, {0x51, 'k'}, {0xA1, 3}, {0xA1, 2}};
  BinaryPlistBuilder fanOut;  // each array holds the next one twice
  // There is no cycle here, but unrolling doubles the work at each level: from array 1 to array 39
  // it would reach the integer 2^39 times. The reader has to give up instead.
  for (unsigned char i = 0; i < 40; ++i) fanOut.objects.push_back({0xA2, static_cast<unsigned char>(i + 1), static_cast<unsigned char>(i + 1)});
  fanOut.objects.push_back({0x10, 0});
  // The root must be a dictionary, so the first array is replaced by one whose value is array 1
  // and whose key is object 41, added last.
  fanOut.objects[0] = {0xD1, 41, 1};
  fanOut.objects.push_back({0x51, 'k'});
  BinaryPlistBuilder badReference = fSingleEntry({0x10, 1});
  badReference.objects[0] = {0xD1, 0x01, 0x09};
  BinaryPlistBuilder twoByteKey;
  // The key is a string of one two-byte character, a type that is refused in the place of a key.
  twoByteKey.objects = {{0xD1, 1, 2}, {0x61, 0, 'k'}, {0x10, 1}};
  BinaryPlistBuilder integerKey;
  integerKey.objects = {{0xD1, 1, 2}, {0x10, 5}, {0x10, 1}};
  BinaryPlistBuilder raggedTable = fSingleEntry({0x10, 1});
  raggedTable.offsetSize = 2;
  Bytes ragged = raggedTable.fBuild();
  // The trailer takes the last 32 bytes, so the byte 33 from the end is the last of the table. The
  // table's start does not move, but its final two-byte offset is now cut short.
  ragged.erase(ragged.end() - 33);  // offset table loses its last byte
  // Distances from the end follow the trailer: 1 is the low byte of the table position, 26 the
  // offset size and 33 the last offset. The first row keeps 39 bytes, one fewer than the 8 of the
  // header and the 32 of the trailer together.
  return {
      {"shorter than header and trailer", Bytes(good.begin(), good.begin() + 39), nullptr},
      {"offset table past the trailer", fWithTrailerByte(good, 1, 0xF0), nullptr},
      {"offset size zero", fWithTrailerByte(good, 26, 0), nullptr},
      {"offset out of range", fWithTrailerByte(good, 33, 0x7F), nullptr},
      {"reference out of range", badReference.fBuild(), nullptr},
      {"container holds itself", selfReference.fBuild(), nullptr},
      {"containers hold each other", loop.fBuild(), nullptr},
      {"shared objects blow up", fanOut.fBuild(), nullptr},
      {"negative count", fSingleEntry({0x5F, 0x12, 0xFF, 0xFF, 0xFF, 0xF0}).fBuild(), nullptr},
      {"count past the end", fSingleEntry({0x4F, 0x10, 0x7F}).fBuild(), "Out of bounds getRange"},
      {"real of two bytes", fSingleEntry({0x21, 0, 0}).fBuild(), nullptr},
      {"date out of range", fSingleEntry({0x33, 0x7F, 0xF0, 0, 0, 0, 0, 0, 0}).fBuild(), nullptr},
      {"null byte", fSingleEntry({0x00}).fBuild(), "Plist: null byte encountered, unsure how to parse"},
      {"fill byte", fSingleEntry({0x0F}).fBuild(), "Plist: fill byte encountered, unsure how to parse"},
      {"unknown header", fSingleEntry({0x05}).fBuild(), "Plist: unknown header \x05"},
      {"two-byte string key", twoByteKey.fBuild(), "This type is not supported"},
      {"integer key", integerKey.fBuild(), "Error parsing dictionary.  Key can't be parsed as a string"},
      {"ragged offset table", ragged, "Out of bounds getRange"},
  };
}

TEST(PlistBinary, MalformedFilesFailInOrder) {
  for (const Malformed& bad : fMalformedFiles()) {
    // Names the row in a failure, which would otherwise point to the same line for each file.
    SCOPED_TRACE(bad.name);
    testing::fExpectReadFails(bad.file.data(), static_cast<int64_t>(bad.file.size()), bad.message);
  }
}

TEST(PlistBinary, RangeHelpers) {
  const Bytes bytes = {1, 2, 3};
  EXPECT_EQ(getRange(bytes, 1, 2), (Bytes{2, 3}));
  // A start right behind the last element is valid as long as nothing is asked for; two elements
  // from index 2 would need index 3 and throw.
  EXPECT_TRUE(getRange(bytes, 3, 0).empty());
  EXPECT_THROW(getRange(bytes, 2, 2), std::runtime_error);
  EXPECT_THROW(getRange(bytes, -1, 1), std::runtime_error);
  // EXPECT_THROW would not compare the message, hence the explicit catch. An empty vector is
  // refused even for an empty range, unlike the case above.
  try {
    getRange(Bytes{}, 0, 0);
    ADD_FAILURE();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Plist::vecData trying to get pointer to empty std::vector");
  }
}

}  // namespace
}  // namespace ZAN
