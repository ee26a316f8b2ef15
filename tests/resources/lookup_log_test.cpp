// The lookup seams: silent in play, each miss told to an installed recorder
// with the asker of the thread that missed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/sound_bank.h"
#include "engine/objects/font_list.h"
#include "engine/objects/string_table.h"
#include "engine/resources/lookup_log.h"
#include "engine/resources/repository.h"

namespace ZAN {
namespace {

// Global because fHear is a plain function with no object to keep what it hears. SetUp empties it,
// so each test sees only its own misses.
std::vector<ZS_MISS> gHeard;

void fHear(const ZS_MISS& miss) { gHeard.push_back(miss); }

class LookupLogTest : public ::testing::Test {
 protected:
  void SetUp() override { gHeard.clear(); }
  // Runs after a failed assertion too, so no recorder leaks into a later test that expects
  // silence.
  void TearDown() override { fSetMissRecorder(nullptr); }
};

TEST_F(LookupLogTest, MissesAreSilentWithoutARecorder) {
  const ZC_STRING_TABLE strings;
  // A missing key still gives usable text; the recorder only observes and does not change the
  // answer.
  EXPECT_STREQ(strings.fGetText("opt_music"), "etwas");
  ZC_FONT_LIST fonts;
  EXPECT_EQ(fonts.fFind("small"), nullptr);
  EXPECT_TRUE(gHeard.empty());
  EXPECT_FALSE(fIsRecordingMisses());
}

TEST_F(LookupLogTest, EachKindOfMissReachesTheRecorderWithItsAsker) {
  fSetMissRecorder(&fHear);
  const ZC_STRING_TABLE strings;
  ZC_FONT_LIST fonts;
  ZC_SOUND_BANK bank;
  ZC_REPOSITORY repository;
  {
    // Askers nest by scope: the inner one answers for the font, and when its block ends the outer
    // one is in force again, as the later sound miss shows.
    const ZC_MISS_ASKER window("data/share/main/windows Options.xml");
    EXPECT_STREQ(strings.fGetText("opt_music"), "etwas");
    {
      const ZC_MISS_ASKER level("data/share/levels/pack_1 p1_01.xml");
      EXPECT_EQ(fonts.fFind("clue"), nullptr);
    }
    EXPECT_EQ(bank.fPlay("sounds", "buttonclick"), -1);
  }
  // Both askers are gone by now, so this miss is recorded with an empty one.
  EXPECT_EQ(repository.fGetXml("data/share/main/other store.xml"), nullptr);
  // Stops the test on any other count, since the loop below indexes the expected rows by the
  // number of misses heard.
  ASSERT_EQ(gHeard.size(), 4u);
  const struct {
    ZE_MISS kind;
    const char* name;
    const char* askedBy;
  } expected[] = {
      {ZE_MISS::KEY, "opt_music", "data/share/main/windows Options.xml"},
      {ZE_MISS::FONT, "clue", "data/share/levels/pack_1 p1_01.xml"},
      {ZE_MISS::SOUND, "sounds buttonclick", "data/share/main/windows Options.xml"},
      {ZE_MISS::FILE, "data/share/main/other store.xml", ""},
  };
  for (size_t i = 0; i < gHeard.size(); ++i) {
    EXPECT_EQ(gHeard[i].kind, expected[i].kind) << i;
    EXPECT_EQ(gHeard[i].name, expected[i].name) << i;
    EXPECT_EQ(gHeard[i].askedBy, expected[i].askedBy) << i;
  }
}

}  // namespace
}  // namespace ZAN
