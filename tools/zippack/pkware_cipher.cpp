/*
 * XORs each byte with a keystream byte derived from the third key, then stirs the plain byte into
 * all three keys. Both directions therefore stay in step only if bytes are processed in order,
 * starting from a fresh object with the same password.
 */
#include "tools/zippack/pkware_cipher.h"

#include <zlib.h>

namespace tools {

namespace {

std::uint32_t crcStep(std::uint32_t crc, std::uint8_t byte) {
  static const z_crc_t* const table = get_crc_table();
  return static_cast<std::uint32_t>(table[(crc ^ byte) & 0xff]) ^ (crc >> 8);
}

}  // namespace

PkwareCipher::PkwareCipher(const std::string& password) : keys_{0x12345678u, 0x23456789u, 0x34567890u} {
  for (char c : password) stir(static_cast<std::uint8_t>(c));
}

std::uint8_t PkwareCipher::keystream() const {
  const std::uint32_t temp = (keys_[2] | 2u) & 0xffffu;
  return static_cast<std::uint8_t>((temp * (temp ^ 1u)) >> 8);
}

void PkwareCipher::stir(std::uint8_t plain) {
  keys_[0] = crcStep(keys_[0], plain);
  keys_[1] = (keys_[1] + (keys_[0] & 0xffu)) * 134775813u + 1u;
  keys_[2] = crcStep(keys_[2], static_cast<std::uint8_t>(keys_[1] >> 24));
}

std::uint8_t PkwareCipher::encrypt(std::uint8_t plain) {
  const std::uint8_t cipher = plain ^ keystream();
  stir(plain);
  return cipher;
}

std::uint8_t PkwareCipher::decrypt(std::uint8_t cipher) {
  const std::uint8_t plain = cipher ^ keystream();
  // The recovered plain byte is stirred, not the cipher byte, to match encrypt().
  stir(plain);
  return plain;
}

}  // namespace tools
