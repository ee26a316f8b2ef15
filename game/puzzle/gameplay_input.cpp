/*
 * Turns mouse moves and key presses into a straight line of cells and hands it to the grid on
 * release. A move sets hoverCell, a press on an open cell fixes dragStart and mode, and further
 * moves rebuild selection between the two. Release or fCancelSelection ends the drag and resets
 * dragStart, where a row or column of -1 means that no drag is under way.
 */
#include <cmath>
#include <cstdlib>

#include "engine/objects/bitmap_font.h"
#include "engine/platform/input.h"
#include "game/puzzle/gameplay.h"

namespace game {

using namespace ZAN;

namespace {

// Both the answer expected from a cell's fHitTest and the value fPressKey returns when a drag
// begins.
constexpr int kTaken = -109;
constexpr int kNoCell = -1;
constexpr int kCentred = 4;

}  // namespace

// With cells of 20, blocks of 5 and a shift of -10, a block is 100 wide and repeats every 110.
// Offset 130 lies 20 into block 1 and gives cell 6. Offsets 103 and 107 fall in the first gap: the
// nearer half goes to cell 4, the farther to cell 5.
int32_t GG_GAMEPLAY::fMapToCell(int32_t offset, float cellSize, int32_t shift, int32_t block) {
  if (block <= 0) return static_cast<int32_t>(std::floor(static_cast<float>(offset) / cellSize));
  // A block is its cells and the gap after it (shift is negative for a gap).
  const float blockWidth = static_cast<float>(block) * cellSize;
  const float pitch = blockWidth - static_cast<float>(shift);
  const float position = static_cast<float>(offset);
  const int32_t blockIndex = static_cast<int32_t>(std::floor(position / pitch));
  const float inside = position - static_cast<float>(blockIndex) * pitch;
  const int32_t first = blockIndex * block;
  if (inside < blockWidth) return first + static_cast<int32_t>(std::floor(inside / cellSize));
  const float gap = pitch - blockWidth;
  return 2 * (inside - blockWidth) < gap ? first + block - 1 : first + block;
}

void GG_GAMEPLAY::fOnMouseMove() {
  if (!active || paused) return;
  controls.fOnMouseMove();
  if (zcMOUSE_POSITION == nullptr) return;
  const float x = static_cast<float>(zcMOUSE_POSITION->x);
  const float y = static_cast<float>(zcMOUSE_POSITION->y);
  const ZS_VECTOR2 o = layout.gridOrigin;
  // Both edges count as inside, so the last pixel can map one cell past the grid: ten cells of 20
  // give column 10 at offset 200. A drag clamps that, and elsewhere the null test on fGetCell
  // handles it.
  if (o.x <= x && x <= o.x + static_cast<float>(layout.pixelSize.x) && o.y <= y &&
      y <= o.y + static_cast<float>(layout.pixelSize.y)) {
    hovering = 1;
    fRecomputeHover(zcMOUSE_POSITION->x, zcMOUSE_POSITION->y);
    return;
  }
  hovering = 0;
  // During a drag the last hovered cell is kept, so letting go outside the grid still applies the
  // line up to it.
  if (!dragging) {
    hoverCell = GG_GRID_POSITION();
    ambient.fHideHighlight();
  }
}

void GG_GAMEPLAY::fRecomputeHover(int32_t x, int32_t y) {
  const ZS_VECTOR2 o = layout.gridOrigin;
  GG_GRID_POSITION cell{
      fMapToCell(static_cast<int32_t>(std::trunc(static_cast<float>(y) - o.y)), layout.elSize.y, layout.shiftBlock.y,
                 layout.block.y),
      fMapToCell(static_cast<int32_t>(std::trunc(static_cast<float>(x) - o.x)), layout.elSize.x, layout.shiftBlock.x,
                 layout.block.x)};
  if (dragging) {
    cell.row = std::min(cell.row, layout.grid.y - 1);
    cell.col = std::min(cell.col, layout.grid.x - 1);
    // The line snaps to the axis with the longer distance. From row 2, column 3 a pointer at row
    // 4, column 8 gives row 2, column 8; equal distances keep the row.
    if (std::abs(cell.row - dragStart.row) > std::abs(cell.col - dragStart.col)) {
      cell.col = dragStart.col;
    } else {
      cell.row = dragStart.row;
    }
  }
  // Compared after clamping and snapping, so moves that leave the end of the line unchanged cost
  // no rebuild.
  if (cell == hoverCell) return;
  hoverCell = cell;
  fRebuildSelection();
  if (const GG_ELEMENT* hovered = grid.fGetCell(hoverCell.row, hoverCell.col)) {
    ambient.fShowHighlight();
    ambient.fPlaceHighlight(hovered->fGetCentreX(), hovered->fGetCentreY());
  }
}

void GG_GAMEPLAY::fRebuildSelection() {
  selection.clear();
  if (dragging) selection = grid.fGetLine(dragStart.row, dragStart.col, hoverCell.row, hoverCell.col);
}

int GG_GAMEPLAY::fPressKey(int key) {
  if (!active || paused || inputLocked) return 0;
  controls.fOnKeyDown(key);
  if (!hovering) return 0;
  const GG_ELEMENT* cell = grid.fGetCell(hoverCell.row, hoverCell.col);
  if (cell == nullptr) return kNoCell;
  if (cell->fHitTest(key) != kTaken) return 0;
  const int32_t tool = controls.fGetTool();
  // Key 1 applies the chosen tool and any other key the opposite one; 1 - tool relies on the tool
  // being 0 or 1.
  mode = key == 1 ? tool : 1 - tool;
  dragging = 1;
  dragStart = hoverCell;
  fRebuildSelection();
  controls.fShowResetZone();
  return kTaken;
}

int GG_GAMEPLAY::fReleaseKey(int key) {
  if (!active || paused || inputLocked) return 0;
  controls.fOnKeyUp(key);
  if (dragStart.row == -1 || dragStart.col == -1) return 0;
  // Copied because dragStart is reset before the line is applied.
  const GG_GRID_POSITION from = dragStart;
  const GG_GRID_POSITION to = hoverCell;
  // The drag is over before the claims run: a claim may end the level.
  dragging = 0;
  dragStart = GG_GRID_POSITION();
  selection.clear();
  controls.fHideResetZone();
  grid.fApplyLine(from.row, from.col, to.row, to.col, mode);
  return 0;
}

void GG_GAMEPLAY::fCancelSelection() {
  selection.clear();
  dragging = 0;
  hoverCell = GG_GRID_POSITION();
  dragStart = GG_GRID_POSITION();
  controls.fHideResetZone();
}

void GG_GAMEPLAY::fDrawSelection() {
  if (selectionFont != nullptr) {
    selectionFont->alignment = kCentred;
    selectionFont->fSetColor(ambient.fGetDragFontColor());
  }
  const ZS_VECTOR2 shift = ambient.fGetDragShift();
  // Uses selectionFont without a test, so callers check it for null first.
  const auto fNumber = [&](const GG_ELEMENT& cell, int number) {
    selectionFont->fPrint(static_cast<int>(cell.fGetCentreX() + shift.x), static_cast<int>(cell.fGetCentreY() + shift.y),
                          "%i", number);
  };
  G_SPRITE& byMode = mode == 1 ? layout.selectionYesSprite : layout.selectionNoSprite;
  const size_t n = selection.size();
  // Stops one short of the end: the last cell is drawn below as the hovered one. Three selected
  // cells get 1 and 2 here and 3 there.
  for (size_t i = 0; i + 1 < n; ++i) {
    byMode.fDrawAt(selection[i]->fGetCentreX(), selection[i]->fGetCentreY(), 0, 1, 1);
    if (selectionFont != nullptr) fNumber(*selection[i], static_cast<int>(i + 1));
  }
  const GG_ELEMENT* hovered = grid.fGetCell(hoverCell.row, hoverCell.col);
  if (hovered == nullptr) return;
  // Without a drag this previews the chosen tool; during one it shows mode, which the second key
  // may have flipped.
  const int32_t shown = n == 0 ? controls.fGetTool() : mode;
  G_SPRITE& sprite = shown == 1 ? layout.selectionYesSprite : layout.selectionNoSprite;
  sprite.fDrawAt(hovered->fGetCentreX(), hovered->fGetCentreY(), 0, 1, 1);
  if (selectionFont != nullptr && n > 0) fNumber(*hovered, static_cast<int>(n));
}

}  // namespace game
