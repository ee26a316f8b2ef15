# Sound effects and music rendered from their scores, and the sound description.
file(GLOB scores CONFIGURE_DEPENDS ${NONOGRAM_CONTENT_PART_DIR}/*.score)
foreach(score IN LISTS scores)
  get_filename_component(name ${score} NAME_WE)
  nonogram_content_sound(GROUP "data/share/sound" NAME ${name}.ogg SCORE ${score})
endforeach()
nonogram_content_copy(GROUP "data/share/main/other" SOURCE ${NONOGRAM_CONTENT_PART_DIR}/sound.xml)
