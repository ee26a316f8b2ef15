// The built artwork: every image decodes, strips and grids divide into their
// frames, and transparent pixels carry bled colour.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "tests/content/content_tree.h"
#include "tools/sheet/image.h"

namespace content::test {
namespace {

tools::Image image(const ContentTree& tree, const std::string& group, const std::string& name) {
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(tree.read(group, name, bytes)) << name;
  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("art_" + std::to_string(::getpid()) + ".png");
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  tools::Image decoded = tools::readPng(path.string());
  std::filesystem::remove(path);
  return decoded;
}

TEST(ContentArt, SheetsDivideIntoTheirFrames) {
  const ContentTree tree;
  struct Case {
    const char* group;
    const char* name;
    int columns;
    int rows;
  };
  const Case cases[] = {
      {"data/share/image/level", "cell_crossed.png", 5, 1},  // a strip of 5
      {"data/share/image/level", "cell_filled.png", 4, 2},   // an animation grid
      {"data/share/image/level", "cell_closed.png", 1, 1},
      {"data/share/image/level", "cell_locked.png", 1, 1},
      {"data/share/image/level", "block.png", 1, 1},
      {"data/share/image/level", "selection.png", 1, 1},
      {"data/share/image/level", "selection_yes.png", 1, 1},
      {"data/share/image/level", "selection_no.png", 1, 1},
      {"data/share/image/gui", "cursor.png", 1, 1},
  };
  for (const Case& c : cases) {
    const tools::Image sheet = image(tree, c.group, c.name);
    ASSERT_GT(sheet.width, 0) << c.name;
    EXPECT_EQ(sheet.width % c.columns, 0) << c.name;
    EXPECT_EQ(sheet.height % c.rows, 0) << c.name;
    EXPECT_EQ(sheet.width / c.columns, sheet.height / c.rows) << c.name << ": square frames";
  }
}

TEST(ContentArt, WidgetStripsHoldFramesOfTheSizeTheyShow) {
  const ContentTree tree;
  struct Case {
    const char* name;
    int frames;
    int frameWidth;
    int frameHeight;
  };
  const Case cases[] = {
      {"button5.png", 5, 160, 48},  // normal, hover, pressed, latched, disabled
      {"button2.png", 2, 64, 64},   // up, down
      {"page_dot.png", 2, 16, 16},  // shown page, other pages
      {"star.png", 2, 48, 48},      // earned, to earn
  };
  for (const Case& c : cases) {
    const tools::Image strip = image(tree, "data/share/image/gui", c.name);
    EXPECT_EQ(strip.width, c.frames * c.frameWidth) << c.name;
    EXPECT_EQ(strip.height, c.frameHeight) << c.name;
  }
}

TEST(ContentArt, TransparentPixelsCarryThePicturesColour) {
  const ContentTree tree;
  const tools::Image filled = image(tree, "data/share/image/level", "cell_filled.png");
  // The first frame is a small square in the middle of an empty cell: its
  // corner is transparent but coloured like the square, not black.
  const std::uint8_t* corner = filled.at(0, 0);
  EXPECT_EQ(corner[3], 0);
  EXPECT_GT(corner[1], 60) << "green of the filled cell";
  EXPECT_GT(corner[2], 50);
}

}  // namespace
}  // namespace content::test
