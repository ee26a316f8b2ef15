# The options, the credits, the players' list with its deletion question and
# the shop: their window files, the shop's page grid, their plates, the
# list's background and selection band, the shop's article card, "sold out"
# stamp and coin, and the font of the name under the deletion question.
set(part ${NONOGRAM_CONTENT_PART_DIR})
set(gui "data/share/image/gui")
set(characters ${CMAKE_SOURCE_DIR}/content/strings/strings.tsv ${CMAKE_SOURCE_DIR}/content/widgets/latin1.txt)

foreach(file Options.xml Credits.xml Players.xml Players_Confirm_Del.xml Shop.xml shop_items.xml)
  nonogram_content_copy(GROUP "data/share/main/windows" SOURCE ${part}/${file})
endforeach()

nonogram_content_font(GROUP "data/share/font" NAME names SIZE 30 CHARS ${characters})

nonogram_content_image(GROUP ${gui} NAME options_plate.png SVG ${part}/options_plate.svg WIDTH 640 HEIGHT 540)
nonogram_content_image(GROUP ${gui} NAME shop_plate.png SVG ${part}/shop_plate.svg WIDTH 800 HEIGHT 600)
nonogram_content_image(GROUP ${gui} NAME confirm_plate.png SVG ${part}/confirm_plate.svg WIDTH 520 HEIGHT 300)
nonogram_content_image(GROUP ${gui} NAME players_list.png SVG ${part}/players_list.svg WIDTH 360 HEIGHT 320)
nonogram_content_image(GROUP ${gui} NAME players_selection.png SVG ${part}/players_selection.svg WIDTH 340 HEIGHT 40)
nonogram_content_image(GROUP ${gui} NAME shop_card.png SVG ${part}/shop_card.svg WIDTH 740 HEIGHT 68)
nonogram_content_image(GROUP ${gui} NAME shop_stamp.png SVG ${part}/shop_stamp.svg WIDTH 120 HEIGHT 44)
nonogram_content_image(GROUP ${gui} NAME shop_coin.png SVG ${part}/shop_coin.svg WIDTH 32 HEIGHT 32)
nonogram_content_image(GROUP ${gui} NAME volume_track.png SVG ${part}/volume_track.svg.in WIDTH 260 HEIGHT 24
  FRAMES "FILL=#e8e2d4" "FILL=#2a9d8f")
nonogram_content_image(GROUP ${gui} NAME volume_runner.png SVG ${part}/volume_runner.svg WIDTH 32 HEIGHT 32)
