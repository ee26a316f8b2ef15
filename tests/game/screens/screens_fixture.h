#pragma once

#include <string>
#include <utility>
#include <vector>

#include "windows/window_fixture.h"

namespace game::test {

// The window fixture with the game's services made around it: the font
// list holds the mono font as "mono", the string table the given rows, and
// the window manager (with the game's factory) the windows of the given
// files, written into the tree as one window list.
class GG_SCREENS_TEST : public ZAN::test::ZC_WINDOW_TEST {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Rows of key and text.
  void fReadStrings(const std::vector<std::pair<std::string, std::string>>& rows);
  // Each window file given whole, as its text; the tree is mounted then,
  // once, and the fonts are read: every other file is written before.
  void fLoadWindows(const std::vector<std::string>& files);
  // A simple window of that name, with optional extra attributes.
  static std::string fSimpleWindow(const std::string& name, const std::string& attributes = "");
  // Updates the window manager that many frames.
  static void fFrames(int count);
};

}  // namespace game::test
