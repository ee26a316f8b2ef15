# Three packs of twelve puzzles, each pack its own resource group.
foreach(pack 1 2 3)
  nonogram_content_levels(GROUP "data/share/levels/pack_${pack}"
    PACK ${NONOGRAM_CONTENT_PART_DIR}/pack_${pack}.txt
    LAYOUT ${NONOGRAM_CONTENT_PART_DIR}/layout.txt)
endforeach()
