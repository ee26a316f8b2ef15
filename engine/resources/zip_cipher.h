#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ZAN {

// The traditional zip encryption: three keys stirred by CRC-32 steps, seeded
// with the password, that decrypt an entry byte by byte. Every encrypted
// entry starts with a 12-byte header whose last byte, once decrypted, must
// equal a check byte known from the entry's header.
class ZC_ZIP_CIPHER {
 public:
  static constexpr size_t HEADER_SIZE = 12;

  explicit ZC_ZIP_CIPHER(const std::string& password);

  // Decrypts the 12-byte header in place; true when its last byte is the
  // check byte (a wrong password passes this one time in 256).
  bool fOpenHeader(uint8_t* header, uint8_t checkByte);
  // Decrypts a block in place, continuing where the last call stopped.
  void fDecrypt(uint8_t* bytes, size_t count);

 private:
  uint32_t keys[3];
};

}  // namespace ZAN
