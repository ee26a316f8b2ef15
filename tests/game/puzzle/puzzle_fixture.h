#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/puzzle/grid_owner.h"
#include "game/puzzle/level_file.h"
#include "game/puzzle/process.h"
#include "support/drawables_fixture.h"

namespace game::test {

// Records what the grid asks of its owner, in order: "right r c",
// "wrong r c", "win" and "sound name".
class ZC_FAKE_OWNER : public GG_GRID_OWNER {
 public:
  void fOnCorrectClaim(GG_ELEMENT* cell) override { fLogCell("right", cell); }
  void fOnWrongClaim(GG_ELEMENT* cell) override { fLogCell("wrong", cell); }
  void fCheckWin() override { calls.push_back("win"); }
  void fPlaySound(const std::string& name) override { calls.push_back("sound " + name); }
  // The calls so far, emptied.
  std::vector<std::string> fTake();

  std::vector<std::string> calls;

 private:
  void fLogCell(const char* what, const GG_ELEMENT* cell);
};

// Settings of a test level; the grid comes from the picture.
struct ZS_LEVEL_SETTINGS {
  std::string elSize = "20 20";
  std::string block = "5 5";
  std::string shiftBlock = "-2 -2";
  std::string position = "512 400";
  std::string bonuses = "1";
};

// A level file of a picture drawn one character per cell: '#' filled,
// '.' empty, '+' locked.
std::string fLevelText(const std::vector<std::string>& picture, const ZS_LEVEL_SETTINGS& settings = {});

// The drawables fixture with the level screen's groups: the clue styles in
// "data/share/main/GameProcess" and test levels in the group "levels".
class GG_PUZZLE_TEST : public ZAN::test::ZC_DRAWABLES_TEST {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes "levels <entry>"; call before fMountGroups.
  void fWriteLevel(const std::string& entry, const std::string& text);
  void fMountGroups();
  // Writes, mounts and starts a level of that picture; false when the
  // level file or the grid refuses it.
  bool fStart(const std::vector<std::string>& picture, const ZS_LEVEL_SETTINGS& settings = {});
  // Moves the frame clock on by one frame of that length and updates the grid.
  void fStep(float seconds);

  ZC_FAKE_OWNER owner;
  std::unique_ptr<GG_LEVEL_LAYOUT> layout;
  std::unique_ptr<GG_LEVEL_FILE> file;
  std::unique_ptr<GG_PROCESS> grid;
};

}  // namespace game::test
