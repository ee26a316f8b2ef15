#include "support/image.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/program.h"
#include "support/wait.h"

namespace ZAN::test {

uint32_t ZS_IMAGE::fPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const uint8_t* pixel = rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
  return (uint32_t(pixel[0]) << 16) | (uint32_t(pixel[1]) << 8) | pixel[2];
}

int ZS_IMAGE::fCount(int left, int top, int right, int bottom, uint32_t color, int tolerance) const {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const uint32_t pixel = fPixel(x, y);
      bool near = true;
      for (int shift = 0; shift <= 16; shift += 8) {
        const int difference = int((pixel >> shift) & 0xFF) - int((color >> shift) & 0xFF);
        near = near && std::abs(difference) <= tolerance;
      }
      count += near;
    }
  }
  return count;
}

bool fReadImage(const std::string& path, ZS_IMAGE& image) {
  // A binary portable pixmap: "P6 <width> <height> 255" and one blank, then
  // the rows.
  std::string pixmap;
  if (fRunProgram({"convert", path, "-depth", "8", "ppm:-"}, &pixmap) != 0) return false;
  std::istringstream header(pixmap);
  std::string magic;
  int maximum = 0;
  header >> magic >> image.width >> image.height >> maximum;
  if (!header || magic != "P6" || maximum != 255) return false;
  const size_t start = static_cast<size_t>(header.tellg()) + 1;
  const size_t size = static_cast<size_t>(image.width) * image.height * 3;
  if (pixmap.size() < start + size) return false;
  image.rgb.assign(pixmap.begin() + start, pixmap.begin() + start + size);
  return true;
}

std::string fPixelColor(const ZS_IMAGE& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {};
  char color[8];
  std::snprintf(color, sizeof color, "%06X", image.fPixel(x, y));
  return color;
}

bool fScreenshot(const std::string& path) {
  return fRunProgram({"import", "-window", "root", "png:" + path}) == 0;
}

bool fScreenshot(const std::string& path, ZS_IMAGE& image) { return fScreenshot(path) && fReadImage(path, image); }

bool fShootUntil(const std::string& path, const std::function<bool(const ZS_IMAGE&)>& done, ZS_IMAGE& image,
                 int timeoutMs) {
  return fWaitUntil([&] { return fScreenshot(path, image) && done(image); }, timeoutMs, 100);
}

std::string fScreenshotPath(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(NONOGRAM_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

}  // namespace ZAN::test
