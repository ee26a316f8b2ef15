#pragma once
// The traditional PKWARE stream cipher of zip archives: three 32-bit keys
// stirred by the password and by every plain byte.

#include <cstdint>
#include <string>

namespace tools {

class PkwareCipher {
 public:
  explicit PkwareCipher(const std::string& password);

  std::uint8_t encrypt(std::uint8_t plain);
  std::uint8_t decrypt(std::uint8_t cipher);

 private:
  std::uint8_t keystream() const;
  void stir(std::uint8_t plain);

  std::uint32_t keys_[3];
};

}  // namespace tools
