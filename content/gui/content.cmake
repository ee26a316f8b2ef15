# The GUI's fonts and widget art: three bitmap fonts over every character of
# the string table, with their list; the window button (five frames: normal,
# hover, pressed, latched, disabled), the round two-state button (up, down),
# the page dots (shown page, other pages) and the star (earned, to earn).
# Everything is drawn at the size it shows.
set(part ${NONOGRAM_CONTENT_PART_DIR})
set(fonts "data/share/font")
set(gui "data/share/image/gui")
# Names are typed in the line box: every printable Latin-1 character as well.
set(characters ${CMAKE_SOURCE_DIR}/content/strings/strings.tsv ${CMAKE_SOURCE_DIR}/content/widgets/latin1.txt)

nonogram_content_font(GROUP ${fonts} NAME small SIZE 20 CHARS ${characters})
nonogram_content_font(GROUP ${fonts} NAME tiny SIZE 15 CHARS ${characters})
nonogram_content_font(GROUP ${fonts} NAME large SIZE 36 CHARS ${characters})
nonogram_content_copy(GROUP ${fonts} SOURCE ${part}/fonts.xml)

nonogram_content_image(GROUP ${gui} NAME button5.png SVG ${part}/button5.svg.in WIDTH 160 HEIGHT 48
  FRAMES "DROP=4,INNER=7,GLOSS=11,SHINE=0.5,EDGE=#1f6f78,FACE=#2a9d8f,MARKY=25,MARK=0"
         "DROP=4,INNER=7,GLOSS=11,SHINE=0.8,EDGE=#25828c,FACE=#3dbdad,MARKY=25,MARK=0"
         "DROP=7,INNER=10,GLOSS=14,SHINE=0.2,EDGE=#185960,FACE=#218175,MARKY=28,MARK=0"
         "DROP=6,INNER=9,GLOSS=13,SHINE=0.3,EDGE=#7a4f0e,FACE=#e9b949,MARKY=27,MARK=0.9"
         "DROP=4,INNER=7,GLOSS=11,SHINE=0.2,EDGE=#6c757d,FACE=#adb5bd,MARKY=25,MARK=0")
nonogram_content_image(GROUP ${gui} NAME button2.png SVG ${part}/button2.svg.in WIDTH 64 HEIGHT 64
  FRAMES "CY=32,FACE=#2a9d8f,ARROWY=28,ARROWTIP=40" "CY=35,FACE=#218175,ARROWY=31,ARROWTIP=43")
nonogram_content_image(GROUP ${gui} NAME page_dot.png SVG ${part}/page_dot.svg.in WIDTH 16 HEIGHT 16
  FRAMES "R=6,FILL=#ffffff,OPACITY=1" "R=4,FILL=#ffffff,OPACITY=0.45")
nonogram_content_image(GROUP ${gui} NAME star.png SVG ${part}/star.svg.in WIDTH 48 HEIGHT 48
  FRAMES "FILL=#f4c430,OPACITY=1" "FILL=#f4c430,OPACITY=0")
