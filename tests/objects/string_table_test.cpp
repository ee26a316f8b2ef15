/*
 * Checks the table that maps keys to texts read from a spreadsheet workbook saved as XML. Two
 * helpers build a small workbook in memory, and each test reads it into fresh tables, by column
 * number or by language name, before looking texts up. A failed lookup answers with a placeholder
 * text, never with null in these cases.
 */
#include "engine/objects/string_table.h"

#include <gtest/gtest.h>

#include <string>

namespace ZAN {
namespace {

// The rows go in as raw XML, so a test can add one that fRow cannot build, such as a cell with an
// ss:Index.
pugi::xml_document fWorkbook(const std::string& rows) {
  pugi::xml_document document;
  const std::string text =
      "<?xml version=\"1.0\"?><Workbook xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"
      "<Worksheet ss:Name=\"strings\"><Table>" + rows + "</Table></Worksheet></Workbook>";
  EXPECT_TRUE(document.load_string(text.c_str()));
  return document;
}

std::string fRow(std::initializer_list<const char*> cells) {
  std::string row = "<Row>";
  for (const char* cell : cells) row += std::string("<Cell><Data ss:Type=\"String\">") + cell + "</Data></Cell>";
  return row + "</Row>";
}

TEST(StringTable, LooksUpKeysInReadingOrder) {
  const pugi::xml_document document = fWorkbook(fRow({"key", "text"}) + fRow({"title", "Grüße"}) +
                                                fRow({"title", "second"}) + fRow({"short"}) +
                                                "<Row><Cell ss:Index=\"2\"><Data>shifted</Data></Cell></Row>");
  ZC_STRING_TABLE table;
  // The result counts all rows, the header too. Columns 0, 0 act like 1, 2: keys from the first
  // column, texts from the second.
  EXPECT_EQ(table.fReadXml(document, 0, 0), 5);
  EXPECT_STREQ(table.fGetText("title"), "Grüße");
  EXPECT_EQ(table.fGetWideText("title"), L"Grüße");
  // Keys are case-sensitive. An unknown key gives "etwas", while a known key whose row has no text
  // gives "Value not loaded".
  EXPECT_STREQ(table.fGetText("Title"), "etwas");
  EXPECT_EQ(table.fGetWideText("absent"), L"etwas");
  EXPECT_STREQ(table.fGetText("short"), "Value not loaded");
  EXPECT_STREQ(table.fGetText("shifted"), "Value not loaded");  // the skip is ignored: read as column 1
  // Rows count from 1 with the header as row 1, so the duplicate title that a lookup by key never
  // reaches is row 3.
  EXPECT_STREQ(table.fGetTextByRow(3), "second");
  EXPECT_STREQ(table.fGetTextByRow(9), "etwas");
}

TEST(StringTable, ColumnsAndLanguages) {
  const pugi::xml_document document =
      fWorkbook(fRow({"localization_key", "en", "de"}) + fRow({"yes", "Yes", "Ja"}) + fRow({"no", "No", "Nein"}));
  ZC_STRING_TABLE byColumns;
  // Column numbers count from 1: the English text serves as key and the German one as text.
  byColumns.fReadXml(document, 2, 3);
  EXPECT_STREQ(byColumns.fGetText("Yes"), "Ja");

  ZC_STRING_TABLE german;
  // Here the header row only names the languages: it is neither counted nor stored as a key.
  EXPECT_EQ(german.fReadXmlForLanguage(document, 0, "de", "en"), 2);
  EXPECT_STREQ(german.fGetText("no"), "Nein");
  EXPECT_STREQ(german.fGetText("localization_key"), "etwas");

  ZC_STRING_TABLE fallback;
  EXPECT_EQ(fallback.fReadXmlForLanguage(document, 0, "fr", "en"), 2);
  EXPECT_STREQ(fallback.fGetText("yes"), "Yes");

  ZC_STRING_TABLE none;
  // With neither the language nor the fallback in the header, nothing is read.
  EXPECT_EQ(none.fReadXmlForLanguage(document, 0, "fr", "it"), 0);
  EXPECT_EQ(none.fReadXml(pugi::xml_document(), 0, 0), 0);
}

}  // namespace
}  // namespace ZAN
