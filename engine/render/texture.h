#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace ZAN {

// Byte order of a texture's pixels: blank textures hold ARGB words (bytes
// B, G, R, A); decoded images hold bytes R, G, B, A.
enum class ZE_PIXEL_FORMAT : uint8_t { BGRA, RGBA };

// The device side of a texture, owned by the renderer. The size and the
// pixels are known as soon as the texture is made, on whatever thread made
// it; the device object is made and filled on the drawing thread before the
// texture's first use, because a GL context belongs to one thread.
struct ZS_DEVICE_TEXTURE {
  uint32_t name = 0;  // the device's texture name; 0 until uploaded
  int width = 0;
  int height = 0;
  ZE_PIXEL_FORMAT format = ZE_PIXEL_FORMAT::BGRA;
  std::vector<uint8_t> pixels;  // what the next upload sends; emptied after it unless kept
  bool dirty = false;           // pixels wait for an upload
  bool keepPixels = false;      // blank textures keep theirs for later locks
  bool ownedByTarget = false;   // a render target's colour buffer
};

// A texture handle: the device texture and the image's own size in pixels,
// from which texture coordinates are computed.
struct ZS_TEXTURE {
  ZS_DEVICE_TEXTURE* texture = nullptr;
  ZS_POINT size;

  // Copies width x height ARGB words into the texture (the renderer's
  // fUploadPixels); only blank textures are filled this way.
  void fUpload(const uint32_t* pixels);
  ZS_POINT fGetSize() const { return size; }
  ZS_TEXTURE* fGetSelf() { return this; }
  float fPixelToU(int x) const { return static_cast<float>(x) / static_cast<float>(size.x); }
  float fPixelToV(int y) const { return static_cast<float>(y) / static_cast<float>(size.y); }
};

}  // namespace ZAN
