#pragma once

#include <vector>

namespace ZAN {

// Decodes base64 text as property lists store it: characters outside the
// alphabet are skipped wherever they stand and the first pad ends decoding.
class Base64Decoder {
 public:
  // 0..63 for the alphabet, -1 for the pad "=", -2 for everything else.
  static int valueOf(char character);

  void decode(const char* begin, const char* end, std::vector<unsigned char>& output) const;
};

}  // namespace ZAN
