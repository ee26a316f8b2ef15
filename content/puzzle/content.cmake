# The level screen's clue numbers: their style file and the cross-out strip.
set(game_process "data/share/main/GameProcess")
nonogram_content_copy(GROUP ${game_process} SOURCE ${NONOGRAM_CONTENT_PART_DIR}/numbers.xml)
# Six frames of the stroke striking a number through.
nonogram_content_image(GROUP ${game_process} NAME cross_out.png SVG ${NONOGRAM_CONTENT_PART_DIR}/cross_out.svg.in
  WIDTH 32 HEIGHT 32
  FRAMES "D=26" "D=21" "D=16" "D=10" "D=5" "D=0")
