#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/SERVICE/app_services.h"
#include "support/start_folder.h"

namespace game::test {

// The game started in this process on a copy of the built data tree: the
// real repository and sound manager (on OpenAL's device that plays into
// nothing), a renderer on the recording device, a window that is only a
// desktop size, message boxes kept instead of shown, and a per-user folder
// of the test's own. Frames are driven by the test with a fixed delta.
class GG_GAME_START_TEST : public ::testing::Test {
 public:
  // The message boxes shown, caption and text.
  static std::vector<std::pair<std::string, std::string>> boxes;
  // The desktop size the window reports.
  static ZAN::ZS_POINT desktop;

 protected:
  void SetUp() override;
  void TearDown() override;

  // The path of a data-tree file, relative to "Resources".
  std::string fTreePath(const std::string& relative) const;
  // Rewrites a loose or "data" file of the tree.
  void fWriteTreeFile(const std::string& relative, const std::string& text) const;
  // Replaces a protected group's archive by one of the built group's files
  // less `removed`, plus the `added` entries (name, text); a later call
  // for the group keeps the earlier calls' changes.
  void fRepackGroup(const std::string& group, const std::string& removed,
                    const std::vector<std::pair<std::string, std::string>>& added = {});
  // The built group's copy of an entry, to change before repacking.
  std::string fBuiltEntry(const std::string& group, const std::string& name) const;

  // The callbacks installed and the engine started: fOnAppInit's result.
  int fStartUp();
  // One frame of the given game time, as the draw slot gets it.
  void fFrame(float seconds = 1.0f / 60.0f);
  // Frames until the loading state ends; the loader thread is waited for
  // once no splash is left. False when it did not end within the frames.
  bool fRunUntilLoaded(int maxFrames = 2000);
  // The shutdown slot, once.
  void fShutDown();

  // What was saved in the per-user folder.
  bool fUserFileExists(const std::string& name) const;
  std::string fUserFolder() const { return userData + "/Gridwork Games/Nonogram/"; }

  ZAN::test::ZC_START_FOLDER start;
  std::string userData;

 private:
  ZAN::ZS_APP_SERVICES previous;
  bool started = false;
  bool shutDown = false;
};

}  // namespace game::test
