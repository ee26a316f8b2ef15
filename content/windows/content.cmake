# The engine's windows: the window list, the exit question, the name entry and the fade
# between screens, with their plate, dimmed screen and plain white image.
set(part ${NONOGRAM_CONTENT_PART_DIR})
set(gui "data/share/image/gui")

nonogram_content_copy(GROUP "data/share/main/other" SOURCE ${part}/windows.xml)
foreach(file Confirm_Exit.xml Players_EditBox.xml Fade_Transition.xml)
  nonogram_content_copy(GROUP "data/share/main/windows" SOURCE ${part}/${file})
endforeach()

nonogram_content_image(GROUP ${gui} NAME plate.png SVG ${part}/plate.svg WIDTH 520 HEIGHT 280)
nonogram_content_image(GROUP ${gui} NAME dim.png SVG ${part}/dim.svg WIDTH 1024 HEIGHT 768)
nonogram_content_image(GROUP ${gui} NAME white.png SVG ${part}/white.svg WIDTH 16 HEIGHT 16)
