#pragma once
// Writes one language of the string table as an XML Spreadsheet 2003
// workbook: one worksheet, one table, a header row, then key and text.

#include <string>

#include "tools/strings_sheet/string_source.h"

namespace tools {

std::string writeSpreadsheet(const StringSource& table, const std::string& language);

}  // namespace tools
