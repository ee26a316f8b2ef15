/*
 * Turns base64 text into bytes four characters at a time and appends them to the output, so what
 * the vector already held stays in front.
 */
#include "engine/resources/plist/base64_decoder.h"

namespace ZAN {

namespace {
constexpr int kPad = -1;
constexpr int kSkip = -2;
}  // namespace

int Base64Decoder::valueOf(char character) {
  if (character >= 'A' && character <= 'Z') return character - 'A';
  if (character >= 'a' && character <= 'z') return character - 'a' + 26;
  if (character >= '0' && character <= '9') return character - '0' + 52;
  if (character == '+') return 62;
  if (character == '/') return 63;
  if (character == '=') return kPad;
  return kSkip;
}

void Base64Decoder::decode(const char* begin, const char* end, std::vector<unsigned char>& output) const {
  const char* cursor = begin;
  // The next alphabet value or pad, or false when the input is exhausted.
  auto next = [&](int& value) {
    while (cursor != end) {
      value = valueOf(*cursor++);
      if (value != kSkip) return true;
    }
    return false;
  };
  // "TWE=" gives 19, 22, 4 and a pad: first is 76 | 1 = 77 ('M'), second is 96 | 1 = 97 ('a'), and
  // the pad ends decoding.
  for (;;) {
    int c1, c2, c3, c4;
    if (!next(c1) || c1 == kPad) return;
    if (!next(c2) || c2 == kPad) return;
    if (!next(c3)) return;
    const unsigned char first = static_cast<unsigned char>((c1 << 2) | (c2 >> 4));
    if (c3 == kPad) {
      output.push_back(first);
      return;
    }
    // Nothing is pushed before this read, so a group that ends without its pad adds no bytes.
    if (!next(c4)) return;
    const unsigned char second = static_cast<unsigned char>(((c2 & 15) << 4) | (c3 >> 2));
    output.push_back(first);
    output.push_back(second);
    if (c4 == kPad) return;
    output.push_back(static_cast<unsigned char>(((c3 & 3) << 6) | c4));
  }
}

}  // namespace ZAN
