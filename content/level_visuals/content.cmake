# The level screen's visuals: the clue digits and the small font of the drag
# numbers, the coin counter and the bonus amount, both from the bold cut of
# the face the GUI fonts use. Every listed font covers the string table.
# Then the decorations around the grid and their art, each drawn at the
# size it shows.
set(part ${NONOGRAM_CONTENT_PART_DIR})
set(fonts "data/share/font")
set(level_images "data/share/image/level")
get_filename_component(face_dir ${NONOGRAM_FONT_FACE} DIRECTORY)
set(bold_face ${face_dir}/DejaVuSans-Bold.ttf)
set(characters ${CMAKE_SOURCE_DIR}/content/strings/strings.tsv ${CMAKE_SOURCE_DIR}/content/widgets/latin1.txt)
nonogram_content_font(GROUP ${fonts} NAME clue SIZE 18 FACE ${bold_face} CHARS ${characters})
nonogram_content_font(GROUP ${fonts} NAME level_small SIZE 16 FACE ${bold_face} CHARS ${characters})

nonogram_content_copy(GROUP "data/share/main/GameProcess" SOURCE ${part}/ambient.xml)
# The frame: one 48-px ring cut into its corners and edges (no middle: the
# frame is drawn over the grid).
foreach(piece "ul;0 0" "up;16 0" "ur;32 0" "lt;0 16" "rt;32 16" "dl;0 32" "dn;16 32" "dr;32 32")
  list(GET piece 0 name)
  list(GET piece 1 view)
  nonogram_content_image(GROUP ${level_images} NAME frame_${name}.png SVG ${part}/frame.svg.in
    WIDTH 16 HEIGHT 16 FRAMES "VIEW=${view} 16 16")
endforeach()
nonogram_content_image(GROUP ${level_images} NAME ear.png SVG ${part}/ear.svg WIDTH 32 HEIGHT 32)
nonogram_content_image(GROUP ${level_images} NAME tick.png SVG ${part}/tick.svg.in WIDTH 2 HEIGHT 8
  FRAMES "W=2,H=8,FILL=#b9a77f")
nonogram_content_image(GROUP ${level_images} NAME tick_block.png SVG ${part}/tick.svg.in WIDTH 3 HEIGHT 18
  FRAMES "W=3,H=18,FILL=#7d6443")
nonogram_content_image(GROUP ${level_images} NAME band.png SVG ${part}/band.svg WIDTH 16 HEIGHT 16)
nonogram_content_image(GROUP ${level_images} NAME error_tray.png SVG ${part}/slot.svg WIDTH 184 HEIGHT 92)
nonogram_content_image(GROUP ${level_images} NAME error_icon.png SVG ${part}/error_icon.svg.in WIDTH 32 HEIGHT 32
  FRAMES "S=0.3" "S=0.7" "S=1.15" "S=0.95" "S=1")
nonogram_content_image(GROUP ${level_images} NAME padlock.png SVG ${part}/padlock.svg WIDTH 32 HEIGHT 32)
# The flights: the hint's star and the sparks of its trail and landing, and
# the bonus coin turning as it flies to the counter.
nonogram_content_image(GROUP ${level_images} NAME hint_star.png SVG ${part}/hint_star.svg.in WIDTH 48 HEIGHT 48
  FRAMES "HALO=15,S=0.92,TURN=0" "HALO=17,S=1,TURN=6" "HALO=19,S=1.06,TURN=12" "HALO=17.5,S=1,TURN=18")
nonogram_content_image(GROUP ${level_images} NAME spark.png SVG ${part}/spark.svg WIDTH 16 HEIGHT 16)
nonogram_content_image(GROUP ${level_images} NAME bonus_coin.png SVG ${part}/bonus_coin.svg.in WIDTH 32 HEIGHT 32
  FRAMES "SX=1" "SX=0.72" "SX=0.2" "SX=-0.72" "SX=-1" "SX=-0.72" "SX=-0.2" "SX=0.72")
