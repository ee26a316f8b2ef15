#pragma once
// An RGBA image with straight (not premultiplied) alpha, read from and
// written to PNG files.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

struct ImageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // RGBA, row by row from the top left

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

  std::uint8_t* at(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* at(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

Image readPng(const std::string& path);
void writePng(const std::string& path, const Image& image);

}  // namespace tools
