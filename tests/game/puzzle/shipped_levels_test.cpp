// The levels and clue styles of the built data tree, read as the game reads
// them: through the repository from the protected archives.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/platform/random.h"
#include "engine/resources/file_system.h"
#include "engine/resources/repository.h"
#include "game/puzzle/puzzle_fixture.h"

namespace game::test {
namespace {

// Opens and starts each shipped level with a fresh layout and grid, and checks that the picture
// fits the 1024 by 768 screen. One repository serves the whole run.
TEST(ShippedLevels, EveryLevelOpensAndLaysOutOnTheScreen) {
  const std::filesystem::path resources = NONOGRAM_RESOURCES_DIR;
  std::filesystem::current_path(resources.parent_path());
  ZAN::ZC_FILE_SYSTEM::fGetFileSystem();
  // Read as raw bytes up to the end of the file, so a line break at its end would become part of
  // the password.
  std::ifstream in(NONOGRAM_BINARY_DIR "/content/pipeline/archive_password", std::ios::binary);
  const std::string password((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ZAN::ZC_REPOSITORY repository;
  // The global pointer refers to a local object, so it is cleared again before the test returns.
  ZAN::zcAPP_REPOSITORY = &repository;
  ZAN::ZC_RANDOM random(0);
  ASSERT_EQ(repository.fMount("data/share/main/GameProcess", password.c_str()), ZAN::RC_OK);
  EXPECT_NE(repository.fFindEntry("data/share/main/GameProcess cross_out.png"), nullptr);
  ZC_FAKE_OWNER owner;
  int opened = 0;
  for (int pack = 1; pack <= 3; ++pack) {
    const std::string group = "data/share/levels/pack_" + std::to_string(pack);
    ASSERT_EQ(repository.fMount(group.c_str(), password.c_str()), ZAN::RC_OK) << group;
    for (int level = 1; level <= 12; ++level) {
      char entry[32];
      // The leading space separates the group from the entry: pack 1, level 3 gives
      // "data/share/levels/pack_1 p1_03.xml".
      std::snprintf(entry, sizeof entry, " p%d_%02d.xml", pack, level);
      SCOPED_TRACE(group + entry);
      // Declared before the grid, which is given its address, so that it is destroyed after the
      // grid.
      GG_LEVEL_LAYOUT layout;
      GG_LEVEL_FILE file;
      ASSERT_TRUE(file.fOpen(group + entry, layout)) << file.fGetReason();
      GG_PROCESS grid(&owner);
      ASSERT_TRUE(grid.fStart(file.fGetCells(), &layout));
      EXPECT_GE(layout.origin.x, 0);
      EXPECT_GE(layout.origin.y, 0);
      EXPECT_LE(layout.origin.x + layout.pixelSize.x, 1024);
      EXPECT_LE(layout.origin.y + layout.pixelSize.y, 768);
      // The border tile covers one block and its gaps.
      EXPECT_FLOAT_EQ(layout.blockSprite.fGetWidth(), layout.block.x * layout.elSize.x - 2 * layout.shiftBlock.x);
      // The vector holds columns in x and rows in y, while the cell is asked for by row first.
      const GG_ELEMENT* last = grid.fGetCell(layout.grid.y - 1, layout.grid.x - 1);
      ASSERT_NE(last, nullptr);
      EXPECT_LE(last->fGetTopLeft().x + layout.elSize.x, layout.origin.x + layout.pixelSize.x);
      EXPECT_LE(last->fGetTopLeft().y + layout.elSize.y, layout.origin.y + layout.pixelSize.y);
      ++opened;
    }
  }
  EXPECT_EQ(opened, 36);
  // The layouts, files and grids of the loop are gone by now.
  repository.fCollect();
  ZAN::zcAPP_REPOSITORY = nullptr;
}

}  // namespace
}  // namespace game::test
