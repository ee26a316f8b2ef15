#include "engine/audio/no_device_warning.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/SERVICE/result_codes.h"
#include "engine/audio/sound_manager.h"

namespace ZAN {
namespace {

ALCdevice* fNoDevice() { return nullptr; }

// Without a display the box cannot be shown, and its text goes to the
// error stream instead; the run goes on.
TEST(NoDeviceWarning, TellsThePlayerAndGoesOnWithoutSound) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  ZS_AUDIO_DEVICE_OPENER none;
  none.fOpenDevice = fNoDevice;
  ZC_SOUND_MANAGER manager(none);
  testing::internal::CaptureStderr();
  EXPECT_EQ(fOpenSoundOrWarn(manager, nullptr), RC_FAIL);
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("Warning: No sound device has been detected. The game will continue without audio."),
            std::string::npos);
}

}  // namespace
}  // namespace ZAN
