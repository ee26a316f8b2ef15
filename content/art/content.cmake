# The first artwork: the cells, the block tile, the selection marks and the cursor.
# Cells and marks are drawn at the one cell size of every level (levels/layout.txt).
set(art ${NONOGRAM_CONTENT_PART_DIR})
set(level_images "data/share/image/level")

nonogram_content_image(GROUP ${level_images} NAME cell_closed.png SVG ${art}/cell_closed.svg WIDTH 32 HEIGHT 32)
nonogram_content_image(GROUP ${level_images} NAME cell_locked.png SVG ${art}/cell_locked.svg WIDTH 32 HEIGHT 32)
# The opened filled cell pops in: an animation grid of 4 x 2 frames.
nonogram_content_image(GROUP ${level_images} NAME cell_filled.png SVG ${art}/cell_filled.svg.in WIDTH 32 HEIGHT 32
  COLUMNS 4
  FRAMES "S=0.25,O=0.4" "S=0.5,O=0.7" "S=0.78,O=0.9" "S=1.0,O=1" "S=1.1,O=1" "S=1.06,O=1" "S=1.02,O=1" "S=1.0,O=1")
# The opened blank cell: a strip of 5 frames drawing the cross.
nonogram_content_image(GROUP ${level_images} NAME cell_crossed.png SVG ${art}/cell_crossed.svg.in WIDTH 32 HEIGHT 32
  FRAMES "A=32,B=46" "A=12,B=46" "A=0,B=32" "A=0,B=12" "A=0,B=0")
nonogram_content_image(GROUP ${level_images} NAME block.png SVG ${art}/block.svg WIDTH 256 HEIGHT 256)
nonogram_content_image(GROUP ${level_images} NAME selection.png SVG ${art}/selection.svg WIDTH 32 HEIGHT 32)
nonogram_content_image(GROUP ${level_images} NAME selection_yes.png SVG ${art}/selection_yes.svg WIDTH 32 HEIGHT 32)
nonogram_content_image(GROUP ${level_images} NAME selection_no.png SVG ${art}/selection_no.svg WIDTH 32 HEIGHT 32)

nonogram_content_image(GROUP "data/share/image/gui" NAME cursor.png SVG ${art}/cursor.svg WIDTH 32 HEIGHT 32)
