# The level's controls beside the grid: the hint bulb, the pause button,
# the store button, the bin that cancels a drag, and the tool switch's art
# (the switch itself is described in the decorations' file), with the
# windows they open.
set(part ${NONOGRAM_CONTENT_PART_DIR})
set(game_process "data/share/main/GameProcess")
set(level_images "data/share/image/level")

foreach(file hint_button.xml pause.xml store_button.xml store_button_empty.xml reset_selection.xml)
  nonogram_content_copy(GROUP ${game_process} SOURCE ${part}/${file})
endforeach()
# Counts 0 to 4 on the bulb; the last frame stands for four and more.
nonogram_content_image(GROUP ${level_images} NAME hint_digits.png SVG ${part}/hint_digits.svg.in
  WIDTH 64 HEIGHT 64
  FRAMES "N=0" "N=1" "N=2" "N=3" "N=4+")
# Button frames: normal, hover, pressed, latched, disabled.
nonogram_content_image(GROUP ${level_images} NAME pause_button.png SVG ${part}/pause_button.svg.in
  WIDTH 56 HEIGHT 56
  FRAMES "F=#3b6ea8,S=0" "F=#4f88c6,S=0" "F=#2c5584,S=2" "F=#2c5584,S=2" "F=#8a8f96,S=0")
nonogram_content_image(GROUP ${level_images} NAME store_button.png SVG ${part}/store_button.svg.in
  WIDTH 64 HEIGHT 64
  FRAMES "F=#d08a1e,S=0" "F=#e9a53a,S=0" "F=#a86c12,S=2" "F=#a86c12,S=2" "F=#8a8f96,S=0")
nonogram_content_image(GROUP ${level_images} NAME reset_bin.png SVG ${part}/reset_bin.svg WIDTH 72 HEIGHT 72)
nonogram_content_image(GROUP ${level_images} NAME tool_track.png SVG ${part}/tool_track.svg WIDTH 96 HEIGHT 44)
nonogram_content_image(GROUP ${level_images} NAME tool_knob.png SVG ${part}/tool_knob.svg WIDTH 44 HEIGHT 44)
foreach(file GP_FeedBack_Reset.xml)
  nonogram_content_copy(GROUP "data/share/main/windows" SOURCE ${part}/${file})
endforeach()

# The tutorial of the first two levels: its file (the edition names it), the
# pointer in three directions, the pulse on the cells to open, the note's
# panel, and the question that skipping asks.
nonogram_content_copy(GROUP ${game_process} SOURCE ${part}/tutorial.xml)
foreach(direction left:0 down:270 up:90)
  string(REPLACE ":" ";" pair ${direction})
  list(GET pair 0 name)
  list(GET pair 1 turn)
  nonogram_content_image(GROUP ${level_images} NAME tut_arrow_${name}.png SVG ${part}/tut_arrow.svg.in
    WIDTH 64 HEIGHT 64
    FRAMES "R=${turn},D=0" "R=${turn},D=-2" "R=${turn},D=-4" "R=${turn},D=-6")
endforeach()
# The mark on a cell to open, at the levels' one cell size (levels/layout.txt).
nonogram_content_image(GROUP ${level_images} NAME tut_cell.png SVG ${part}/tut_cell.svg.in
  WIDTH 32 HEIGHT 32
  FRAMES "F=0.10,O=0.45" "F=0.16,O=0.6" "F=0.22,O=0.75" "F=0.28,O=0.9" "F=0.34,O=1")
nonogram_content_image(GROUP ${level_images} NAME tut_panel.png SVG ${part}/tut_panel.svg WIDTH 744 HEIGHT 104)
nonogram_content_copy(GROUP "data/share/main/windows" SOURCE ${part}/Confirm_Skip_Tutorial.xml)
