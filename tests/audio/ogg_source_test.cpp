/*
 * Checks the callbacks that present a byte array as a file to a decoder. Reading and seeking share
 * the source's position, so each check depends on where the last call left it.
 */
#include "engine/audio/ogg_source.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace ZAN {
namespace {

TEST(OggSource, ReadCopiesAtMostTheBytesLeft) {
  const unsigned char data[5] = {1, 2, 3, 4, 5};
  ZS_OGG_SOURCE source;
  source.data = data;
  source.size = 5;
  unsigned char out[8] = {};
  EXPECT_EQ(fOggRead(out, 1, 3, &source), 3u);
  EXPECT_EQ(fOggTell(&source), 3);
  // The result counts bytes, not items: fread would return 1 here.
  EXPECT_EQ(fOggRead(out, 2, 4, &source), 2u);  // asked for 8 bytes, 2 left
  EXPECT_EQ(out[0], 4);
  EXPECT_EQ(out[1], 5);
  EXPECT_EQ(fOggRead(out, 1, 1, &source), 0u);  // at the end
  // The product of size and count does not fit in size_t, and must not be taken for a readable
  // amount.
  EXPECT_EQ(fOggRead(out, SIZE_MAX, 2, &source), 0u);
  EXPECT_EQ(fOggClose(&source), 0);
}

TEST(OggSource, SeekStaysInsideTheData) {
  const unsigned char data[10] = {};
  struct Case {
    int start;
    ogg_int64_t offset;
    int whence;
    int result;
    int position;
  };
  // A refused seek leaves the position at 4. Offset 10, just past the last byte, is allowed and 11
  // is not. The low 32 bits of 1 << 40 are zero, so an offset cut to 32 bits would wrongly
  // succeed.
  const Case cases[] = {
      {4, 7, SEEK_SET, 0, 7},    {4, 2, SEEK_CUR, 0, 6},   {4, 0, SEEK_END, 0, 10},  {4, -3, SEEK_END, 0, 7},
      {4, 10, SEEK_SET, 0, 10},  {4, -1, SEEK_SET, -1, 4}, {4, 11, SEEK_SET, -1, 4}, {4, -5, SEEK_CUR, -1, 4},
      {4, 1, SEEK_END, -1, 4},   {4, 0, 7, -1, 4},         {4, int64_t{1} << 40, SEEK_CUR, -1, 4},
  };
  for (const Case& c : cases) {
    ZS_OGG_SOURCE source;
    source.data = data;
    source.size = 10;
    source.position = c.start;
    SCOPED_TRACE(testing::Message() << "offset " << c.offset << " whence " << c.whence);
    EXPECT_EQ(fOggSeek(&source, c.offset, c.whence), c.result);
    EXPECT_EQ(fOggTell(&source), c.position);
  }
}

}  // namespace
}  // namespace ZAN
