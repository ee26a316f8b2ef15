#include "engine/resources/zip_cipher.h"

#include <zlib.h>

namespace ZAN {

namespace {
// One step of the key schedule: every plain byte, of the password and of the
// decrypted data alike, stirs the three keys.
inline void fStirKeys(uint32_t& k0, uint32_t& k1, uint32_t& k2, uint8_t plain, const z_crc_t* table) {
  k0 = table[(k0 ^ plain) & 0xff] ^ (k0 >> 8);
  k1 = (k1 + (k0 & 0xff)) * 134775813u + 1;
  k2 = table[(k2 ^ (k1 >> 24)) & 0xff] ^ (k2 >> 8);
}
}  // namespace

ZC_ZIP_CIPHER::ZC_ZIP_CIPHER(const std::string& password) : keys{0x12345678u, 0x23456789u, 0x34567890u} {
  const z_crc_t* table = get_crc_table();
  for (unsigned char c : password) fStirKeys(keys[0], keys[1], keys[2], c, table);
}

void ZC_ZIP_CIPHER::fDecrypt(uint8_t* bytes, size_t count) {
  const z_crc_t* table = get_crc_table();
  uint32_t k0 = keys[0], k1 = keys[1], k2 = keys[2];
  for (size_t i = 0; i < count; ++i) {
    const uint32_t t = (k2 | 2) & 0xffff;
    const uint8_t plain = bytes[i] ^ static_cast<uint8_t>((t * (t ^ 1)) >> 8);
    bytes[i] = plain;
    fStirKeys(k0, k1, k2, plain, table);
  }
  keys[0] = k0;
  keys[1] = k1;
  keys[2] = k2;
}

bool ZC_ZIP_CIPHER::fOpenHeader(uint8_t* header, uint8_t checkByte) {
  fDecrypt(header, HEADER_SIZE);
  return header[HEADER_SIZE - 1] == checkByte;
}

}  // namespace ZAN
