/*
 * Parses the tab-separated table in one pass, line by line, into language names and rows whose
 * texts stand in the same order as those names. The header must be the first line that is neither
 * empty nor a comment, because the width of every later row is checked against it. column() turns
 * a language name into the index that is valid in each row's texts.
 */
#include "tools/strings_sheet/string_source.h"

#include <set>
#include <sstream>

namespace tools {

namespace {

// Keeps empty cells, so "a", two tabs and "b" give three cells. Even an empty line gives one cell,
// which makes cells[0] valid for the caller.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    // Without a further tab the length is huge, and substr() cuts it to the rest of the line.
    cells.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return cells;
    start = tab + 1;
  }
}

}  // namespace

std::size_t StringSource::column(const std::string& language) const {
  for (std::size_t i = 0; i < languages.size(); ++i) {
    if (languages[i] == language) return i;
  }
  throw StringSourceError("the string table has no column \"" + language + "\"");
}

StringSource readStringSource(const std::string& text, const std::string& source) {
  StringSource table;
  std::set<std::string> keys;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool headerRead = false;
  // Builds the error and leaves throwing to the caller. It captures the line number by reference,
  // so the message names the line being read.
  auto fail = [&](const std::string& message) -> StringSourceError {
    return StringSourceError(source + ":" + std::to_string(number) + ": " + message);
  };
  auto unescape = [&](const std::string& cell) {
    std::string out;
    for (std::size_t i = 0; i < cell.size(); ++i) {
      if (cell[i] != '\\') {
        out += cell[i];
        continue;
      }
      // Steps over the escaped character as well, so the second backslash of a pair cannot open
      // another escape. A backslash that ends the cell is rejected below.
      const char next = i + 1 < cell.size() ? cell[++i] : '\0';
      if (next == 'n') out += '\n';
      else if (next == 't') out += '\t';
      else if (next == '\\') out += '\\';
      else throw fail(std::string("unknown escape \"\\") + next + "\"");
    }
    return out;
  };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    // Splitting comes before unescaping; otherwise a tab written as an escape inside a text would
    // count as a column border.
    std::vector<std::string> cells = splitTabs(line);
    if (!headerRead) {
      if (cells[0] != "localization_key" || cells.size() < 2) {
        throw fail("the first row must be \"localization_key\" and the language names");
      }
      table.languages.assign(cells.begin() + 1, cells.end());
      headerRead = true;
      continue;
    }
    if (cells.size() != table.languages.size() + 1) {
      throw fail("row has " + std::to_string(cells.size()) + " columns, the header has " +
                 std::to_string(table.languages.size() + 1));
    }
    if (cells[0].empty()) throw fail("empty key");
    if (!keys.insert(cells[0]).second) throw fail("key \"" + cells[0] + "\" appears twice");
    StringSource::Row row{cells[0], {}};
    for (std::size_t i = 1; i < cells.size(); ++i) row.texts.push_back(unescape(cells[i]));
    table.rows.push_back(std::move(row));
  }
  if (!headerRead) throw fail("no header row");
  return table;
}

}  // namespace tools
