/*
 * Tests a sound bank end to end: an XML description is read into groups, a group's sounds are
 * loaded from a repository of generated tones, and the rendered output is measured. A group has to
 * be read before it can be loaded, and loaded before its sounds can play. Time passes only when a
 * test calls fRun, so delays, volume changes and track lengths can be checked to within
 * milliseconds. Reference counts show whether the bank gives back what it took.
 */
#include "engine/audio/sound_bank.h"

#include <gtest/gtest.h>


#include "audio/repository_fixture.h"
#include "engine/audio/sound.h"

namespace ZAN::test {
namespace {

const double kToneLevel = fSineLevel();

// The tones have different lengths, so the measured length tells which file was played. As a
// member, the bank outlives TearDown, and so its groups must be unloaded there, while the
// repository and the manager still exist.
class SoundBankTest : public ZC_REPOSITORY_TEST {
 protected:
  void SetUp() override {
    ZC_REPOSITORY_TEST::SetUp();
    fWrite("a.ogg", fMakeToneOgg(fTone(2, 0.3)));
    fWrite("b.ogg", fMakeToneOgg(fTone(1, 0.2)));
    fWrite("c.ogg", fMakeToneOgg(fTone(2, 0.25)));
    fWrite("d.ogg", fMakeToneOgg(fTone(1, 0.1)));
    // This file exists but holds no Ogg data, a different failure from "none.ogg", which is never
    // written.
    fWrite("bad.ogg", std::string(500, 'x'));
    fMountFiles();
  }

  void TearDown() override {
    // A test may have read no description or loaded just one group; unloading an unknown group
    // only returns 0.
    for (const char* group : {"music", "sounds"}) bank.fUnloadGroup(group);
    ZC_REPOSITORY_TEST::TearDown();
  }

  // A failed ASSERT leaves this helper only, and the calling test runs on.
  void fRead(const char* xml) {
    ASSERT_TRUE(document.load_string(xml));
    EXPECT_EQ(bank.fReadXml(document.child("sound")), 1);
  }

  pugi::xml_document document;
  ZC_SOUND_BANK bank;
};

// Tracks are listed as a, c, b, so that file order differs from name order. "sounds" appears
// twice, and its second form names "click" twice, to show which of two duplicates is kept.
const char* const kDescription = R"(
<sound>
  <group name="sounds">
    <s name="first" path="a.ogg"/>
  </group>
  <group name="music">
    <track name="a" path="a.ogg" streamed="0" cnt_buffers="3" looped="1"/>
    <track name="c" path="c.ogg"/>
    <track name="b" path="b.ogg" streamed="0"/>
  </group>
  <group name="sounds">
    <s name="click" path="b.ogg" streamed="1"/>
    <s name="click" path="d.ogg" streamed="1"/>
    <s name="broken" path="bad.ogg" streamed="1"/>
    <s name="missing" path="none.ogg" streamed="1"/>
  </group>
</sound>)";

TEST_F(SoundBankTest, ReadsGroupsAndLoadsTheirSounds) {
  fRead(kDescription);
  EXPECT_EQ(bank.fGetGroupCount(), 2);
  // Three tracks plus "click", "broken" and "missing"; the doubled "click" counts once.
  EXPECT_EQ(bank.fGetSoundCount(), 6);  // the later "sounds" replaced the earlier
  ASSERT_NE(bank.fFindGroup("sounds"), nullptr);
  EXPECT_EQ(bank.fFindGroup("sounds")->fFind("first"), nullptr);
  EXPECT_EQ(bank.fFindGroup("Sounds"), nullptr);
  // This entry pointer is used again after the load, so loading has to fill in the sound without
  // moving the entry.
  const ZS_SOUND_ENTRY* click = bank.fFindGroup("sounds")->fFind("click");
  EXPECT_EQ(click->path, "d.ogg");  // the later entry of a name wins
  const ZS_SOUND_ENTRY* a = bank.fFindGroup("music")->fFind("a");
  EXPECT_EQ(a->bufferCount, 3);
  EXPECT_TRUE(a->looped);

  // The load succeeds although two of the entries cannot be made into sounds; those keep a null
  // sound.
  EXPECT_EQ(bank.fLoadGroup("sounds"), 1);
  EXPECT_EQ(bank.fLoadGroup("music"), 1);
  // "streamed" set means decoded whole at load.
  EXPECT_TRUE(click->sound->fIsWhole());
  EXPECT_FALSE(a->sound->fIsWhole());
  // A missing "streamed" attribute acts like "0".
  EXPECT_FALSE(bank.fFindGroup("music")->fFind("c")->sound->fIsWhole());
  EXPECT_EQ(bank.fFindGroup("sounds")->fFind("broken")->sound, nullptr);
  EXPECT_EQ(bank.fFindGroup("sounds")->fFind("missing")->sound, nullptr);
  EXPECT_NEAR(bank.fGetDuration("music", "c"), 0.25, 1e-6);

  // "looped" changes nothing: the track plays once.
  EXPECT_EQ(bank.fPlay("music", "a"), 1);
  // The run is longer than three plays of the 0.3 s track, so a loop would push the end close to
  // 1.0.
  EXPECT_NEAR(fListen(fRun(1.0)).end, 0.3, 0.003);
}

TEST_F(SoundBankTest, AbsentGroupsAndSoundsAreReported) {
  fRead(kDescription);
  bank.fLoadGroup("sounds");
  struct Case {
    const char* what;
    double result;
    double expected;
  };
  // "sounds" is loaded, so the rows naming it fail because of the entry itself. Actions on a
  // missing group return 0 for load, unload and clear but -1 for volume and play, and an unknown
  // duration is 0.
  const Case cases[] = {
      {"load", static_cast<double>(bank.fLoadGroup("none")), 0},
      {"unload", static_cast<double>(bank.fUnloadGroup("none")), 0},
      {"clear", static_cast<double>(bank.fClearGroup("none")), 0},
      {"volume", static_cast<double>(bank.fSetGroupVolume("none", 50)), -1},
      {"play", static_cast<double>(bank.fPlay("none", "click")), -1},
      {"play later", static_cast<double>(bank.fPlayDelayed("none", "click", 1)), -1},
      {"duration", bank.fGetDuration("none", "click"), 0},
      {"sequence", static_cast<double>(bank.fStartSequence("none", 1)), -1},
      {"absent sound", static_cast<double>(bank.fPlay("sounds", "none")), -1},
      {"absent sound later", static_cast<double>(bank.fPlayDelayed("sounds", "none", 1)), -1},
      {"absent duration", bank.fGetDuration("sounds", "none"), 0},
      {"no sound", static_cast<double>(bank.fPlay("sounds", "broken")), -1},
      {"no sound later", static_cast<double>(bank.fPlayDelayed("sounds", "missing", 1)), -1},
      {"no duration", bank.fGetDuration("sounds", "broken"), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

TEST_F(SoundBankTest, GroupVolumeTurnsPlayingAndLaterSounds) {
  fRead(kDescription);
  bank.fLoadGroup("music");
  bank.fPlay("music", "a");
  fRun(0.05);
  EXPECT_EQ(bank.fSetGroupVolume("music", 50), 1);
  fRun(0.02);  // OpenAL eases into the new gain
  EXPECT_NEAR(fListen(fRun(0.1)).rms, kToneLevel / 2, 0.01);
  // Lets the 0.3 s track finish, as its output would otherwise be mixed into the next measurement.
  fRun(0.5);
  bank.fPlay("music", "c");
  // The volume was set before this sound started, so the group has to remember it for later plays.
  EXPECT_NEAR(fListen(fRun(0.4)).rms, kToneLevel / 2, 0.01);

  // Muted: a play does nothing, yet reports success; what plays goes silent.
  bank.fPlay("music", "c");
  bank.fSetGroupVolume("music", 0);
  EXPECT_EQ(bank.fPlay("music", "a"), 1);
  EXPECT_EQ(bank.fPlayDelayed("music", "a", 0.1f), 1);
  fRun(0.02);
  EXPECT_EQ(fListen(fRun(0.5)).start, -1);
  EXPECT_FALSE(bank.fFindGroup("music")->fFind("a")->sound->fIsUnderWay());

  bank.fSetGroupVolume("music", -20);  // a damaged setting: silence, no error
  EXPECT_EQ(bank.fPlay("music", "a"), 1);
}

TEST_F(SoundBankTest, DelayedPlayKeepsTheVolumeOfItsRequest) {
  fRead(kDescription);
  bank.fLoadGroup("music");
  bank.fSetGroupVolume("music", 50);
  EXPECT_EQ(bank.fPlayDelayed("music", "a", 0.2f), 1);
  bank.fSetGroupVolume("music", 100);
  const ZS_HEARD heard = fListen(fRun(0.7));
  // A delayed start happens on a pass, and passes are 10 ms apart, so the tolerance is one pass
  // plus a little slack.
  EXPECT_NEAR(heard.start, 0.2, 0.015);
  EXPECT_NEAR(heard.rms, kToneLevel / 2, 0.01);
}

TEST_F(SoundBankTest, PlayOfAPlayingSoundStartsItAgain) {
  fRead(kDescription);
  bank.fLoadGroup("music");
  bank.fPlay("music", "a");
  std::vector<float> out = fRun(0.2);
  bank.fPlay("music", "a");
  const std::vector<float> rest = fRun(0.5);
  out.insert(out.end(), rest.begin(), rest.end());
  // The second play begins at 0.2 s and lasts 0.3 s, giving 0.5; had it been ignored, the sound
  // would end at 0.3.
  EXPECT_NEAR(fListen(out).end, 0.2 + 0.3, 0.003);
}

// Tracks a (0.3 s), b (0.2 s) and c (0.25 s) in name order, checked every
// 0.1 s: each is heard whole, the next starts at the first check after it
// has ended, and after c comes a again.
TEST_F(SoundBankTest, MusicSequenceMovesOnAfterEachTrack) {
  fRead(kDescription);
  bank.fLoadGroup("music");
  ZC_SOUND_GROUP* music = bank.fFindGroup("music");
  ZC_SOUND* tracks[3] = {music->fFind("a")->sound, music->fFind("b")->sound, music->fFind("c")->sound};
  const int lengths[3] = {30, 20, 25};  // in passes
  EXPECT_EQ(bank.fStartSequence("music", 0.1f), 1);
  struct Play {
    int track, start, end;
  };
  std::vector<Play> plays;
  // Two seconds of passes. The first four plays take 30 + 20 + 25 + 30 = 105 passes, and gaps of
  // at most 11 each bring that to 149, which leaves room for a fifth play to start.
  for (int pass = 0; pass < 200; ++pass) {
    bank.fUpdate();
    fRun(kPassSeconds);
    for (int t = 0; t < 3; ++t) {
      const bool underWay = tracks[t]->fIsUnderWay();
      // An end of -1 marks a play still open. A new one is recorded only once the last is closed,
      // so the list holds plays in sequence.
      if (underWay && (plays.empty() || plays.back().end >= 0)) plays.push_back({t, pass, -1});
      if (!underWay && !plays.empty() && plays.back().track == t && plays.back().end < 0) plays.back().end = pass;
    }
  }
  ASSERT_GE(plays.size(), 5u);
  // The last play is left out because it may still be open when the passes run out.
  for (size_t i = 0; i + 1 < plays.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "play " << i);
    EXPECT_EQ(plays[i].track, static_cast<int>(i % 3));
    EXPECT_NEAR(plays[i].end - plays[i].start, lengths[plays[i].track], 1);
    EXPECT_GE(plays[i + 1].start, plays[i].end);
    // Checks come every 10 passes, and sampling once per pass can add one more.
    EXPECT_LE(plays[i + 1].start - plays[i].end, 11);
  }
  bank.fUnloadGroup("music");
  EXPECT_EQ(bank.fClearGroup("music"), 1);
  EXPECT_FALSE(music->fIsSequencing());
  // Clearing removes the three tracks from the six entries, while the group object itself can
  // still be queried.
  EXPECT_EQ(bank.fGetSoundCount(), 3);
}

TEST_F(SoundBankTest, UnloadGivesTheSoundsBackAndLoadGetsThemAgain) {
  fRead(kDescription);
  bank.fLoadGroup("music");
  EXPECT_EQ(fReferences("c.ogg"), 1);
  EXPECT_EQ(bank.fUnloadGroup("music"), 1);
  EXPECT_EQ(fReferences("c.ogg"), 0);
  // The entry is still listed after the unload but has no sound, so the play is refused.
  EXPECT_EQ(bank.fPlay("music", "c"), -1);
  // Unloading only drops the reference; the sound leaves the manager at the collect, so the next
  // load has to build it afresh.
  repository->fCollect();
  EXPECT_EQ(manager->fGetSoundCount(), 0u);
  EXPECT_EQ(bank.fLoadGroup("music"), 1);
  EXPECT_EQ(fReferences("c.ogg"), 1);
  EXPECT_EQ(bank.fPlay("music", "c"), 1);
  EXPECT_NEAR(fListen(fRun(0.4)).fLength(), 0.25, 0.003);
}

}  // namespace
}  // namespace ZAN::test
