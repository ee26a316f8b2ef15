# Six packs of twelve puzzles, each pack its own resource group; pack N's
# source is pack_N.txt and its id N - 1. The template player's level lists
# are made from the same sources (content/profiles).
set(NONOGRAM_PACK_SOURCES "")
foreach(pack 1 2 3 4 5 6)
  set(source ${NONOGRAM_CONTENT_PART_DIR}/pack_${pack}.txt)
  nonogram_content_levels(GROUP "data/share/levels/pack_${pack}"
    PACK ${source}
    LAYOUT ${NONOGRAM_CONTENT_PART_DIR}/layout.txt)
  list(APPEND NONOGRAM_PACK_SOURCES ${source})
endforeach()
