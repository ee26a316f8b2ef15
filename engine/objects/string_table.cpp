/*
 * Turns worksheet rows into key and text entries and answers lookups by scanning them in reading
 * order. Both readers settle the key and text columns first and then hand a starting row to
 * fReadRows. That step appends without clearing, so a second read adds to the first and the
 * returned count covers both.
 */
#include "engine/objects/string_table.h"

#include <cstring>

#include "engine/resources/lookup_log.h"

namespace ZAN {

namespace {

const char kMissingText[] = "etwas";

pugi::xml_node fFirstRow(const pugi::xml_document& document) {
  return document.child("Workbook").child("Worksheet").child("Table").child("Row");
}

// A cell's text is the text of its first child element (its Data).
const char* fCellText(pugi::xml_node cell) {
  for (pugi::xml_node child : cell.children()) {
    if (child.type() == pugi::node_element) return child.child_value();
  }
  return "";
}

// Counts element nodes only, so a comment between cells shifts nothing. A column of 0 or less, or
// one past the last cell, gives the null node.
pugi::xml_node fCell(pugi::xml_node row, int column) {
  int position = 0;
  for (pugi::xml_node cell = row.first_child(); cell; cell = cell.next_sibling()) {
    if (cell.type() == pugi::node_element && ++position == column) return cell;
  }
  return {};
}

pugi::xml_node fNextElement(pugi::xml_node node) {
  do {
    node = node.next_sibling();
  } while (node && node.type() != pugi::node_element);
  return node;
}

}  // namespace

int ZC_STRING_TABLE::fReadXml(const pugi::xml_document& document, int keyColumn, int textColumn) {
  keyColumn_ = keyColumn ? keyColumn : 1;
  textColumn_ = textColumn ? textColumn : 2;
  fReadRows(fFirstRow(document));
  return static_cast<int>(entries_.size());
}

int ZC_STRING_TABLE::fReadXmlForLanguage(const pugi::xml_document& document, int keyColumn, const char* language,
                                         const char* fallback) {
  keyColumn_ = keyColumn ? keyColumn : 1;
  const pugi::xml_node header = fFirstRow(document);
  // The fallback is tried only when the language heads no column.
  if (!fFindLanguageColumn(header, language) && !fFindLanguageColumn(header, fallback)) return 0;
  // Starting after the header keeps it out of the entries, so row 1 is the first data row here,
  // but the very first row in fReadXml.
  fReadRows(fNextElement(header));
  return static_cast<int>(entries_.size());
}

bool ZC_STRING_TABLE::fFindLanguageColumn(pugi::xml_node headerRow, const char* name) {
  textColumn_ = 2;
  if (!name || std::strcmp(fCellText(fCell(headerRow, keyColumn_)), "localization_key") != 0) return false;
  int position = 0;
  for (pugi::xml_node cell = headerRow.first_child(); cell; cell = cell.next_sibling()) {
    if (cell.type() != pugi::node_element) continue;
    ++position;
    if (std::strcmp(fCellText(cell), name) == 0) {
      // With the headers "localization_key", "en", "de", the name "de" sets column 3.
      textColumn_ = position;
      return true;
    }
  }
  return false;
}

void ZC_STRING_TABLE::fReadRows(pugi::xml_node firstRow) {
  // Numbering restarts with each read, so after two reads a row number finds the entry of the
  // earlier one.
  int number = 1;
  for (pugi::xml_node row = firstRow; row; row = fNextElement(row)) {
    auto entry = std::make_unique<ZS_STRING_ENTRY>();
    entry->row = number++;
    // Cells are counted by position: a cell's own index attribute is not honoured.
    if (pugi::xml_node keyCell = fCell(row, keyColumn_)) entry->key = fCellText(keyCell);
    // A row too short for the column keeps the default "Value not loaded", while a cell that is
    // present but empty stores an empty text.
    if (pugi::xml_node textCell = fCell(row, textColumn_)) entry->text = fCellText(textCell);
    entries_.push_back(std::move(entry));
  }
}

const char* ZC_STRING_TABLE::fGetText(const char* key) const {
  // The first entry wins when a key repeats. The key must not be null, since it is compared with a
  // std::string.
  for (const auto& entry : entries_) {
    if (entry->key == key) return entry->text.c_str();
  }
  fRecordMiss(ZE_MISS::KEY, key);
  return kMissingText;
}

std::wstring ZC_STRING_TABLE::fGetWideText(const char* key) const { return pugi::as_wide(fGetText(key)); }

const char* ZC_STRING_TABLE::fGetTextByRow(int row) const {
  for (const auto& entry : entries_) {
    if (entry->row == row) return entry->text.c_str();
  }
  return kMissingText;
}

}  // namespace ZAN
