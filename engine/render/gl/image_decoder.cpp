#include "engine/render/gl/image_decoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <mutex>

namespace ZAN {

namespace {

// The surface's pixels converted straight into the image, one pass where
// the conversion by way of a second surface took two and an allocation.
// Palettes and colour keys are left to the surface conversion, which turns
// them into alpha.
bool fConvertDirectly(SDL_Surface* surface, ZS_DECODED_IMAGE& image) {
  if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface)) return false;
  image.width = surface->w;
  image.height = surface->h;
  image.pixels.resize(static_cast<size_t>(surface->w) * 4 * surface->h);
  SDL_LockSurface(surface);
  const bool converted = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                           surface->pitch, SDL_PIXELFORMAT_ABGR8888, image.pixels.data(),
                                           surface->w * 4) == 0;
  SDL_UnlockSurface(surface);
  return converted;
}

bool fConvertBySurface(SDL_Surface* surface, ZS_DECODED_IMAGE& image) {
  // On a little-endian machine this format is the bytes R, G, B, A; palette
  // transparency and colour keys become alpha.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  if (converted == nullptr) return false;
  image.width = converted->w;
  image.height = converted->h;
  size_t row = static_cast<size_t>(converted->w) * 4;
  image.pixels.resize(row * converted->h);
  SDL_LockSurface(converted);
  for (int y = 0; y < converted->h; ++y) {
    std::memcpy(image.pixels.data() + row * y, static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch,
                row);
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return true;
}

// Reads the image behind the stream; closes the stream. One picture at a
// time: the loading screen decodes its splashes on the main thread while the
// loader thread decodes the data tree's pictures, and SDL's surfaces share
// its cache of pixel formats, guarded by a lock the sanitizers cannot see.
bool fDecode(SDL_RWops* stream, ZS_DECODED_IMAGE& image) {
  if (stream == nullptr) return false;
  static std::mutex decoding;
  const std::lock_guard<std::mutex> one(decoding);
  SDL_Surface* surface = IMG_Load_RW(stream, 0);
  if (surface == nullptr) {
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    surface = IMG_LoadTyped_RW(stream, 0, "TGA");
  }
  SDL_RWclose(stream);
  if (surface == nullptr) return false;
  const bool converted = fConvertDirectly(surface, image) || fConvertBySurface(surface, image);
  SDL_FreeSurface(surface);
  return converted && image.width > 0 && image.height > 0;
}

}  // namespace

bool fDecodeImage(const void* bytes, size_t size, ZS_DECODED_IMAGE& image) {
  if (bytes == nullptr || size == 0 || size > static_cast<size_t>(INT32_MAX)) return false;
  return fDecode(SDL_RWFromConstMem(bytes, static_cast<int>(size)), image);
}

bool fDecodeImageFile(const char* path, ZS_DECODED_IMAGE& image) {
  if (path == nullptr) return false;
  return fDecode(SDL_RWFromFile(path, "rb"), image);
}

}  // namespace ZAN
