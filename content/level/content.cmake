# The level screen's own files: its rules, how cells open and the win's
# shine, and the windows it opens at the end of a level.
set(part ${NONOGRAM_CONTENT_PART_DIR})
set(game_process "data/share/main/GameProcess")

foreach(file settings.xml effects.xml)
  nonogram_content_copy(GROUP ${game_process} SOURCE ${part}/${file})
endforeach()
# Six frames of a light band crossing the tile.
nonogram_content_image(GROUP ${game_process} NAME end_shine.png SVG ${part}/end_shine.svg.in
  WIDTH 32 HEIGHT 32
  FRAMES "X=-20,O=1" "X=0,O=1" "X=18,O=1" "X=36,O=0.9" "X=54,O=0.6" "X=70,O=0")
foreach(file Confirm_Restart_Finish.xml Confirm_Restart_NoHealth.xml)
  nonogram_content_copy(GROUP "data/share/main/windows" SOURCE ${part}/${file})
endforeach()
