/*
 * Converts between UTF-8 bytes and wide text with one code point per character. Decoding looks up
 * each lead byte in fSequenceOf, which gives the length, the first code bits and the range of the
 * second byte, then adds six bits per following byte. Encoding replaces invalid codes first, so
 * fAppendUtf8 chooses its length by value alone.
 */
#include "engine/text/utf8.h"

namespace ZAN {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool fIsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bounds of the second byte after a lead byte, which rule out overlong
// forms, surrogates and code points above U+10FFFF; false for a byte that
// cannot lead.
bool fSequenceOf(unsigned char lead, int& length, char32_t& code, unsigned char& low, unsigned char& high) {
  low = 0x80;
  high = 0xBF;
  // Leads 0xC0 and 0xC1 are left out because they could only encode values below 0x80, which fit
  // in one byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    // E0 A0 80 is U+0800, the first code that needs three bytes; ED 9F BF is U+D7FF, the last
    // before the surrogates.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    // F0 90 80 80 is U+10000 and F4 8F BF BF is U+10FFFF, the two ends of the four-byte range.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return false;
  }
  return true;
}

void fAppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    // U+00E9 gives 0xC3 from its top bits and 0xA9 from its low six.
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::wstring fDecodeUtf8(const std::string& text) {
  std::wstring out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
      out += static_cast<wchar_t>(lead);
      continue;
    }
    int length = 0;
    char32_t code = 0;
    unsigned char low = 0, high = 0;
    if (!fSequenceOf(lead, length, code, low, high)) {
      out += static_cast<wchar_t>(REPLACEMENT);
      continue;
    }
    // The bytes that still fit the sequence are consumed with it, so a
    // broken sequence gives one replacement, not one per byte.
    bool whole = true;
    for (int k = 1; k < length; ++k) {
      const unsigned char next = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
      const bool fits = k == 1 ? next >= low && next <= high : fIsContinuation(next);
      // The byte that does not fit stays unread and is looked at again as a lead: E2 82 41 gives
      // U+FFFD and then 'A'.
      if (i >= text.size() || !fits) {
        whole = false;
        break;
      }
      // For E2 82 AC the code grows from 0x2 to 0x82 to 0x20AC.
      code = (code << 6) | (next & 0x3F);
      ++i;
    }
    out += static_cast<wchar_t>(whole ? code : REPLACEMENT);
  }
  return out;
}

std::string fEncodeUtf8(const std::wstring& text) {
  std::string out;
  out.reserve(text.size());
  for (const wchar_t character : text) {
    const char32_t code = static_cast<char32_t>(character);
    // A negative wchar_t becomes a value far above 0x10FFFF in the cast and is replaced as well.
    const bool valid = code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    fAppendUtf8(out, valid ? code : REPLACEMENT);
  }
  return out;
}

}  // namespace ZAN
