# The further widgets' art, drawn at the size it shows: the line box's
# background. latin1_letters.txt is the extra character list of the GUI's
# fonts (content/gui), so that names typed in a line box can be drawn.
set(part ${NONOGRAM_CONTENT_PART_DIR})
set(gui "data/share/image/gui")

nonogram_content_image(GROUP ${gui} NAME line_box.png SVG ${part}/line_box.svg WIDTH 320 HEIGHT 44)
