#include "tools/strings_sheet/spreadsheet_writer.h"

#include <sstream>

#include <pugixml.hpp>

namespace tools {

namespace {

void addRow(pugi::xml_node table, const std::string& key, const std::string& text) {
  pugi::xml_node row = table.append_child("Row");
  for (const std::string* value : {&key, &text}) {
    pugi::xml_node data = row.append_child("Cell").append_child("Data");
    data.append_attribute("ss:Type") = "String";
    data.text() = value->c_str();
  }
}

}  // namespace

std::string writeSpreadsheet(const StringSource& table, const std::string& language) {
  const std::size_t column = table.column(language);
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node workbook = document.append_child("Workbook");
  workbook.append_attribute("xmlns") = "urn:schemas-microsoft-com:office:spreadsheet";
  workbook.append_attribute("xmlns:ss") = "urn:schemas-microsoft-com:office:spreadsheet";
  pugi::xml_node worksheet = workbook.append_child("Worksheet");
  worksheet.append_attribute("ss:Name") = "strings";
  // The game reads the table's first child as the first row, so no Column
  // elements come before it.
  pugi::xml_node sheet = worksheet.append_child("Table");
  addRow(sheet, "localization_key", language);
  for (const StringSource::Row& row : table.rows) addRow(sheet, row.key, row.texts[column]);
  // Written without indentation: no whitespace text sits between the
  // elements, whatever parse options a reader uses.
  std::ostringstream text;
  document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  return text.str();
}

}  // namespace tools
