/*
 * Checks the menu XML files in the source tree against the string table they take their texts
 * from. The table is read into a map from key to language columns, the keys are gathered from each
 * menu file by walking its elements, and each key is then looked up and its two texts tested.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

const std::string CONTENT = std::string(NONOGRAM_SOURCE_DIR) + "/content/";

// Key -> its texts, one per language column, from the string table source.
std::map<std::string, std::vector<std::string>> fReadStrings() {
  std::map<std::string, std::vector<std::string>> table;
  std::ifstream in(CONTENT + "strings/strings.tsv");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // Starting with one cell gives the first character a place to go. A trailing tab still adds an
    // empty cell, so a missing last text counts as a column and shows up as empty.
    std::vector<std::string> cells(1);
    for (char c : line) {
      if (c == '\t') {
        cells.emplace_back();
      } else {
        cells.back() += c;
      }
    }
    table[cells[0]].assign(cells.begin() + 1, cells.end());
  }
  return table;
}

// Every key a wide label or a trophy tile of the file shows.
void fCollectKeys(pugi::xml_node node, std::vector<std::string>& keys) {
  // A label without TEXT yields an empty key, which the lookup then reports. A name_tr of "tr_a"
  // yields both "tr_a" and "tr_a_desc".
  for (pugi::xml_node child : node.children()) {
    if (std::string(child.name()) == "WLABEL") keys.push_back(child.attribute("TEXT").value());
    if (pugi::xml_attribute trophy = child.attribute("name_tr")) {
      keys.push_back(trophy.value());
      keys.push_back(trophy.value() + std::string("_desc"));
    }
    fCollectKeys(child, keys);
  }
}

TEST(MenuTexts, EveryKeyOfTheMenuFilesHasATextInBothLanguages) {
  const auto table = fReadStrings();
  const char* files[] = {"Packs_Menu", "Pack_Title", "Packs", "Confirm_Buy_Pack", "Confirm_NoMoney", "Level_Title",
                         "Levels", "Confirm_NoHealth", "Training", "Trophy_Title", "Trophy", "Trophy_Get", "Help",
                         "packs", "levels", "trophies", "help"};
  for (const char* file : files) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file((CONTENT + "menus/" + file + ".xml").c_str())) << file;
    std::vector<std::string> keys;
    fCollectKeys(document, keys);
    for (const std::string& key : keys) {
      const auto found = table.find(key);
      // These two checks stop the test, because the lines after them use the found row and index
      // both of its columns.
      ASSERT_NE(found, table.end()) << key << " in " << file;
      ASSERT_EQ(found->second.size(), 2u) << key;
      if (key == "txt_blank") continue;  // the place of a text set at run time
      EXPECT_FALSE(found->second[0].empty()) << key << " (en)";
      EXPECT_FALSE(found->second[1].empty()) << key << " (de)";
    }
  }
}

}  // namespace
}  // namespace game
