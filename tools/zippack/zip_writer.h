#pragma once
// Writes a zip archive in memory: every entry deflated (or stored when that
// is smaller), encrypted with the traditional PKWARE cipher when a password
// is given, with one fixed timestamp, so equal inputs give equal bytes.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

struct ZipError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ZipWriter {
 public:
  // An empty password writes plain entries.
  explicit ZipWriter(std::string password);

  // Appends an entry. Names must be unique, non-empty, shorter than 260
  // bytes and free of blanks (a blank separates group and entry in the
  // game's resource names). Throws ZipError otherwise.
  void add(const std::string& name, const std::vector<std::uint8_t>& data);

  // The archive's bytes: local entries, central directory, end record.
  std::vector<std::uint8_t> finish() const;

 private:
  struct Entry {
    std::string name;
    std::uint32_t crc = 0;
    std::uint32_t size = 0;
    std::uint32_t storedSize = 0;
    std::uint16_t method = 0;
    std::uint32_t offset = 0;
  };

  std::vector<std::uint8_t> compress(const std::vector<std::uint8_t>& data, std::uint16_t& method) const;
  std::vector<std::uint8_t> encrypt(const Entry& entry, const std::vector<std::uint8_t>& data) const;

  std::string password_;
  std::vector<Entry> entries_;
  std::vector<std::uint8_t> body_;
};

}  // namespace tools
