/*
 * Checks that a trophy list loads its XML file, finds trophies by name and opens one when an event
 * meets its condition. The opened state lives in the list between checks, so a trophy opens once
 * and needs a reset before it can open again. The fixture writes the files into a tree that also
 * counts references, which shows that a load gives its document back whether it succeeds or not.
 */
#include "game/app/trophy_list.h"

#include <gtest/gtest.h>

#include "support/repository_tree.h"
#include "tests/game/app/trophy_events.h"

namespace game {
namespace {

using namespace game::test;

// Position decides what counts as a condition: the note before the first condition element is
// passed over, while the extra after one is read whatever its element name. That gives the trophy
// two a second condition, which keeps it from opening.
const char* const kTrophies =
    "<trophies>"
    "<trophy name=\"one\" gc_id=\"outside.one\" desc=\"one_desc\" image_open=\"g on.png\""
    " image_close=\"g off.png\" bonus=\"-5\">"
    "<note value_type=\"uint\" value=\"1\" operator=\"&gt;=\"/>"
    "<condition value_type=\"uint\" value=\"3\" operator=\"&gt;=\"/>"
    "</trophy>"
    "<trophy name=\"missing_value\">"
    "<condition value_type=\"uint\" operator=\"&gt;=\"/>"
    "<condition value_type=\"uint\" value=\"2\" operator=\"==\"/>"
    "</trophy>"
    "<trophy name=\"two\">"
    "<condition value_type=\"uint\" value=\"1\" operator=\"&gt;=\"/>"
    "<extra value_type=\"uint\" value=\"1\" operator=\"&gt;=\"/>"
    "</trophy>"
    "<trophy name=\"none\"/>"
    "<trophy name=\"unknown_type\"><condition value_type=\"number\" value=\"true\" operator=\"==\"/></trophy>"
    "<trophy name=\"unknown_operator\"><condition value_type=\"uint\" value=\"3\" operator=\"=&gt;\"/></trophy>"
    "<trophy name=\"one\" bonus=\"99\"/>"
    "</trophies>";

class TrophyListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.fWrite("trophies.xml", kTrophies);
    tree.fWrite("other_root.xml", "<achievements><trophy name=\"one\"/></achievements>");
    tree.fMountFiles();
  }

  ZAN::test::ZC_REPOSITORY_TREE tree;
};

TEST_F(TrophyListTest, ReadsEveryTrophyWithItsAttributes) {
  gTrophyList list;
  ASSERT_TRUE(list.fLoad("trophies.xml"));
  EXPECT_EQ(tree.fReferences("trophies.xml"), 0) << "the document is given back";
  // Seven includes both trophies named one. Duplicates are kept, but a lookup reaches only the
  // first, hence the bonus of -5 and not 99.
  EXPECT_EQ(list.fGetCount(), 7);
  const gTrophy* one = list.fFindTrophy("one");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->fGetBonus(), -5) << "the first of a name is found";
  EXPECT_EQ(one->fGetGcId(), "outside.one");
  EXPECT_EQ(one->fGetDescription(), "one_desc");
  EXPECT_EQ(one->fGetImageOpen(), "g on.png");
  EXPECT_EQ(one->fGetImageClose(), "g off.png");
  // Names match with case. Checking a name that is not in the list simply gives false.
  EXPECT_EQ(list.fFindTrophy("One"), nullptr);
  EXPECT_FALSE(list.fCheckTrophy("absent", fEvent(kUint, 100u)));
}

TEST_F(TrophyListTest, OpensOnlyTrophiesWithExactlyOneCondition) {
  gTrophyList list;
  ASSERT_TRUE(list.fLoad("trophies.xml"));
  struct Case {
    const char* name;
    gTrophyEvent event;
    bool opens;
  };
  const Case cases[] = {
      {"one", fEvent(kUint, 2u), false},  // the element before the first condition is no condition
      {"one", fEvent(kUint, 3u), true},
      {"missing_value", fEvent(kUint, 2u), true},  // the incomplete condition is skipped
      {"two", fEvent(kUint, 5u), false},
      {"none", fEvent(kUint, 5u), false},
      {"unknown_type", fEvent(kUint, 100u), false},  // read as bool: the uint slot is not looked at
      {"unknown_type", fEvent(kBool, true), true},
      {"unknown_operator", fEvent(kUint, 2u), false},  // read as ">="
      {"unknown_operator", fEvent(kUint, 4u), true},
  };
  for (const Case& c : cases) {
    // The rows share one list, and the reset makes them independent of their order. Without it, a
    // row that opens a trophy would make fIsOpened true for a later row of the same name that
    // expects false.
    list.fResetAll();
    EXPECT_EQ(list.fCheckTrophy(c.name, c.event), c.opens) << c.name;
    EXPECT_EQ(list.fIsOpened(c.name), c.opens) << c.name;
  }
}

TEST_F(TrophyListTest, AnOpenedTrophyIsNotCheckedAgainUntilReset) {
  gTrophyList list;
  ASSERT_TRUE(list.fLoad("trophies.xml"));
  ASSERT_TRUE(list.fCheckTrophy("one", fEvent(kUint, 3u)));
  EXPECT_FALSE(list.fCheckTrophy("one", fEvent(kUint, 3u))) << "a check opens a trophy once";
  // False is returned for two different reasons here: the value 3 qualified but the trophy was
  // already open, and 0 does not qualify at all. Callers cannot tell these apart from the result
  // and must ask fIsOpened.
  EXPECT_FALSE(list.fCheckTrophy("one", fEvent(kUint, 0u)));
  EXPECT_TRUE(list.fIsOpened("one")) << "a failing check does not close it";
  list.fResetAll();
  EXPECT_FALSE(list.fIsOpened("one"));
  EXPECT_TRUE(list.fCheckTrophy("one", fEvent(kUint, 3u)));
}

TEST_F(TrophyListTest, FailsWithoutTheDocumentOrItsRoot) {
  gTrophyList list;
  EXPECT_FALSE(list.fLoad("absent.xml"));
  EXPECT_FALSE(list.fLoad("other_root.xml"));
  EXPECT_EQ(tree.fReferences("other_root.xml"), 0) << "a refused document is given back";
  // The refused document does contain a trophy, so a count of 0 shows that nothing is taken from
  // under a wrong root.
  EXPECT_EQ(list.fGetCount(), 0);
}

}  // namespace
}  // namespace game
