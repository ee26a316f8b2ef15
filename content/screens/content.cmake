# The title's windows, the menus' backdrop and their art.
set(part ${NONOGRAM_CONTENT_PART_DIR})
set(gui "data/share/image/gui")

foreach(file Title.xml Title_Top.xml)
  nonogram_content_copy(GROUP "data/share/main/other" SOURCE ${part}/${file})
endforeach()
nonogram_content_copy(GROUP "data/share/main/windows" SOURCE ${part}/Back.xml)
nonogram_content_image(GROUP ${gui} NAME title_background.png SVG ${part}/title_background.svg WIDTH 1024 HEIGHT 768)
nonogram_content_image(GROUP ${gui} NAME title_logo.png SVG ${part}/title_logo.svg WIDTH 640 HEIGHT 200)
nonogram_content_image(GROUP ${gui} NAME menu_background.png SVG ${part}/menu_background.svg WIDTH 1024 HEIGHT 768)
