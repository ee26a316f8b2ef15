/*
 * Loads a small leaderboard list from a mounted tree and checks which ids the table returns by
 * name. A name that is unknown or has no id gives an empty string.
 */
#include "engine/objects/leaderboard_table.h"

#include <gtest/gtest.h>

#include "support/repository_tree.h"

namespace ZAN {
namespace {

TEST(LeaderboardTable, FirstCompleteEntryOfANameWins) {
  test::ZC_REPOSITORY_TREE tree;
  tree.fWrite("boards.xml",
              "<leaderboards>"
              "<score name=\"stars\" leaderboard_id=\"board.stars\"/>"
              "<other name=\"stars\" leaderboard_id=\"board.later\"/>"
              "<score name=\"time\"/>"
              "<score leaderboard_id=\"board.nameless\"/>"
              "<score name=\"coins\" leaderboard_id=\"board.coins\"/>"
              "</leaderboards>");
  tree.fMountFiles();

  ZC_LEADERBOARD_TABLE table;
  // A failed load returns false and does not keep the same table from loading a good file next.
  EXPECT_FALSE(table.fLoad("absent.xml"));
  ASSERT_TRUE(table.fLoad("boards.xml"));
  EXPECT_EQ(table.fGetId("stars"), "board.stars");
  EXPECT_EQ(table.fGetId("coins"), "board.coins");
  EXPECT_EQ(table.fGetId("time"), "");
  EXPECT_EQ(table.fGetId("unknown"), "");
  // The table must not need the document after loading, since its reference is already back at 0.
  EXPECT_EQ(tree.fReferences("boards.xml"), 0) << "the document is given back";
}

}  // namespace
}  // namespace ZAN
