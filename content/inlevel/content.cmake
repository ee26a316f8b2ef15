# The windows over a level and the browsers' counters: the finish window with
# its two-cell star, the level menu, the hearts and totals panels, the
# hearts' notice and the questions they ask, with their cards and icons.
set(part ${NONOGRAM_CONTENT_PART_DIR})
set(gui "data/share/image/gui")

foreach(file GP_Finish.xml GP_Menu.xml Heart.xml Tolma.xml FeedBack_Heart.xml
             Confirm_Restart_In_Finish.xml Confirm_Restart_Level.xml Confirm_Close_Lvl.xml)
  nonogram_content_copy(GROUP "data/share/main/windows" SOURCE ${part}/${file})
endforeach()

nonogram_content_image(GROUP ${gui} NAME finish_panel.png SVG ${part}/finish_panel.svg WIDTH 560 HEIGHT 480)
nonogram_content_image(GROUP ${gui} NAME menu_panel.png SVG ${part}/menu_panel.svg WIDTH 360 HEIGHT 440)
nonogram_content_image(GROUP ${gui} NAME counter_panel.png SVG ${part}/counter_panel.svg WIDTH 220 HEIGHT 64)
nonogram_content_image(GROUP ${gui} NAME feedback_panel.png SVG ${part}/feedback_panel.svg WIDTH 440 HEIGHT 64)
# Two cells side by side: the empty star, then the won star.
nonogram_content_image(GROUP ${gui} NAME finish_star.png SVG ${part}/finish_star.svg.in WIDTH 72 HEIGHT 72
  FRAMES "FILL=#f3ecdc,EDGE=#b8ab8f,SHINE=0" "FILL=#f4c430,EDGE=#8a5a00,SHINE=0.7")
foreach(icon heart_icon star_icon coin_icon)
  nonogram_content_image(GROUP ${gui} NAME ${icon}.png SVG ${part}/${icon}.svg WIDTH 36 HEIGHT 36)
endforeach()
