/*
 * Asks the window manager which windows are open and runs frames while a fade does its work, with
 * a cap on each wait so that a stuck fade cannot hang a test.
 */
#include "game/puzzle/level_windows_fixture.h"

#include <gtest/gtest.h>

#include "engine/windows/window_manager.h"
#include "game/app/game_services.h"

namespace game::test {

bool GG_LEVEL_WINDOWS_TEST::fOpen(const char* name) { return fGetWindowManager()->fIsOpen(name); }

void GG_LEVEL_WINDOWS_TEST::fSettleFade() {
  for (int i = 0; i < 100 && fOpen("Fade_Transition"); ++i) fFrame(kFrame);
}

void GG_LEVEL_WINDOWS_TEST::fExpectLeftBehindFade(const char* window) {
  EXPECT_TRUE(level->active);  // until the fade covers the screen
  EXPECT_TRUE(fOpen("Fade_Transition"));
  // At most 60 frames of 0.05, which is 3 seconds.
  for (int i = 0; i < 60 && level->active; ++i) fFrame(kFrame);
  EXPECT_FALSE(level->active);
  fFrames(20, kFrame);
  // The browsers open over the menus' frame.
  EXPECT_TRUE(fOpen("Back"));
  EXPECT_FALSE(fOpen(window));
  EXPECT_FALSE(fOpen("Fade_Transition"));
}

}  // namespace game::test
