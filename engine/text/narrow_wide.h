#pragma once

#include <cstddef>
#include <string>

namespace ZAN {

// One wide character per byte, each byte taken as signed 8 bits and kept to
// 16 bits: bytes 0x80 to 0xFF become 0xFF80 to 0xFFFF.
std::wstring fWidenString(const std::string& text);

// One byte per wide character: its low 8 bits.
std::string fNarrowString(const std::wstring& text);

// The C-locale narrowing of a wide text: characters up to 0xFF become that
// byte, any other character cannot be written and becomes '?'.
std::string fNarrowOrMark(const wchar_t* text, size_t length);

}  // namespace ZAN
