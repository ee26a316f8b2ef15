/*
 * Collects screens as half-size tiles with caption strips and lays them out as one grid image with
 * a text index. Adding a tile halves the screen at once, so the full-size frame need not be kept.
 * Writing sizes one common cell from the largest tile, fills the background, then pastes the
 * picture and its caption below it. The same loop writes the name, which keeps the index in layout
 * order.
 */
#include "tools/content_check/montage_sheet.h"

#include <algorithm>
#include <fstream>

#include "tools/sheet/image.h"

namespace game::montage {

namespace {

const uint8_t SHEET_GREY = 0x20;

// Clips at the right and bottom edges only, so left and top must not be negative. The frame's
// alpha is dropped and pasted pixels come out opaque.
void fPaste(tools::Image& sheet, const GG_FRAME& frame, int left, int top) {
  for (int y = 0; y < frame.height && top + y < sheet.height; ++y) {
    for (int x = 0; x < frame.width && left + x < sheet.width; ++x) {
      const uint32_t argb = frame.argb[static_cast<size_t>(y) * frame.width + x];
      uint8_t* pixel = sheet.at(left + x, top + y);
      pixel[0] = static_cast<uint8_t>(argb >> 16);
      pixel[1] = static_cast<uint8_t>(argb >> 8);
      pixel[2] = static_cast<uint8_t>(argb);
      pixel[3] = 0xFF;
    }
  }
}

}  // namespace

// An odd last row or column is dropped, so 5 x 3 becomes 2 x 1. Means round down: channel values
// 1, 2, 2, 2 sum to 7 and give 1.
GG_FRAME fHalve(const GG_FRAME& frame) {
  GG_FRAME half;
  half.width = frame.width / 2;
  half.height = frame.height / 2;
  half.argb.resize(static_cast<size_t>(half.width) * half.height);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      uint32_t sums[3] = {0, 0, 0};
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const uint32_t argb = frame.argb[static_cast<size_t>(y * 2 + dy) * frame.width + x * 2 + dx];
          sums[0] += (argb >> 16) & 0xFF;
          sums[1] += (argb >> 8) & 0xFF;
          sums[2] += argb & 0xFF;
        }
      }
      half.argb[static_cast<size_t>(y) * half.width + x] =
          0xFF000000u | ((sums[0] / 4) << 16) | ((sums[1] / 4) << 8) | (sums[2] / 4);
    }
  }
  return half;
}

void GG_MONTAGE_SHEET::fAdd(const std::string& name, const GG_FRAME& screen, const GG_FRAME& caption) {
  tiles.push_back({name, fHalve(screen), caption});
}

bool GG_MONTAGE_SHEET::fWrite(const std::string& pngPath, const std::string& indexPath) const {
  if (tiles.empty()) return false;
  int cellWidth = 0;
  int cellHeight = 0;
  for (const GG_TILE& tile : tiles) {
    cellWidth = std::max({cellWidth, tile.picture.width, tile.caption.width});
    cellHeight = std::max(cellHeight, tile.picture.height + tile.caption.height);
  }
  const int columns = std::min(COLUMNS, static_cast<int>(tiles.size()));
  // Rounds up: 7 tiles in 6 columns give (7 + 5) / 6 = 2 rows. The empty check above keeps the
  // divisor from being 0.
  const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
  // One gap leads and one follows each cell: six cells 100 wide need 8 + 6 * 108 = 656 pixels.
  tools::Image sheet(GAP + columns * (cellWidth + GAP), GAP + rows * (cellHeight + GAP));
  for (size_t i = 0; i < sheet.pixels.size(); i += 4) {
    sheet.pixels[i] = sheet.pixels[i + 1] = sheet.pixels[i + 2] = SHEET_GREY;
    sheet.pixels[i + 3] = 0xFF;
  }
  std::ofstream index(indexPath, std::ios::trunc);
  for (size_t i = 0; i < tiles.size(); ++i) {
    const int left = GAP + static_cast<int>(i % columns) * (cellWidth + GAP);
    const int top = GAP + static_cast<int>(i / columns) * (cellHeight + GAP);
    fPaste(sheet, tiles[i].picture, left, top);
    fPaste(sheet, tiles[i].caption, left, top + tiles[i].picture.height);
    index << tiles[i].name << '\n';
  }
  // Closing flushes, so a failed open or write shows in the stream's state before the PNG is
  // begun.
  index.close();
  if (!index) return false;
  try {
    tools::writePng(pngPath, sheet);
  } catch (const tools::ImageError&) {
    return false;
  }
  return true;
}

}  // namespace game::montage
