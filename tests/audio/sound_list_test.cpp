/*
 * Tests a list of named sounds taken from an XML resource. Opening takes a reference on the
 * document, loading takes one on each sound it accepts, and releasing gives the sounds back while
 * the document stays open for another load. The repository's reference counts show each step.
 */
#include "engine/audio/sound_list.h"

#include <gtest/gtest.h>

#include "audio/repository_fixture.h"
#include "engine/audio/sound.h"

namespace ZAN::test {
namespace {

class SoundListTest : public ZC_REPOSITORY_TEST {
 protected:
  void SetUp() override {
    ZC_REPOSITORY_TEST::SetUp();
    fWrite("a.ogg", fMakeToneOgg(fTone(2, 0.2)));
    fWrite("b.ogg", fMakeToneOgg(fTone(1, 0.2)));
    fWrite("c.ogg", fMakeToneOgg(fTone(1, 0.2)));
    fWrite("d.ogg", fMakeToneOgg(fTone(1, 0.2)));
    fWrite("bad.ogg", std::string(300, 'x'));
    // Besides two usable sounds, the list has a repeated name, an entry without "buffcount" and a
    // file that is not Ogg.
    fWrite("list.xml", R"(<sounds>
        <s name="tick" path="a.ogg" buffcount="2" streamed="1"/>
        <s name="tock" path="b.ogg" buffcount="2" streamed="0"/>
        <s name="tick" path="c.ogg" buffcount="2" streamed="1"/>
        <s name="partial" path="d.ogg" streamed="1"/>
        <s name="broken" path="bad.ogg" buffcount="1" streamed="1"/>
      </sounds>)");
    // Well-formed XML with a different root element, so opening it fails on content, not on
    // parsing.
    fWrite("other.xml", "<noises/>");
    fMountFiles();
  }
};

TEST_F(SoundListTest, LoadsTheListedSoundsAndGivesThemBackTogether) {
  {
    // The inner scope ends the list's life before the document's reference count is checked.
    ZC_SOUND_LIST list;
    ASSERT_TRUE(list.fOpen("list.xml"));
    EXPECT_EQ(fReferences("list.xml"), 1);
    list.fLoadSounds();
    ASSERT_NE(list.fGet("tick"), nullptr);
    EXPECT_TRUE(list.fGet("tick")->fIsWhole());
    EXPECT_FALSE(list.fGet("tock")->fIsWhole());
    EXPECT_EQ(fReferences("a.ogg"), 1);
    EXPECT_EQ(fReferences("c.ogg"), 0);  // a second "tick" is not even asked for
    EXPECT_FALSE(list.fContains("partial"));  // no "buffcount"
    EXPECT_EQ(fReferences("d.ogg"), 0);
    // A sound that failed to load keeps its name in the list with a null pointer, so fContains and
    // fGet answer differently.
    EXPECT_TRUE(list.fContains("broken"));
    EXPECT_EQ(list.fGet("broken"), nullptr);
    EXPECT_EQ(list.fGet("none"), nullptr);

    EXPECT_EQ(list.fGet("tock")->fPlay(), 0);
    EXPECT_NEAR(fListen(fRun(0.3)).fLength(), 0.2, 0.003);

    list.fLoadSounds();  // nothing new: every name is listed
    // A repeated load that took the sound again would make this 2.
    EXPECT_EQ(fReferences("a.ogg"), 1);
    list.fReleaseAll();
    EXPECT_EQ(fReferences("a.ogg"), 0);
    EXPECT_EQ(fReferences("b.ogg"), 0);
    EXPECT_FALSE(list.fContains("tick"));
    repository->fCollect();
    EXPECT_EQ(manager->fGetSoundCount(), 0u);

    // No second fOpen is needed, since releasing the sounds keeps the document.
    list.fLoadSounds();  // forgotten sounds are taken anew
    EXPECT_EQ(fReferences("a.ogg"), 1);
    list.fReleaseAll();
  }
  EXPECT_EQ(fReferences("list.xml"), 0);  // the destructor gave the document back
}

TEST_F(SoundListTest, ResourceWithoutSoundsIsRefused) {
  ZC_SOUND_LIST list;
  EXPECT_FALSE(list.fOpen("none.xml"));
  EXPECT_FALSE(list.fOpen("other.xml"));
  // The refused document is given back at once, while the list still exists.
  EXPECT_EQ(fReferences("other.xml"), 0);
  // Loading after a failed open does nothing.
  list.fLoadSounds();
  EXPECT_FALSE(list.fContains("tick"));
  EXPECT_EQ(fReferences("a.ogg"), 0);
}

}  // namespace
}  // namespace ZAN::test
