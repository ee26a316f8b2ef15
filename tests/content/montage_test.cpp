// The contact sheets of content_montage: for each string table the program
// draws a sheet whose index names one tile per window of the window list,
// laid out as the index says, and no tile is a blank screen.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/start_folder.h"
#include "tests/content/content_tree.h"
#include "tools/sheet/image.h"

namespace content::test {
namespace {

const char* const kWindowList = "windows.xml";
const char* const kListGroup = "data/share/main/other";
// The game's fade between screens is one colour by its nature.
const char* const kFadeWindow = "Fade_Transition";
// The sheet's layout: tiles at half the 1024 x 768 screen, a caption strip
// under each, six to a row, 8 pixels apart.
const int kColumns = 6;
const int kGap = 8;
const int kTileWidth = 512;
const int kTileHeight = 384;
const int kCaptionHeight = 40;
// A software-drawn run of the whole game, on a loaded machine.
const int kMontageBoundMs = 170000;

std::vector<uint8_t> readEntry(const ContentTree& tree, const std::string& qualified) {
  std::vector<uint8_t> bytes;
  const size_t blank = qualified.find(' ');
  if (blank != std::string::npos) tree.read(qualified.substr(0, blank), qualified.substr(blank + 1), bytes);
  return bytes;
}

std::string windowName(const std::vector<uint8_t>& bytes) {
  pugi::xml_document document;
  if (!document.load_buffer(bytes.data(), bytes.size())) return {};
  return document.document_element().attribute("_name").as_string();
}

std::vector<std::string> listedWindows(const ContentTree& tree) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(tree.read(kListGroup, kWindowList, bytes));
  pugi::xml_document list;
  list.load_buffer(bytes.data(), bytes.size());
  std::vector<std::string> names;
  for (pugi::xml_node child : list.document_element().children()) {
    const std::string file = child.attribute("file").as_string();
    if (!file.empty()) names.push_back(windowName(readEntry(tree, file)));
  }
  return names;
}

bool isFlat(const tools::Image& sheet, int left, int top) {
  const uint8_t* first = sheet.at(left, top);
  for (int y = top; y < top + kTileHeight; ++y) {
    for (int x = left; x < left + kTileWidth; ++x) {
      if (!std::equal(first, first + 3, sheet.at(x, y))) return false;
    }
  }
  return true;
}

class ContentMontage : public ::testing::TestWithParam<const char*> {};

TEST_P(ContentMontage, SheetHasOneTilePerListedWindowAndNoBlankTile) {
  const std::string language = GetParam();
  const ContentTree tree;
  const std::vector<std::string> windows = listedWindows(tree);
  ASSERT_FALSE(windows.empty());
  const ZAN::test::ZC_START_FOLDER out;
  const std::string sheetPath = out.fPath() + "/montage-" + language + ".png";
  // The software rasteriser keeps to two threads: the suite runs many
  // programs beside this one.
  setenv("LP_NUM_THREADS", "2", 1);
  std::string report;
  ASSERT_EQ(ZAN::test::fRunProgram({CONTENT_MONTAGE, NONOGRAM_TEST_RESOURCES_DIR, language, sheetPath}, &report,
                                   kMontageBoundMs),
            0)
      << report;

  std::ifstream index(out.fPath() + "/montage-" + language + ".txt");
  std::vector<std::string> tiles;
  for (std::string line; std::getline(index, line);) tiles.push_back(line);
  for (const std::string& window : windows)
    EXPECT_EQ(std::count(tiles.begin(), tiles.end(), window), 1) << window;
  EXPECT_GT(tiles.size(), windows.size()) << "splashes, loading screen, pages and levels";
  EXPECT_EQ(std::set<std::string>(tiles.begin(), tiles.end()).size(), tiles.size());

  const tools::Image sheet = tools::readPng(sheetPath);
  const int rows = static_cast<int>((tiles.size() + kColumns - 1) / kColumns);
  ASSERT_EQ(sheet.width, kGap + kColumns * (kTileWidth + kGap));
  ASSERT_EQ(sheet.height, kGap + rows * (kTileHeight + kCaptionHeight + kGap));
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (tiles[i] == kFadeWindow) continue;
    const int left = kGap + static_cast<int>(i % kColumns) * (kTileWidth + kGap);
    const int top = kGap + static_cast<int>(i / kColumns) * (kTileHeight + kCaptionHeight + kGap);
    EXPECT_FALSE(isFlat(sheet, left, top)) << tiles[i] << " is a blank screen";
  }
}

INSTANTIATE_TEST_SUITE_P(StringTables, ContentMontage, ::testing::Values("en", "de"));

}  // namespace
}  // namespace content::test
