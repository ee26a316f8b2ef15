#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/resources/plist/plist.h"

namespace ZAN::testing {

using Bytes = std::vector<unsigned char>;

// Lays out a binary property list from its objects (object 0 first): the
// header, the objects, an offset table of 1-byte entries and the trailer.
// The trailer fields can be overridden to build broken files.
struct BinaryPlistBuilder {
  std::vector<Bytes> objects;
  int offsetSize = 1;
  int referenceSize = 1;
  int64_t offsetTableStart = -1;  // -1: where the table really starts

  Bytes fBuild() const {
    Bytes file = {'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    Bytes table;
    for (const Bytes& object : objects) {
      const uint64_t offset = file.size();
      for (int i = offsetSize - 1; i >= 0; --i) table.push_back(static_cast<unsigned char>(offset >> (8 * i)));
      file.insert(file.end(), object.begin(), object.end());
    }
    const int64_t start = offsetTableStart >= 0 ? offsetTableStart : static_cast<int64_t>(file.size());
    file.insert(file.end(), table.begin(), table.end());
    Bytes trailer(32, 0);
    trailer[6] = static_cast<unsigned char>(offsetSize);
    trailer[7] = static_cast<unsigned char>(referenceSize);
    trailer[15] = static_cast<unsigned char>(objects.size());
    for (int i = 0; i < 8; ++i) trailer[24 + i] = static_cast<unsigned char>(uint64_t(start) >> (8 * (7 - i)));
    file.insert(file.end(), trailer.begin(), trailer.end());
    return file;
  }
};

// Reading must throw a runtime_error (with the given text, when one is given)
// and leave the output map as it was.
inline void fExpectReadFails(const void* data, int64_t size, const char* message) {
  PlistDictionaryMap out = {{"old", boost::any(1)}};
  try {
    Plist::readProperties(data, size, out);
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& error) {
    if (message) {
      EXPECT_STREQ(error.what(), message);
    }
  }
  EXPECT_EQ(out.size(), 1u);
}

}  // namespace ZAN::testing
