/*
 * Turns numbers into text and hexadecimal text into a number, with streams pinned to the classic
 * locale so that results do not depend on global settings.
 */
#include "engine/text/number_text.h"

#include <bit>
#include <charconv>
#include <locale>
#include <sstream>

namespace ZAN {

namespace {

// Number texts always use the classic '.' and no grouping, whatever the
// global locale says.
template <class T>
std::wstring fStreamed(T value, std::ios_base& (*base)(std::ios_base&)) {
  std::wostringstream stream;
  stream.imbue(std::locale::classic());
  stream << base << value;
  return stream.str();
}

}  // namespace

std::string* fIntToString(std::string* out, int value) {
  // The longest result, -2147483648, takes 11 characters, so to_chars cannot run out of room.
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out->assign(digits, end);
  return out;
}

uint32_t fHexToUInt(const std::string& text) {
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  uint32_t value = 0;
  stream >> std::hex >> value;
  // Reading stops at the first character that is no hex digit, so "12xyz" gives 0x12. A value
  // beyond 32 bits sets fail, so "1FFFFFFFF" gives 0.
  return stream.fail() ? 0 : value;
}

std::wstring fIntToWString(int value) { return fStreamed(value, std::dec); }
std::wstring fUIntToWString(unsigned value) { return fStreamed(value, std::dec); }
std::wstring fUIntToHexWString(unsigned value) { return fStreamed(value, std::hex); }
std::wstring fFloatToWString(float value) { return fStreamed(static_cast<double>(value), std::dec); }

// For example, 1.0f gives 0x3F800000.
int fFloatBits(float value) { return std::bit_cast<int>(value); }

}  // namespace ZAN
