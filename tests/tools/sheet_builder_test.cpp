/*
 * Tests how single frames are joined into one sprite sheet, and how colours spread into
 * transparent pixels. Frames are made in memory with a plain fill, so the expected value at a
 * sheet position follows from the frame's index. A last test writes a PNG and reads it back.
 */
#include "tools/sheet/sheet_builder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace tools {
namespace {

struct Rgba {
  std::uint8_t r, g, b, a;
};

// Four bytes per pixel in the order red, green, blue, alpha; an empty fill gives fully transparent
// black.
Image frame(int w, int h, Rgba fill) {
  Image image(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = image.at(x, y);
      p[0] = fill.r, p[1] = fill.g, p[2] = fill.b, p[3] = fill.a;
    }
  }
  return image;
}

TEST(SheetBuilder, LaysFramesOutAsStripsAndGrids) {
  struct Case {
    int frames;
    int columns;
    int width;
    int height;
  };
  // 5, 3 and 2 frame strips, a 4 x 2 animation grid and a grid whose last row is short.
  const Case cases[] = {{5, 5, 40, 6}, {3, 3, 24, 6}, {2, 2, 16, 6}, {8, 4, 32, 12}, {5, 2, 16, 18}};
  for (const Case& c : cases) {
    std::vector<Image> frames;
    // Red is 10 for the first frame, 20 for the second and so on, so a misplaced frame shows and
    // none equals the 0 of a blank cell.
    for (int i = 0; i < c.frames; ++i) frames.push_back(frame(8, 6, {static_cast<std::uint8_t>(10 * (i + 1)), 0, 0, 255}));
    const Image sheet = assembleSheet(frames, c.columns);
    EXPECT_EQ(sheet.width, c.width) << c.frames << " frames";
    EXPECT_EQ(sheet.height, c.height) << c.frames << " frames";
    EXPECT_EQ(sheet.width % c.columns, 0);
    for (int i = 0; i < c.frames; ++i) {
      // Samples a point 3 right and 2 down inside the frame. Frame 4 of the 5-frame grid with 2
      // columns lies in column 0, row 2, so it is read at x = 3, y = 14.
      const int x = (i % c.columns) * 8 + 3;
      const int y = (i / c.columns) * 6 + 2;
      EXPECT_EQ(sheet.at(x, y)[0], 10 * (i + 1)) << "frame " << i << " of " << c.frames;
    }
  }
  const Image shortRow = assembleSheet(std::vector<Image>(3, frame(4, 4, {9, 9, 9, 255})), 2);
  // Three 4 by 4 frames in 2 columns make an 8 by 8 sheet, and the point 6, 6 falls in its unused
  // fourth cell.
  EXPECT_EQ(shortRow.at(6, 6)[3], 0) << "the cell after the last frame stays transparent";
}

TEST(SheetBuilder, RefusesFramesThatDoNotFit) {
  // In order: no frames, unequal heights, no columns, and more columns than frames.
  EXPECT_THROW(assembleSheet({}, 1), ImageError);
  EXPECT_THROW(assembleSheet({frame(8, 8, {}), frame(8, 7, {})}, 2), ImageError);
  EXPECT_THROW(assembleSheet({frame(8, 8, {}), frame(8, 8, {})}, 0), ImageError);
  EXPECT_THROW(assembleSheet({frame(8, 8, {}), frame(8, 8, {})}, 3), ImageError);
}

TEST(SheetBuilder, BleedsNearestColoursIntoTransparentPixelsWithinEachFrame) {
  Image red = frame(5, 5, {0, 0, 0, 0});
  red.at(2, 2)[0] = 200, red.at(2, 2)[3] = 255;
  Image blue = frame(5, 5, {0, 0, 0, 0});
  // This pixel lands at x = 5 of the sheet, right beside the red frame's last column, where a
  // spread that ignored frame borders would leak.
  blue.at(0, 0)[2] = 180, blue.at(0, 0)[3] = 128;
  const Image empty = frame(5, 5, {1, 2, 3, 0});
  const Image sheet = assembleSheet({red, blue, empty}, 3);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(sheet.at(x, y)[0], 200) << "red frame " << x << "," << y;
      EXPECT_EQ(sheet.at(x, y)[2], 0) << "no blue crosses into the red frame";
      EXPECT_EQ(sheet.at(5 + x, y)[2], 180) << "blue frame " << x << "," << y;
      EXPECT_EQ(sheet.at(5 + x, y)[0], 0);
      EXPECT_EQ(sheet.at(10 + x, y)[0], 1) << "a frame with nothing visible is left alone";
    }
  }
  EXPECT_EQ(sheet.at(0, 0)[3], 0) << "bleeding keeps pixels transparent";
  EXPECT_EQ(sheet.at(5, 0)[3], 128);

  // Two colours meet halfway: each transparent pixel takes the mean of the
  // visible neighbours that reached it first.
  Image pair = frame(3, 1, {0, 0, 0, 0});
  pair.at(0, 0)[0] = 100, pair.at(0, 0)[3] = 255;
  pair.at(2, 0)[0] = 200, pair.at(2, 0)[3] = 255;
  bleedAlpha(pair, 0, 0, 3, 1);
  // The middle pixel is reached from both sides at once: (100 + 200) / 2 = 150.
  EXPECT_EQ(pair.at(1, 0)[0], 150);
}

TEST(SheetBuilder, PngFilesRoundTrip) {
  // The process id keeps test processes running at the same time from sharing a file.
  const std::string path = (std::filesystem::temp_directory_path() / ("sheet_" + std::to_string(::getpid()) + ".png")).string();
  Image image = frame(3, 2, {10, 20, 30, 40});
  // A single differing pixel in the last corner makes a flipped or shifted image fail the
  // comparison.
  image.at(2, 1)[1] = 250;
  writePng(path, image);
  const Image back = readPng(path);
  // Removed before the checks, which cleans up even if they fail and provides the missing file for
  // the last one.
  std::filesystem::remove(path);
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, image.pixels);
  EXPECT_THROW(readPng(path), ImageError) << "a missing file";
}

}  // namespace
}  // namespace tools
