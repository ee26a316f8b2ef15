/*
 * Covers the text format of level packs: setting lines, level headers and picture rows. The
 * settings object is passed in by the caller and updated while reading, so each level records the
 * values in force at its header and the last ones remain afterwards. Runs, the clues of a picture,
 * are checked on one small puzzle, and faulty texts must end in a PackError.
 */
#include "tools/levelgen/pack_reader.h"

#include <gtest/gtest.h>

#include "tests/tools/support/rejection.h"

namespace tools {
namespace {

TEST(PackReader, ReadsSettingsAndPuzzles) {
  LevelSettings settings;
  const std::vector<Level> levels = readPack(
      "# comment\n"
      "cell 30 20\n"
      "block 2 1\n"
      "shift -3 -1\n"
      "position 500 400\n"
      "sprite block data/share/image/level block.png\n"
      "\n"
      "level first bonuses 2\n"
      "#.+#\n"
      "##..   \n"
      "\n"
      "cell 10 10\n"
      "level second\n"
      "#.\n",
      "pack.txt", settings);
  ASSERT_EQ(levels.size(), 2u);
  const Level& first = levels[0];
  EXPECT_EQ(first.puzzle.name, "first");
  // The second row has blanks after its four cells; they must not widen the picture.
  EXPECT_EQ(first.puzzle.columns, 4);
  EXPECT_EQ(first.puzzle.rows, 2);
  const std::vector<PuzzleCell> cells = {PuzzleCell::Filled, PuzzleCell::Empty, PuzzleCell::Locked, PuzzleCell::Filled,
                                         PuzzleCell::Filled, PuzzleCell::Filled, PuzzleCell::Empty,  PuzzleCell::Empty};
  EXPECT_EQ(first.puzzle.cells, cells);
  EXPECT_EQ(first.bonuses, 2);
  // Comment and blank lines count too, which makes the level header the eighth line of the text.
  EXPECT_EQ(first.origin, "pack.txt:8");
  EXPECT_EQ(first.settings.cellWidth, 30);
  EXPECT_EQ(first.settings.blockX, 2);
  EXPECT_EQ(first.settings.shiftX, -3);
  EXPECT_EQ(first.settings.positionY, 400);
  EXPECT_EQ(first.settings.sprites.at("block"), "data/share/image/level block.png") << "resource names keep their blank";
  // Settings reach only the levels after them, and stay for the next file.
  EXPECT_EQ(levels[1].settings.cellWidth, 10);
  // -1 marks a level whose header gives no bonus count, as distinct from an explicit 0.
  EXPECT_EQ(levels[1].bonuses, -1);
  EXPECT_EQ(settings.cellWidth, 10);
}

TEST(PackReader, RunsOnlyCountFilledCells) {
  LevelSettings settings;
  settings.blockX = settings.blockY = 1;
  const Puzzle p = readPack("level p\n##+#\n#..#\n+##.\n", "t", settings).at(0).puzzle;
  EXPECT_EQ(p.rowRuns(0), (Runs{2, 1})) << "a locked cell splits a run";
  EXPECT_EQ(p.rowRuns(1), (Runs{1, 1}));
  // Columns read downwards: the first is filled, filled, locked, which leaves one run of 2.
  EXPECT_EQ(p.columnRuns(0), (Runs{2}));
  EXPECT_EQ(p.columnRuns(2), (Runs{1}));
  EXPECT_EQ(p.columnRuns(3), (Runs{2}));
  // Three, two and two filled cells by row; the locked ones are left out.
  EXPECT_EQ(p.filledCount(), 7);
}

TEST(PackReader, RejectsFaultySources) {
  struct Case {
    const char* text;
    const char* message;
  };
  // A source named t shows up in the messages as a prefix with the line, so the short row in the
  // first text is reported at t:3.
  const Case cases[] = {
      {"level a\n##\n#\n", "t:3: row has 1 cells"},
      {"level a\n#x\n", "unknown cell 'x'"},
      {"block 2 2\nlevel a\n###\n###\n", "not a multiple of the block"},
      {"block 0 1\n", "at least one cell"},
      {"level a\n..\n..\n", "no filled cell"},
      {"level a bonuses 3\n#.\n.#\n", "more bonus cells than filled cells"},
      {"colour 1 2\n", "unknown setting \"colour\""},
      {"cell 40\n", "takes 2 values"},
      {"cell 40 x\n", "\"x\" is not a number"},
      {"level a\n#\n\nlevel a\n#\n", "defined twice"},
      {"level\n", "expected \"level <name>"},
  };
  // Fresh settings for each text keep one case's block from reaching the next. A block line in the
  // text replaces the 1 by 1 set here, as in the case where 3 columns meet a block of 2.
  auto read = [](const char* text) {
    LevelSettings settings;
    settings.blockX = settings.blockY = 1;
    readPack(text, "t", settings);
  };
  for (const Case& c : cases) test::expectRejected<PackError>(read, c.text, c.message);
}

}  // namespace
}  // namespace tools
