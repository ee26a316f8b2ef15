#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::montage {

// A frame as read back from the screen: ARGB words, row by row from the top
// left.
struct GG_FRAME {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;
};

// The contact sheet: every tile is a screen drawn at half its width and
// height, with its name printed in a strip under it, in rows of a fixed
// number of tiles. Beside the PNG an index lists the tiles' names, one a
// line, in the order they are laid out.
class GG_MONTAGE_SHEET {
 public:
  static constexpr int COLUMNS = 6;
  static constexpr int GAP = 8;

  // The name strip is drawn by the caller at the sheet's scale.
  void fAdd(const std::string& name, const GG_FRAME& screen, const GG_FRAME& caption);
  size_t fGetTileCount() const { return tiles.size(); }
  // False when either file could not be written.
  bool fWrite(const std::string& pngPath, const std::string& indexPath) const;

 private:
  struct GG_TILE {
    std::string name;
    GG_FRAME picture;
    GG_FRAME caption;
  };

  std::vector<GG_TILE> tiles;
};

// A frame at half its width and height, each pixel the mean of four.
GG_FRAME fHalve(const GG_FRAME& frame);

}  // namespace game::montage
