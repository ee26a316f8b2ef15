/*
 * Starts the game on a data tree whose resource list can be replaced and checks which groups end
 * up mounted. The tests change the tree first and call fStartUp afterwards, then look at the
 * mounted groups or, after a failed start, at the last message box. An entry in the list that
 * cannot be mounted is passed over, while a missing list or language folder ends the start with
 * RC_LOAD_FAILED.
 */
#include "game/app/resource_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/resources/repository.h"
#include "game/app/game_start_fixture.h"

namespace game::test {
namespace {

const char* const kOther = "data/share/main/other";

class ResourceListTest : public GG_GAME_START_TEST {
 protected:
  // Takes the inner elements as raw XML and puts the root element around them. It has to run
  // before fStartUp, which is when the list is read.
  void fUseList(const std::string& children) {
    fRepackGroup(kOther, "resource_list.xml", {{"resource_list.xml", "<resources>" + children + "</resources>"}});
  }
};

TEST_F(ResourceListTest, TheBuiltListMountsItsGroupsAndTheLanguage) {
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  const std::vector<std::string>& groups = fGetMountedGroups();
  EXPECT_NE(std::find(groups.begin(), groups.end(), "data/share/font"), groups.end());
  EXPECT_NE(ZAN::zcAPP_REPOSITORY->fFindGroup("data/en"), nullptr);
}

// A child without a value is skipped, a group that cannot be mounted is
// left out, a group listed twice counts twice.
TEST_F(ResourceListTest, ListedGroupsInDocumentOrder) {
  // Five elements give three mounts: the one without a value and the unknown folder drop out. The
  // last one counts although its element is called "other", so the value decides and not the
  // element's name.
  fUseList("<group value=\"data/share/font\"/><group/><group value=\"data/share/nothing\"/>"
           "<group value=\"data/share/sound\"/><other value=\"data/share/font\"/>");
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  EXPECT_EQ(fGetMountedGroups(),
            (std::vector<std::string>{"data/share/font", "data/share/sound", "data/share/font"}));
}

TEST_F(ResourceListTest, AMissingListStopsStartUp) {
  // Packs the group again with no files given, so the group is still there but the list inside it
  // is not.
  fRepackGroup(kOther, "resource_list.xml");
  EXPECT_EQ(fStartUp(), ZAN::RC_LOAD_FAILED);
  // Guards the call of back() on the next line, which needs at least one box.
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().second.find("resource_list.xml"), std::string::npos);
}

TEST_F(ResourceListTest, AMissingLanguageFolderStopsStartUp) {
  std::filesystem::remove_all(fTreePath("data/en"));
  EXPECT_EQ(fStartUp(), ZAN::RC_LOAD_FAILED);
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().second.find("data/en"), std::string::npos) << boxes.back().second;
}

TEST_F(ResourceListTest, ShutdownUnmountsEveryGroup) {
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  // Waits until loading is done, so the shutdown is tested on a fully loaded game and not just
  // after the start.
  ASSERT_TRUE(fRunUntilLoaded());
  fShutDown();
  EXPECT_TRUE(fGetMountedGroups().empty());
}

}  // namespace
}  // namespace game::test
