# The string table, one "strings.xml" per language group.
nonogram_content_strings(TABLE ${NONOGRAM_CONTENT_PART_DIR}/strings.tsv LANGUAGES en de)
