# The menus between the title and a level: the menu bar, the pack, level,
# trophy and help browsers with their grid files, the buying and hearts
# questions, the how-to-play card and the trophy pop-up, with their art.
# Everything is drawn at the size it shows.
set(part ${NONOGRAM_CONTENT_PART_DIR})
set(gui "data/share/image/gui")

foreach(file Packs_Menu Pack_Title Packs Confirm_Buy_Pack Confirm_NoMoney Level_Title Levels Confirm_NoHealth
             Training Trophy_Title Trophy Trophy_Get Help)
  nonogram_content_copy(GROUP "data/share/main/windows" SOURCE ${part}/${file}.xml)
endforeach()
foreach(file packs levels trophies help)
  nonogram_content_copy(GROUP "data/share/main/windows" SOURCE ${part}/${file}.xml)
endforeach()

nonogram_content_image(GROUP ${gui} NAME menu_bar.png SVG ${part}/menu_bar.svg WIDTH 1024 HEIGHT 84)
nonogram_content_image(GROUP ${gui} NAME title_ribbon.png SVG ${part}/title_ribbon.svg WIDTH 520 HEIGHT 80)
# Page arrows, five frames: normal, hover, pressed, latched, disabled.
foreach(side left right)
  if(side STREQUAL left)
    set(dir -1)
  else()
    set(dir 1)
  endif()
  nonogram_content_image(GROUP ${gui} NAME arrow_${side}.png SVG ${part}/arrow.svg.in WIDTH 64 HEIGHT 64
    FRAMES "DIR=${dir},DROP=32,EDGE=#1f6f78,FACE=#2a9d8f,INK=1"
           "DIR=${dir},DROP=32,EDGE=#25828c,FACE=#3dbdad,INK=1"
           "DIR=${dir},DROP=35,EDGE=#185960,FACE=#218175,INK=1"
           "DIR=${dir},DROP=34,EDGE=#7a4f0e,FACE=#e9b949,INK=1"
           "DIR=${dir},DROP=32,EDGE=#6c757d,FACE=#adb5bd,INK=0.5")
endforeach()

nonogram_content_image(GROUP ${gui} NAME pack_tile.png SVG ${part}/pack_tile.svg WIDTH 280 HEIGHT 400)
foreach(pack 0 1 2)
  nonogram_content_image(GROUP ${gui} NAME pack_${pack}.png SVG ${part}/pack_${pack}.svg WIDTH 200 HEIGHT 200)
endforeach()
nonogram_content_image(GROUP ${gui} NAME pack_closed.png SVG ${part}/pack_closed.svg WIDTH 200 HEIGHT 200)
nonogram_content_image(GROUP ${gui} NAME star_small.png SVG ${part}/star_small.svg WIDTH 24 HEIGHT 24)
nonogram_content_image(GROUP ${gui} NAME ribbon_new.png SVG ${part}/ribbon_new.svg WIDTH 110 HEIGHT 40)

# Level tiles, three frames: plain, newest, the padlock over a locked tile.
nonogram_content_image(GROUP ${gui} NAME level_tile.png SVG ${part}/level_tile.svg.in WIDTH 180 HEIGHT 150
  FRAMES "TILE=1,LOCK=0,FACE=#fdfbf6,EDGE=#2a9d8f"
         "TILE=1,LOCK=0,FACE=#fbe3b0,EDGE=#e76f51"
         "TILE=0,LOCK=1,FACE=#fdfbf6,EDGE=#2a9d8f")
# A tile's star place: to earn, earned.
nonogram_content_image(GROUP ${gui} NAME level_star.png SVG ${part}/level_star.svg.in WIDTH 28 HEIGHT 28
  FRAMES "FILL=#e3e7e8,EDGE=#9aa6ab" "FILL=#f4c430,EDGE=#8a5a00")

nonogram_content_image(GROUP ${gui} NAME coin.png SVG ${part}/coin.svg WIDTH 32 HEIGHT 32)
nonogram_content_image(GROUP ${gui} NAME popup_panel.png SVG ${part}/popup_panel.svg WIDTH 560 HEIGHT 440)
nonogram_content_image(GROUP ${gui} NAME trophy_panel.png SVG ${part}/trophy_panel.svg WIDTH 880 HEIGHT 520)
nonogram_content_image(GROUP ${gui} NAME help_panel.png SVG ${part}/help_panel.svg WIDTH 880 HEIGHT 600)
foreach(page clues drag errors hints)
  nonogram_content_image(GROUP ${gui} NAME help_${page}.png SVG ${part}/help_${page}.svg WIDTH 320 HEIGHT 220)
endforeach()
nonogram_content_image(GROUP ${gui} NAME howto_card.png SVG ${part}/howto_card.svg WIDTH 720 HEIGHT 480)
