#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZAN {

// A decoded image: bytes R, G, B, A per pixel, top row first.
struct ZS_DECODED_IMAGE {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// Decode PNG, JPEG, BMP and the other formats SDL_image reads, and TGA,
// which has no signature to detect it by. Safe on any thread.
bool fDecodeImage(const void* bytes, size_t size, ZS_DECODED_IMAGE& image);
bool fDecodeImageFile(const char* path, ZS_DECODED_IMAGE& image);

}  // namespace ZAN
