/*
 * Reads and writes whole files in binary mode, so that line endings pass unchanged, and reports
 * failures as a FileError that names the path.
 */
#include "tools/common/files.h"

#include <fstream>
#include <iterator>

namespace tools {

namespace {

template <typename Container>
Container readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError(path + ": cannot be read");
  // Stream buffer iterators copy raw bytes, whitespace included. An empty file gives an empty
  // container.
  return Container(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeWhole(const std::string& path, const char* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // After a failed open this does nothing and the stream stays failed, so the one test below
  // covers both.
  out.write(data, static_cast<std::streamsize>(size));
  if (!out) throw FileError(path + ": cannot be written");
}

}  // namespace

std::string readTextFile(const std::string& path) { return readWhole<std::string>(path); }

std::vector<std::uint8_t> readBinaryFile(const std::string& path) { return readWhole<std::vector<std::uint8_t>>(path); }

void writeFile(const std::string& path, const std::string& text) { writeWhole(path, text.data(), text.size()); }

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  writeWhole(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace tools
