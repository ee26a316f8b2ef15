#pragma once
// Whole-file reads and writes for the build-time tools.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throw FileError ("<path>: cannot be read/written") on failure.
std::string readTextFile(const std::string& path);
std::vector<std::uint8_t> readBinaryFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace tools
