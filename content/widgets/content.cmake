# The further widgets' art, drawn at the size it shows: the line box's
# background, the check box (five frames: box, under the pointer, pressed,
# the tick drawn over the box, unused) and the switch's track and knob. latin1_letters.txt is the extra character list of the GUI's
# fonts (content/gui), so that names typed in a line box can be drawn.
set(part ${NONOGRAM_CONTENT_PART_DIR})
set(gui "data/share/image/gui")

nonogram_content_image(GROUP ${gui} NAME line_box.png SVG ${part}/line_box.svg WIDTH 320 HEIGHT 44)
nonogram_content_image(GROUP ${gui} NAME check_box.png SVG ${part}/check_box.svg.in WIDTH 40 HEIGHT 40
  FRAMES "BOX=1,Y=3,IY=7,FACE=#f6f4ee,TICK=0" "BOX=1,Y=3,IY=7,FACE=#ffffff,TICK=0"
         "BOX=1,Y=5,IY=9,FACE=#dcd8cc,TICK=0" "BOX=0,Y=3,IY=7,FACE=#f6f4ee,TICK=1"
         "BOX=0,Y=3,IY=7,FACE=#f6f4ee,TICK=0")
nonogram_content_image(GROUP ${gui} NAME switch_track.png SVG ${part}/switch_track.svg WIDTH 100 HEIGHT 44)
nonogram_content_image(GROUP ${gui} NAME switch_knob.png SVG ${part}/switch_knob.svg WIDTH 41 HEIGHT 41)
