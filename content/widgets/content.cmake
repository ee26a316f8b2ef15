# The further widgets' art, drawn at the size it shows: the line box's
# background, the check box (five frames: box, under the pointer, pressed,
# the tick drawn over the box, unused), the switch's track and knob, the
# panel (also the list's background), the nine pieces of the stretching
# frame, the list's selection and row bands, the slider's track (empty half,
# full half) and runner, the progress texture (empty track, fill) and the
# animation bar's sheet of eight cells, four to a row, and the text box's
# background, and the sliders' strips of 12 and 13 frames of 24 x 24 (start,
# end and thumb buttons idle, under the pointer and pressed; start cap,
# track band, end cap; for 13 the fill band). latin1.txt (every printable Latin-1 character) is the extra character list of the GUI's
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
nonogram_content_image(GROUP ${gui} NAME panel.png SVG ${part}/panel.svg WIDTH 360 HEIGHT 160)
nonogram_content_image(GROUP ${gui} NAME list_selection.png SVG ${part}/list_selection.svg WIDTH 340 HEIGHT 48)
nonogram_content_image(GROUP ${gui} NAME list_row.png SVG ${part}/list_row.svg WIDTH 340 HEIGHT 48)
nonogram_content_image(GROUP ${gui} NAME slider.png SVG ${part}/slider.svg.in WIDTH 300 HEIGHT 20
  FRAMES "FILL=#f6f4ee" "FILL=#e9b949")
nonogram_content_image(GROUP ${gui} NAME slider_runner.png SVG ${part}/slider_runner.svg WIDTH 32 HEIGHT 32)
# The frame's pieces, row by row from the top left: 16 x 16 corners, edges
# 16 thick, the centre 16 x 16; edges and centre repeat when stretched.
foreach(piece "1_1;1;1;0;0" "1_2;0;1;0;0" "1_3;0;1;1;0" "2_1;1;0;0;0" "2_2;0;0;0;0" "2_3;0;0;1;0"
              "3_1;1;0;0;1" "3_2;0;0;0;1" "3_3;0;0;1;1")
  list(GET piece 0 name)
  list(GET piece 1 left)
  list(GET piece 2 top)
  list(GET piece 3 right)
  list(GET piece 4 bottom)
  nonogram_content_image(GROUP ${gui} NAME frame_${name}.png SVG ${part}/frame_piece.svg.in WIDTH 16 HEIGHT 16
    FRAMES "W=16,H=16,RX=12,BY=12,L=${left},T=${top},R=${right},B=${bottom}")
endforeach()
nonogram_content_image(GROUP ${gui} NAME progress.png SVG ${part}/progress.svg.in WIDTH 240 HEIGHT 24
  FRAMES "RIM=1,FILL=#f6f4ee" "RIM=0,FILL=#e9b949")
nonogram_content_image(GROUP ${gui} NAME animation_bar.png SVG ${part}/animation_bar.svg.in WIDTH 48 HEIGHT 48
  COLUMNS 4 FRAMES "Y=40,H=0" "Y=35,H=5" "Y=30,H=10" "Y=25,H=15" "Y=19,H=21" "Y=14,H=26" "Y=9,H=31" "Y=4,H=36")
nonogram_content_image(GROUP ${gui} NAME text_box.png SVG ${part}/text_box.svg WIDTH 240 HEIGHT 40)
nonogram_content_image(GROUP ${gui} NAME slider12.png SVG ${part}/slider_strip.svg.in WIDTH 24 HEIGHT 24
  COLUMNS 12 FRAMES
  "BUTTON=1,FACE=#f6f4ee,LEFT=1,RIGHT=0,CAP=0,BAND=0,BAND_FACE=#f6f4ee" "BUTTON=1,FACE=#ffffff,LEFT=1,RIGHT=0,CAP=0,BAND=0,BAND_FACE=#f6f4ee" "BUTTON=1,FACE=#dcd8cc,LEFT=1,RIGHT=0,CAP=0,BAND=0,BAND_FACE=#f6f4ee"
  "BUTTON=1,FACE=#f6f4ee,LEFT=0,RIGHT=1,CAP=0,BAND=0,BAND_FACE=#f6f4ee" "BUTTON=1,FACE=#ffffff,LEFT=0,RIGHT=1,CAP=0,BAND=0,BAND_FACE=#f6f4ee" "BUTTON=1,FACE=#dcd8cc,LEFT=0,RIGHT=1,CAP=0,BAND=0,BAND_FACE=#f6f4ee"
  "BUTTON=1,FACE=#f6f4ee,LEFT=0,RIGHT=0,CAP=0,BAND=0,BAND_FACE=#f6f4ee" "BUTTON=1,FACE=#ffffff,LEFT=0,RIGHT=0,CAP=0,BAND=0,BAND_FACE=#f6f4ee" "BUTTON=1,FACE=#dcd8cc,LEFT=0,RIGHT=0,CAP=0,BAND=0,BAND_FACE=#f6f4ee"
  "BUTTON=0,FACE=#f6f4ee,LEFT=0,RIGHT=0,CAP=1,BAND=0,BAND_FACE=#f6f4ee" "BUTTON=0,FACE=#f6f4ee,LEFT=0,RIGHT=0,CAP=0,BAND=1,BAND_FACE=#f6f4ee" "BUTTON=0,FACE=#f6f4ee,LEFT=0,RIGHT=0,CAP=1,BAND=0,BAND_FACE=#f6f4ee")
nonogram_content_image(GROUP ${gui} NAME slider13.png SVG ${part}/slider_strip.svg.in WIDTH 24 HEIGHT 24
  COLUMNS 13 FRAMES
  "BUTTON=1,FACE=#f6f4ee,LEFT=1,RIGHT=0,CAP=0,BAND=0,BAND_FACE=#f6f4ee" "BUTTON=1,FACE=#ffffff,LEFT=1,RIGHT=0,CAP=0,BAND=0,BAND_FACE=#f6f4ee" "BUTTON=1,FACE=#dcd8cc,LEFT=1,RIGHT=0,CAP=0,BAND=0,BAND_FACE=#f6f4ee"
  "BUTTON=1,FACE=#f6f4ee,LEFT=0,RIGHT=1,CAP=0,BAND=0,BAND_FACE=#f6f4ee" "BUTTON=1,FACE=#ffffff,LEFT=0,RIGHT=1,CAP=0,BAND=0,BAND_FACE=#f6f4ee" "BUTTON=1,FACE=#dcd8cc,LEFT=0,RIGHT=1,CAP=0,BAND=0,BAND_FACE=#f6f4ee"
  "BUTTON=1,FACE=#f6f4ee,LEFT=0,RIGHT=0,CAP=0,BAND=0,BAND_FACE=#f6f4ee" "BUTTON=1,FACE=#ffffff,LEFT=0,RIGHT=0,CAP=0,BAND=0,BAND_FACE=#f6f4ee" "BUTTON=1,FACE=#dcd8cc,LEFT=0,RIGHT=0,CAP=0,BAND=0,BAND_FACE=#f6f4ee"
  "BUTTON=0,FACE=#f6f4ee,LEFT=0,RIGHT=0,CAP=1,BAND=0,BAND_FACE=#f6f4ee" "BUTTON=0,FACE=#f6f4ee,LEFT=0,RIGHT=0,CAP=0,BAND=1,BAND_FACE=#f6f4ee" "BUTTON=0,FACE=#f6f4ee,LEFT=0,RIGHT=0,CAP=1,BAND=0,BAND_FACE=#f6f4ee"
  "BUTTON=0,FACE=#f6f4ee,LEFT=0,RIGHT=0,CAP=0,BAND=1,BAND_FACE=#e9b949")
