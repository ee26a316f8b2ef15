/*
 * Copies equally sized frames into the cells of one sheet, then fills the invisible pixels of each
 * cell with nearby colour. Sizes are checked for the whole list before the sheet is allocated, so
 * the copy loop can rely on one cell size. Filling works in place and is confined to the rectangle
 * it is given, which is how assembleSheet() keeps one frame's colours out of the next cell.
 */
#include "tools/sheet/sheet_builder.h"

#include <cstring>
#include <string>

namespace tools {

Image assembleSheet(const std::vector<Image>& frames, int columns) {
  if (frames.empty()) throw ImageError("a sheet needs at least one frame");
  const int count = static_cast<int>(frames.size());
  if (columns < 1 || columns > count) {
    throw ImageError("column count " + std::to_string(columns) + " does not fit " + std::to_string(count) + " frames");
  }
  const int w = frames[0].width;
  const int h = frames[0].height;
  for (const Image& frame : frames) {
    if (frame.width != w || frame.height != h) {
      throw ImageError("frames differ in size: " + std::to_string(w) + "x" + std::to_string(h) + " and " +
                       std::to_string(frame.width) + "x" + std::to_string(frame.height));
    }
  }
  // Rounds up so that a partly filled last row gets its space: 7 frames in 3 columns give (7 + 2)
  // / 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  Image sheet(w * columns, h * rows);
  for (int i = 0; i < count; ++i) {
    const int left = (i % columns) * w;
    const int top = (i / columns) * h;
    for (int y = 0; y < h; ++y) {
      // Goes row by row because the sheet's rows are wider than the frame's; a pixel takes 4
      // bytes.
      std::memcpy(sheet.at(left, top + y), frames[i].at(0, y), static_cast<std::size_t>(w) * 4);
    }
    bleedAlpha(sheet, left, top, w, h);
  }
  return sheet;
}

void bleedAlpha(Image& image, int left, int top, int width, int height) {
  std::vector<char> known(static_cast<std::size_t>(width) * height, 0);
  auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
  std::vector<std::pair<int, int>> frontier;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (image.at(left + x, top + y)[3] != 0) known[index(x, y)] = 1;
    }
  }
  for (;;) {
    frontier.clear();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (known[index(x, y)]) continue;
        int sum[3] = {0, 0, 0};
        int neighbours = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            // The pixel itself is skipped here too, as it is not known yet.
            if (nx < 0 || ny < 0 || nx >= width || ny >= height || !known[index(nx, ny)]) continue;
            const std::uint8_t* p = image.at(left + nx, top + ny);
            for (int c = 0; c < 3; ++c) sum[c] += p[c];
            ++neighbours;
          }
        }
        if (neighbours == 0) continue;
        std::uint8_t* p = image.at(left + x, top + y);
        // Adding half the divisor rounds to nearest: a sum of 10 over 4 neighbours gives 12 / 4 =
        // 3. Alpha, channel 3, is not written.
        for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((sum[c] + neighbours / 2) / neighbours);
        frontier.emplace_back(x, y);
      }
    }
    // Each further pass needs at least one newly coloured pixel, so the loop ends once the
    // rectangle is full or has no visible pixel to start from.
    if (frontier.empty()) return;
    // Pixels coloured in this wave feed only the next one.
    for (const auto& [x, y] : frontier) known[index(x, y)] = 1;
  }
}

}  // namespace tools
