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
