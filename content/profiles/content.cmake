# The template player, from which every new profile is copied: its level
# lists are made by levelgen from the pack sources (content/levels, read
# before this part), pack 0 first.
if(NOT NONOGRAM_PACK_SOURCES)
  message(FATAL_ERROR "content/profiles: the pack sources are not known yet")
endif()
set(part ${NONOGRAM_CONTENT_PART_DIR})
nonogram_content_made_by(GROUP "data/share/main/other" NAME player.xml
  COMMAND levelgen --player ${part}/player.xml.in --player-output <output> ${NONOGRAM_PACK_SOURCES}
  DEPENDS levelgen ${part}/player.xml.in ${NONOGRAM_PACK_SOURCES})
# The made template, for the tests that seed profiles from it.
nonogram_group_dir("data/share/main/other" other_dir)
set(NONOGRAM_TEMPLATE_PLAYER ${other_dir}/player.xml CACHE INTERNAL "The template player the content target makes")
