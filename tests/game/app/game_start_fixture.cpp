/*
 * Runs the game's real start, frames and shutdown inside a test process. SetUp() makes a private
 * data tree and per-user folder and swaps in recording services; the test may then alter files,
 * call fStartUp(), drive frames and shut down, and TearDown() finishes what is left. `boxes` is
 * static because the message-box callback is a plain function with no fixture object to reach.
 */
#include "game/app/game_start_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/platform/timer.h"
#include "engine/render/renderer.h"
#include "game/app/game_main.h"
#include "game/app/loader_screen.h"
#include "support/recording_services.h"

namespace game::test {

std::vector<std::pair<std::string, std::string>> GG_GAME_START_TEST::boxes;
ZAN::ZS_POINT GG_GAME_START_TEST::desktop{1280, 1024};

namespace {

namespace fs = std::filesystem;

const char* const BUILT_TREE = NONOGRAM_BINARY_DIR "/game/Resources";

void fKeepMessageBox(const char* caption, const char* text) {
  GG_GAME_START_TEST::boxes.emplace_back(caption, text);
}

}  // namespace

void GG_GAME_START_TEST::SetUp() {
  // Static members outlive a test, so the boxes and desktop size left by the last one are reset
  // here.
  boxes.clear();
  desktop = {1280, 1024};
  fs::copy(BUILT_TREE, start.fResources(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  userData = start.fPath() + "/user";
  fs::create_directories(userData);
  setenv("XDG_DATA_HOME", userData.c_str(), 1);
  start.fWrite("silent.conf", "[general]\ndrivers = null\n");
  setenv("ALSOFT_CONF", (start.fPath() + "/silent.conf").c_str(), 1);
  ZAN::ZS_APP_SERVICES services = ZAN::test::fRecordingServices(&desktop);
  services.fMessageBox = &fKeepMessageBox;
  previous = ZAN::fSetAppServices(services);
}

void GG_GAME_START_TEST::TearDown() {
  // Shutdown may still show a message box, so it has to run before the earlier services return.
  if (started) fShutDown();
  ZAN::fSetAppServices(previous);
}

std::string GG_GAME_START_TEST::fTreePath(const std::string& relative) const {
  return start.fResources() + "/" + relative;
}

void GG_GAME_START_TEST::fWriteTreeFile(const std::string& relative, const std::string& text) const {
  start.fWrite("Resources/" + relative, text);
}

std::string GG_GAME_START_TEST::fBuiltEntry(const std::string& group, const std::string& name) const {
  return ZAN::test::fBuiltGroupEntry(group, name);
}

void GG_GAME_START_TEST::fRepackGroup(const std::string& group, const std::string& removed,
                                      const std::vector<std::pair<std::string, std::string>>& added) {
  ASSERT_TRUE(ZAN::test::fRepackGroup(start, group, removed, added)) << "repacking " << group;
}

int GG_GAME_START_TEST::fStartUp() {
  // Set before anything can fail, so that TearDown() shuts down after a failed start too.
  started = true;
  fInstallGameCallbacks();
  const int result = ZAN::zcGAME->fStartUp("");
  // As the frame loop does before its first pass.
  ZAN::zcGAME->running = true;
  return result;
}

void GG_GAME_START_TEST::fFrame(float seconds) {
  // The delta has to be in place before the draw slot runs.
  ZAN::zcFRAME_DELTA.store(seconds);
  ZAN::zcAPP_RENDERER->fBeginFrame();
  ZAN::fFire(ZAN::zcON_DRAW);
  ZAN::zcAPP_RENDERER->fEndFrame();
}

bool GG_GAME_START_TEST::fRunUntilLoaded(int maxFrames) {
  for (int frame = 0; frame < maxFrames && gAppState == 0; ++frame) {
    // The job's own length is what is waited for, not a time.
    if (gLoaderScreen && !gLoaderScreen->fHasSplashLeft() && gLoaderScreen->thread) gLoaderScreen->thread->fJoin();
    fFrame();
  }
  // True means that loading ended in state 1, not that the content loaded: a failed load gets here
  // as well, and fHasLoadingFailed() tells the two apart.
  return gAppState == 1;
}

void GG_GAME_START_TEST::fShutDown() {
  if (shutDown) return;
  shutDown = true;
  ZAN::fFire(ZAN::zcON_SHUTDOWN);
}

bool GG_GAME_START_TEST::fUserFileExists(const std::string& name) const {
  return fs::exists(fUserFolder() + name);
}

}  // namespace game::test
