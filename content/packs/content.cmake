# What each pack shows beside its puzzles: the backdrop behind its levels
# (drawn full-screen from the top left) and, for the packs after the first
# three, the picture on its tile in the pack browser.
set(part ${NONOGRAM_CONTENT_PART_DIR})
foreach(pack "1;#1d4e57;#0f2b31;#8fd1c7" "2;#5a3b2e;#2d1d17;#f4a261" "3;#1f4e79;#0c2340;#a8dadc"
             "4;#2f5233;#142616;#b5e48c" "5;#6b4a2b;#2e1f12;#ffd166" "6;#1b1f4b;#070914;#f1f5ff")
  list(GET pack 0 number)
  list(GET pack 1 top)
  list(GET pack 2 bottom)
  list(GET pack 3 accent)
  nonogram_content_image(GROUP "data/share/image/level" NAME bg_pack_${number}.png SVG ${part}/background.svg.in
    WIDTH 1024 HEIGHT 768 FRAMES "TOP=${top},BOTTOM=${bottom},ACCENT=${accent}")
endforeach()
foreach(tile 3 4 5)
  nonogram_content_image(GROUP "data/share/image/gui" NAME pack_${tile}.png SVG ${part}/pack_${tile}.svg WIDTH 200 HEIGHT 200)
endforeach()
