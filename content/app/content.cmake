# The game's configuration, the loading screen with its splashes, the
# letterbox bars and the cursor description.
set(app ${NONOGRAM_CONTENT_PART_DIR})
set(other "data/share/main/other")

nonogram_content_copy(GROUP "" SOURCE ${app}/game.xml)
nonogram_content_copy(GROUP "data" SOURCE ${app}/data.xml)
nonogram_content_image(GROUP "data" NAME ear_tile.png SVG ${app}/ear_tile.svg WIDTH 64 HEIGHT 64)
nonogram_content_image(GROUP "data" NAME ear_line.png SVG ${app}/ear_line.svg WIDTH 8 HEIGHT 64)
# The loading screen's own backdrop, read through the repository.
nonogram_content_image(GROUP "data/share/image/gui" NAME loading_background.png SVG ${app}/loading_background.svg WIDTH 1024 HEIGHT 768)
# Splash images are read from disk, so they sit in the plain folder "data".
nonogram_content_image(GROUP "data" NAME splash_studio.png SVG ${app}/splash_studio.svg WIDTH 1024 HEIGHT 768)
nonogram_content_image(GROUP "data" NAME splash_engine.png SVG ${app}/splash_engine.svg WIDTH 1024 HEIGHT 768)
foreach(file editions.xml resource_list.xml screen_loading.xml gCursor.xml leaderboards.xml)
  nonogram_content_copy(GROUP ${other} SOURCE ${app}/${file})
endforeach()
