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

  // Adds an entry. Names must be unique, non-empty, shorter than 260
  // bytes and free of blanks (a blank separates group and entry in the
  // game's resource names). Throws ZipError otherwise.
  void add(const std::string& name, const std::vector<std::uint8_t>& data);

  // The archive's bytes: the entries in byte-wise name order, whatever the
  // order they were added in, then the central directory and the end record.
  std::vector<std::uint8_t> finish() const;

 private:
  struct Entry {
    std::string name;
    std::uint32_t crc = 0;
    std::uint32_t size = 0;
    std::uint32_t storedSize = 0;
    std::uint16_t method = 0;
    std::vector<std::uint8_t> stored;  // compressed, then encrypted
  };

  std::vector<std::uint8_t> compress(const std::vector<std::uint8_t>& data, std::uint16_t& method) const;
  std::vector<std::uint8_t> encrypt(const Entry& entry, const std::vector<std::uint8_t>& data) const;
  // The fields the local and the central header share, from the version on.
  void putHeader(std::vector<std::uint8_t>& out, const Entry& entry) const;

  std::string password_;
  std::vector<Entry> entries_;
};

}  // namespace tools
