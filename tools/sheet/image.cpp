/*
 * Moves images between PNG files and memory through libpng's simplified API, turning its failures
 * into ImageError with the path in front.
 */
#include "tools/sheet/image.h"

#include <png.h>

namespace tools {

Image readPng(const std::string& path) {
  png_image info{};
  info.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&info, path.c_str())) {
    throw ImageError(path + ": " + info.message);
  }
  // Makes libpng convert whatever the file holds to four 8-bit channels, matching the buffer Image
  // allocates.
  info.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(info.width), static_cast<int>(info.height));
  if (!png_image_finish_read(&info, nullptr, image.pixels.data(), 0, nullptr)) {
    const std::string message = info.message;
    png_image_free(&info);
    throw ImageError(path + ": " + message);
  }
  return image;
}

void writePng(const std::string& path, const Image& image) {
  png_image info{};
  info.version = PNG_IMAGE_VERSION;
  info.width = static_cast<png_uint_32>(image.width);
  info.height = static_cast<png_uint_32>(image.height);
  info.format = PNG_FORMAT_RGBA;
  // A row stride of 0 means tightly packed rows, as Image stores them.
  if (!png_image_write_to_file(&info, path.c_str(), 0, image.pixels.data(), 0, nullptr)) {
    throw ImageError(path + ": " + info.message);
  }
}

}  // namespace tools
