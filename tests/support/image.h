#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Screenshots of the test's X server and the pixels in them. A screenshot
// is read once; every pixel test then reads memory.
namespace ZAN::test {

// An image read into memory as 8-bit RGB.
struct ZS_IMAGE {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;

  // 0xRRGGBB; 0 outside the image.
  uint32_t fPixel(int x, int y) const;
  // The pixels of the rectangle [left, right) x [top, bottom) that have the
  // colour (within the tolerance per channel).
  int fCount(int left, int top, int right, int bottom, uint32_t color, int tolerance = 0) const;
};

// An image file (PNG and the like) read into memory; false when it cannot
// be read or decoded.
bool fReadImage(const std::string& path, ZS_IMAGE& image);
// The image as a PNG at the path.
bool fWriteImage(const std::string& path, const ZS_IMAGE& image);
// The colour of one pixel, "RRGGBB" in upper case (readable in a failure);
// empty outside the image.
std::string fPixelColor(const ZS_IMAGE& image, int x, int y);

// The whole screen of the X server that DISPLAY names, read from the
// server itself.
bool fGrabScreen(ZS_IMAGE& image);
// The same, also kept as a PNG at the path.
bool fScreenshot(const std::string& path, ZS_IMAGE& image);
// Takes screenshots to the path until the condition holds for one or the
// timeout passes; false then. The image is the last one taken.
bool fShootUntil(const std::string& path, const std::function<bool(const ZS_IMAGE&)>& done, ZS_IMAGE& image,
                 int timeoutMs = 30000);
// Where screenshots are kept for a person to look at: "screenshots" in the
// build tree, made when missing.
std::string fScreenshotPath(const std::string& name);

}  // namespace ZAN::test
