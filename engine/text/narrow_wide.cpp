/*
 * Converts between byte strings and wide strings one unit at a time, without any character
 * encoding.
 */
#include "engine/text/narrow_wide.h"

#include <cstdint>

namespace ZAN {

std::wstring fWidenString(const std::string& text) {
  std::wstring wide;
  wide.reserve(text.size());
  // Byte 0xE9 becomes 0xFFE9; fNarrowString keeps the low 8 bits and gets 0xE9 back, while
  // fNarrowOrMark turns it into '?'.
  for (char byte : text)
    wide.push_back(static_cast<wchar_t>(static_cast<uint16_t>(static_cast<int8_t>(byte))));
  return wide;
}

std::string fNarrowString(const std::wstring& text) {
  std::string narrow;
  narrow.reserve(text.size());
  for (wchar_t character : text) narrow.push_back(static_cast<char>(static_cast<uint8_t>(character)));
  return narrow;
}

std::string fNarrowOrMark(const wchar_t* text, size_t length) {
  std::string narrow;
  narrow.reserve(length);
  for (size_t i = 0; i < length; ++i) {
    // The unsigned cast makes a negative wchar_t a large code, so it is marked too.
    const auto code = static_cast<uint32_t>(text[i]);
    narrow.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
  }
  return narrow;
}

}  // namespace ZAN
