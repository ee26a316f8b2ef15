/*
 * Reads, writes and compares pictures held as tightly packed RGB bytes, three per pixel, rows top
 * to bottom. fReadImage and fGrabScreen convert their sources to that layout, and the pixel tests
 * and fWriteImage rely on it. Both readers fill the image only after their checks pass, so a
 * failed read leaves the caller's earlier content in place.
 */
#include "support/image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "support/program.h"
#include "support/x_connection.h"
#include "support/wait.h"

namespace ZAN::test {

uint32_t ZS_IMAGE::fPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  // At width 160, pixel (3, 2) starts at byte (2 * 160 + 3) * 3 = 969.
  const uint8_t* pixel = rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
  return (uint32_t(pixel[0]) << 16) | (uint32_t(pixel[1]) << 8) | pixel[2];
}

int ZS_IMAGE::fCount(int left, int top, int right, int bottom, uint32_t color, int tolerance) const {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      // Parts of the rectangle outside the image read as 0, so they count as matches when black is
      // sought.
      const uint32_t pixel = fPixel(x, y);
      bool near = true;
      for (int shift = 0; shift <= 16; shift += 8) {
        // Subtracted as int, since unsigned values would wrap for a darker pixel. With tolerance
        // 8, 0x10 against 0x18 matches and against 0x19 does not.
        const int difference = int((pixel >> shift) & 0xFF) - int((color >> shift) & 0xFF);
        near = near && std::abs(difference) <= tolerance;
      }
      count += near;
    }
  }
  return count;
}

bool fReadImage(const std::string& path, ZS_IMAGE& image) {
  SDL_Surface* file = IMG_Load(path.c_str());
  if (!file) return false;
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_RGB24, 0);
  // Freed before the check so that a failed conversion does not leak the loaded surface.
  SDL_FreeSurface(file);
  if (!pixels) return false;
  image.width = pixels->w;
  image.height = pixels->h;
  const size_t row = static_cast<size_t>(image.width) * 3;
  image.rgb.resize(row * image.height);
  // Rows are copied one by one because SDL's pitch may exceed width * 3 through padding.
  for (int y = 0; y < image.height; ++y)
    std::memcpy(image.rgb.data() + y * row, static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch, row);
  SDL_FreeSurface(pixels);
  return true;
}

bool fWriteImage(const std::string& path, const ZS_IMAGE& image) {
  // The surface borrows the image's bytes: saving only reads them, and freeing the surface leaves
  // them alone.
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgb.data()), image.width,
                                                           image.height, 24, image.width * 3, SDL_PIXELFORMAT_RGB24);
  if (!pixels) return false;
  const bool written = IMG_SavePNG(pixels, path.c_str()) == 0;
  SDL_FreeSurface(pixels);
  return written;
}

bool fGrabScreen(ZS_IMAGE& image) {
  ZC_X_CONNECTION x(kHelperBoundMs);
  if (!x.fIsOpen()) return false;
  const xcb_screen_t* screen = x.fScreen();
  const auto cookie = xcb_get_image(x.fGet(), XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, screen->width_in_pixels,
                                    screen->height_in_pixels, ~0u);
  const auto reply = x.fReply<xcb_get_image_reply_t>(cookie.sequence, "a screenshot");
  const size_t count = static_cast<size_t>(screen->width_in_pixels) * screen->height_in_pixels;
  // A 24-bit screen keeps each pixel in 32 bits, blue first in the byte
  // order of this machine's server.
  if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply.get()) != static_cast<int>(count * 4) ||
      xcb_get_setup(x.fGet())->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
    return false;
  const uint8_t* bgrx = xcb_get_image_data(reply.get());
  image.width = screen->width_in_pixels;
  image.height = screen->height_in_pixels;
  image.rgb.resize(count * 3);
  for (size_t i = 0; i < count; ++i) {
    // Bytes 30 20 10 00 in the reply become 10 20 30; the fourth byte is dropped.
    image.rgb[i * 3] = bgrx[i * 4 + 2];
    image.rgb[i * 3 + 1] = bgrx[i * 4 + 1];
    image.rgb[i * 3 + 2] = bgrx[i * 4];
  }
  return true;
}

std::string fPixelColor(const ZS_IMAGE& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {};
  char color[8];
  std::snprintf(color, sizeof color, "%06X", image.fPixel(x, y));
  return color;
}

bool fScreenshot(const std::string& path, ZS_IMAGE& image) { return fGrabScreen(image) && fWriteImage(path, image); }

bool fShootUntil(const std::string& path, const std::function<bool(const ZS_IMAGE&)>& done, ZS_IMAGE& image,
                 int timeoutMs) {
  // Only the last screenshot is kept: the one a person looks at.
  const bool shown = fWaitUntil([&] { return fGrabScreen(image) && done(image); }, timeoutMs, 100);
  // Saved on a timeout too, so a screen that never met the condition can be looked at.
  fWriteImage(path, image);
  return shown;
}

std::string fScreenshotPath(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(NONOGRAM_BINARY_DIR) / "screenshots";
  // Leaves an existing folder as it is, and throws when the folder cannot be made.
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

}  // namespace ZAN::test
