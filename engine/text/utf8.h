#pragma once

#include <string>

namespace ZAN {

// UTF-8 in and out of wide text (one code point per wide character).
// Decoding never fails: each invalid or cut-short sequence, overlong forms
// and encoded surrogates included, becomes one U+FFFD and decoding goes on
// after it. Encoding writes U+FFFD for a character that is no code point.
std::wstring fDecodeUtf8(const std::string& text);
std::string fEncodeUtf8(const std::wstring& text);

}  // namespace ZAN
