#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

namespace ZAN {

struct ZS_STRING_ENTRY {
  int row = 0;  // 1-based number of the row within its read
  std::string key = "Value not loaded";
  std::string text = "Value not loaded";
};

// The displayed texts, read from the first table of an XML Spreadsheet 2003
// worksheet and looked up by key. A missing key yields "etwas".
class ZC_STRING_TABLE {
 public:
  // Columns are 1-based cell positions; 0 picks 1 for the key, 2 for the text.
  // Appends every row from the first one; returns the number of entries.
  int fReadXml(const pugi::xml_document& document, int keyColumn, int textColumn);

  // The first row is a header: its key cell reads "localization_key" and the
  // text column is the one headed by the language (or else the fallback).
  // Returns the number of entries, or 0 when neither name heads a column.
  int fReadXmlForLanguage(const pugi::xml_document& document, int keyColumn, const char* language,
                          const char* fallback);

  // Valid while the table lives.
  const char* fGetText(const char* key) const;
  std::wstring fGetWideText(const char* key) const;
  const char* fGetTextByRow(int row) const;
  // Every row read, in reading order (a repeated key included).
  const std::vector<std::unique_ptr<ZS_STRING_ENTRY>>& fGetEntries() const { return entries_; }

 private:
  void fReadRows(pugi::xml_node firstRow);
  bool fFindLanguageColumn(pugi::xml_node headerRow, const char* name);

  std::vector<std::unique_ptr<ZS_STRING_ENTRY>> entries_;
  int keyColumn_ = 0;
  int textColumn_ = 0;
};

}  // namespace ZAN
