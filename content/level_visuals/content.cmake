# The level screen's visuals: the clue digits and the small font of the drag
# numbers, the coin counter and the bonus amount, both from the bold cut of
# the face the GUI fonts use. Every listed font covers the string table.
set(fonts "data/share/font")
get_filename_component(face_dir ${NONOGRAM_FONT_FACE} DIRECTORY)
set(bold_face ${face_dir}/DejaVuSans-Bold.ttf)
set(characters ${CMAKE_SOURCE_DIR}/content/strings/strings.tsv)
nonogram_content_font(GROUP ${fonts} NAME clue SIZE 22 FACE ${bold_face} CHARS ${characters})
nonogram_content_font(GROUP ${fonts} NAME level_small SIZE 16 FACE ${bold_face} CHARS ${characters})
