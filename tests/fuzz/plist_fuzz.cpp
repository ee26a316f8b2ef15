// Feeds arbitrary bytes to the property-list reader: every input must either
// decode or fail with the reader's own exceptions, within bounds and time.
#include <boost/any.hpp>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "engine/resources/plist/plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ZAN::PlistDictionaryMap out;
  try {
    ZAN::Plist::readProperties(data, static_cast<int64_t>(size), out);
  } catch (const std::runtime_error&) {
  } catch (const boost::bad_any_cast&) {
  }
  return 0;
}
