#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <vector>

namespace ZAN::test {

// The surface as PNG bytes (the surface is freed); `pixelBytes` is room for
// the pixels beyond the headers.
inline std::vector<uint8_t> fSavePng(SDL_Surface* surface, size_t pixelBytes) {
  std::vector<uint8_t> bytes(pixelBytes + 4096);
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  IMG_SavePNG_RW(surface, stream, 0);
  bytes.resize(static_cast<size_t>(SDL_RWtell(stream)));
  SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  return bytes;
}

// The ARGB words as a PNG file in memory.
inline std::vector<uint8_t> fEncodePng(int width, int height, const std::vector<uint32_t>& argb) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < width; ++x) row[x] = argb[y * width + x];
  }
  return fSavePng(surface, static_cast<size_t>(width) * height * 4);
}

// A 1 x 2 palette PNG whose second colour is marked transparent (tRNS).
inline std::vector<uint8_t> fEncodePalettePng() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
  SDL_Color colours[2] = {{255, 0, 0, 255}, {0, 0, 255, 0}};
  SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
  static_cast<uint8_t*>(surface->pixels)[0] = 0;
  static_cast<uint8_t*>(surface->pixels)[1] = 1;
  return fSavePng(surface, 0);
}

// A 2 x 1 RGB PNG, without alpha: the colours 10 20 30 and 40 50 60.
inline std::vector<uint8_t> fEncodeRgbPng() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 24, SDL_PIXELFORMAT_RGB24);
  const uint8_t rgb[6] = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60};
  for (int i = 0; i < 6; ++i) static_cast<uint8_t*>(surface->pixels)[i] = rgb[i];
  return fSavePng(surface, 0);
}

// An uncompressed 32-bit TGA, top row first: a format with no signature.
inline std::vector<uint8_t> fEncodeTga(int width, int height, const std::vector<uint32_t>& argb) {
  std::vector<uint8_t> bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                static_cast<uint8_t>(width), static_cast<uint8_t>(width >> 8),
                                static_cast<uint8_t>(height), static_cast<uint8_t>(height >> 8), 32, 0x28};
  for (uint32_t word : argb) {
    for (int shift : {0, 8, 16, 24}) bytes.push_back(static_cast<uint8_t>(word >> shift));
  }
  return bytes;
}

}  // namespace ZAN::test
