#pragma once
// The authored string table: tab-separated, a header row "localization_key"
// followed by one column per language, then one row per key. In texts "\n"
// stands for a line feed, "\t" for a tab and "\\" for a backslash.
// Lines starting with '#' and empty lines are skipped.

#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

struct StringSourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct StringSource {
  std::vector<std::string> languages;
  struct Row {
    std::string key;
    std::vector<std::string> texts;  // one per language
  };
  std::vector<Row> rows;

  // Index of `language` in `languages`; throws when the table lacks it.
  std::size_t column(const std::string& language) const;
};

// Throws StringSourceError ("source:line: ...") for a missing header, a row
// with the wrong number of columns, an empty or repeated key, or an unknown escape.
StringSource readStringSource(const std::string& text, const std::string& source);

}  // namespace tools
