#pragma once

#include <boost/any.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace ZAN {

// The values a property list decodes to. Every value is a boost::any holding
// exactly one of: PlistDictionaryMap, PlistArray, std::string, long long,
// double, bool, PlistData or PlistDate.
using PlistDictionaryMap = std::map<std::string, boost::any>;
using PlistArray = std::vector<boost::any>;
using PlistData = std::vector<unsigned char>;

// Seconds since 1970-01-01T00:00:00Z, signed 32 bits.
class PlistDate {
 public:
  PlistDate() = default;
  explicit PlistDate(int32_t seconds) : seconds_(seconds) {}

  int32_t seconds() const { return seconds_; }

  // Reads the element's text as "YYYY-MM-DDTHH:MM:SSZ" in UTC; out-of-range
  // fields carry over like a calendar conversion. Throws when the time does
  // not fit the 32-bit count from 1970 on.
  void set(const pugi::xml_node& element);
  void set(const char* text);

 private:
  int32_t seconds_ = 0;
};

}  // namespace ZAN
