#include <AL/alc.h>
#include <AL/alext.h>
#include <gtest/gtest.h>

#include "engine/SERVICE/result_codes.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_manager.h"
#include "engine/platform/input.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_services.h"
#include "game/app/game_start_fixture.h"

namespace game::test {
namespace {

// The loaded game: a click on the title's play button plays the sound its
// window file maps to it, unless the group is silent.
class WindowSoundTest : public GG_GAME_START_TEST {
 protected:
  void SetUp() override {
    GG_GAME_START_TEST::SetUp();
    ASSERT_EQ(fStartUp(), ZAN::RC_OK);
    ASSERT_TRUE(fRunUntilLoaded());
    for (int frame = 0; frame < 60; ++frame) fFrame();  // the title comes to rest
  }

  static ZAN::ZC_SOUND* fClick() { return fGetSoundBank()->fFindGroup("sounds")->fFind("buttonclick")->sound; }

  // A press and a release of the primary button on the play button.
  void fClickPlay() {
    ZAN::G_WINDOW_MANAGER& windows = *fGetWindowManager();
    ZAN::zcINPUT->fOnMouseMove(512, 474);
    windows.fOnMouseMove();
    ZAN::zcINPUT->fOnKeyDown(1);
    windows.fOnKeyDown(1);
    ZAN::zcINPUT->fUpdate();
    ZAN::zcINPUT->fOnKeyUp(1);
    windows.fOnKeyUp(1);
    ZAN::zcINPUT->fUpdate();
  }
};

// The click lasts 44 ms, less than the command after it may take (the name
// entry loads as it opens): the device stops mixing meanwhile, so the sound
// is still playing when it is looked at.
TEST_F(WindowSoundTest, AClickPlaysTheMappedSound) {
  ASSERT_NE(fClick(), nullptr);
  EXPECT_FALSE(fClick()->fIsPlaying());
  static auto pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(nullptr, "alcDevicePauseSOFT"));
  static auto resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(nullptr, "alcDeviceResumeSOFT"));
  ASSERT_TRUE(pause && resume);
  ALCdevice* device = ZAN::zcSOUND_MANAGER->fGetDevice();
  pause(device);
  fClickPlay();
  EXPECT_TRUE(fClick()->fIsPlaying());
  resume(device);
  EXPECT_TRUE(fGetWindowManager()->fIsOpen("Players_EditBox"));
}

TEST_F(WindowSoundTest, ASilentGroupPlaysNothing) {
  fGetSoundBank()->fSetGroupVolume("sounds", 0);
  fClickPlay();
  EXPECT_FALSE(fClick()->fIsPlaying());
  EXPECT_TRUE(fGetWindowManager()->fIsOpen("Players_EditBox"));
}

}  // namespace
}  // namespace game::test
