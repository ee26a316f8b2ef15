/*
 * Turns property-list data into nested boost::any values. readProperties tells binary from XML by
 * the leading bytes, and the XML branch walks the parsed tree recursively, with one decoder object
 * counting the depth for the whole walk. Malformed structure is reported by exceptions, and the
 * caller's map is written only after everything has decoded.
 */
#include <pugixml.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/resources/plist/base64_decoder.h"
#include "engine/resources/plist/plist.h"

namespace ZAN {

namespace {

const char kBinaryHeader[] = "bplist00";

// An empty element has no first child; pugixml then gives a null node whose value is "", so the
// result is never a null pointer.
const char* fText(const pugi::xml_node& element) { return element.first_child().value(); }

// Decimal integer text as far as it reads, like atoi, but a value outside
// 32 bits is refused instead of overflowing.
long long fXmlInteger(const char* text) {
  // strtoll sets errno only on failure and never clears it, so an old ERANGE would otherwise
  // reject a good number.
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  if (errno == ERANGE || value < std::numeric_limits<int32_t>::min() ||
      value > std::numeric_limits<int32_t>::max()) {
    throw std::runtime_error("Plist: XML integer out of range");
  }
  return value;
}

// The first test matters: strchr also matches the terminating zero, so empty text would otherwise
// count as true.
bool fXmlBoolean(const char* text) { return text[0] && std::strchr("1tTyY", text[0]); }

class PlistXmlDecoder {
 public:
  boost::any decodeNode(const pugi::xml_node& element) {
    const DepthGuard guard(depth_);
    const std::string name = element.name();
    if (name == "dict") return decodeDictionary(element);
    if (name == "array") return decodeArray(element);
    if (name == "string") return std::string(fText(element));
    if (name == "integer") return fXmlInteger(fText(element));
    if (name == "real") return std::atof(fText(element));
    if (name == "false") return false;
    if (name == "true") return true;
    if (name == "boolean") return fXmlBoolean(fText(element));
    if (name == "data") return Plist::decodeBase64Text(fText(element));
    if (name == "date") {
      PlistDate date;
      date.set(element);
      return date;
    }
    throw std::runtime_error("Plist: XML unknown node type " + name);
  }

  PlistArray decodeArray(const pugi::xml_node& element) {
    PlistArray array;
    for (pugi::xml_node child : element.children()) array.push_back(decodeNode(child));
    return array;
  }

  PlistDictionaryMap decodeDictionary(const pugi::xml_node& element) {
    PlistDictionaryMap dictionary;
    // Children must alternate key and value, and each pass consumes one such pair: the body steps
    // from key to value, the loop header on to the next key. When a key occurs twice, the later
    // value wins.
    for (pugi::xml_node cursor = element.first_child(); cursor; cursor = cursor.next_sibling()) {
      if (std::strcmp(cursor.name(), "key") != 0) {
        throw std::runtime_error("Plist: XML dictionary key expected but not found");
      }
      const std::string key = fText(cursor);
      cursor = cursor.next_sibling();
      if (!cursor) throw std::runtime_error("Plist: XML dictionary value expected for key " + key + "but not found");
      if (std::strcmp(cursor.name(), "key") == 0) {
        throw std::runtime_error("Plist: XML dictionary value expected for key " + key + "but found another key node");
      }
      dictionary[key] = decodeNode(cursor);
    }
    return dictionary;
  }

 private:
  struct DepthGuard {
    explicit DepthGuard(int& depth) : depth_(depth) {
      if (++depth_ > Plist::kMaxDepth) {
        // A constructor that throws never gets its destructor run, so the count is taken back
        // here.
        --depth_;
        throw std::runtime_error("Plist: nesting too deep");
      }
    }
    ~DepthGuard() { --depth_; }
    int& depth_;
  };

  int depth_ = 0;
};

}  // namespace

boost::any Plist::decodeXmlNode(const pugi::xml_node& element) { return PlistXmlDecoder().decodeNode(element); }

PlistArray Plist::decodeXmlArray(const pugi::xml_node& element) { return PlistXmlDecoder().decodeArray(element); }

PlistDictionaryMap Plist::decodeXmlDictionary(const pugi::xml_node& element) {
  return PlistXmlDecoder().decodeDictionary(element);
}

PlistData Plist::decodeBase64Text(const char* text) {
  PlistData bytes;
  Base64Decoder().decode(text, text + std::strlen(text), bytes);
  return bytes;
}

void Plist::readProperties(const void* data, int64_t size, PlistDictionaryMap& out) {
  if (!data || size <= 0) throw std::runtime_error("Plist: Empty plist data");
  boost::any root;
  // The size is tested first so that memcmp never reads past a shorter buffer.
  if (size >= 8 && std::memcmp(data, kBinaryHeader, 8) == 0) {
    root = readBinary(data, size);
  } else {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(data, static_cast<size_t>(size), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) throw std::runtime_error(std::string("Plist: XML parsed with error ") + parsed.description());
    // Without a plist element this passes a null node, whose empty name makes decodeNode throw.
    root = decodeXmlNode(document.child("plist").first_child());
  }
  // A root that is not a dictionary throws boost::bad_any_cast here, before out is touched.
  out = boost::any_cast<const PlistDictionaryMap&>(root);
}

}  // namespace ZAN

