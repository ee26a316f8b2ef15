# The template player, from which every new profile is copied.
nonogram_content_copy(GROUP "data/share/main/other" SOURCE ${NONOGRAM_CONTENT_PART_DIR}/player.xml)
