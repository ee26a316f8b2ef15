#pragma once

#include <cstdint>

#include "engine/resources/plist/plist_values.h"

namespace ZAN {

// Reads property lists held in memory, in the binary form ("bplist00") or the
// XML form. The one reader of the engine that reports failures by exceptions:
// std::runtime_error with a fixed text, or boost::bad_any_cast.
class Plist {
 public:
  // Replaces out with the root dictionary; out is untouched on any failure.
  static void readProperties(const void* data, int64_t size, PlistDictionaryMap& out);

  // The value of object 0 of a binary property list.
  static boost::any readBinary(const void* data, int64_t size);

  static boost::any decodeXmlNode(const pugi::xml_node& element);
  static PlistArray decodeXmlArray(const pugi::xml_node& element);
  static PlistDictionaryMap decodeXmlDictionary(const pugi::xml_node& element);
  static PlistData decodeBase64Text(const char* text);

  static const unsigned char* vecData(const std::vector<unsigned char>& bytes);

  // Nesting deeper than this is refused, so self-referencing containers and
  // hostile documents end in an error instead of exhausting the stack.
  static constexpr int kMaxDepth = 512;
};

// bytes[index .. index + size - 1] as a new sequence; throws when the range
// leaves the sequence.
std::vector<unsigned char> getRange(const std::vector<unsigned char>& bytes, int64_t index, int64_t size);

}  // namespace ZAN
