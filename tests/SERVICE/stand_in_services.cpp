#include "stand_in_services.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/SERVICE/game.h"
#include "engine/SERVICE/last_error.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/platform/posix/thread.h"

namespace ZAN::test {

ZS_STAND_IN_STATE zcSTAND_IN;

namespace {

// Not reset by the fixture, only by fDeleteRenderer, so a test that creates a renderer has to shut
// the game down.
bool zcRENDERER_MADE = false;

void fLog(const std::string& what) { zcSTAND_IN.log.push_back(what + "[" + fPresentServices() + "]"); }

int fSoundLoop(void*) {
  // Ends only on a stop request, so a shutdown that merely waited for this thread would hang. The
  // sleep uses real time, not the fake clock.
  while (!fStopRequested()) {
    ++zcSTAND_IN.soundPasses;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return 0;
}

}  // namespace

std::string fPresentServices() {
  std::string present;
  if (zcAPP_INPUT) present += "I";
  if (zcAPP_TIMER) present += "T";
  if (zcAPP_RANDOM) present += "R";
  return present;
}

ZS_APP_SERVICES fStandInServices() {
  // The lambdas capture nothing and pass what they learn through zcSTAND_IN.
  ZS_APP_SERVICES s;
  s.fCreateWindow = [](const std::string& title, ZS_POINT resolution, ZS_POINT* desktop) {
    fLog("window " + title + " " + std::to_string(resolution.x) + "x" + std::to_string(resolution.y));
    *desktop = ZS_POINT(1920, 1080);
    return zcSTAND_IN.windowOpens;
  };
  s.fMessageBox = [](const char* caption, const char* text) {
    // Bypasses fLog, so message boxes and mode changes carry no bracketed letters.
    zcSTAND_IN.log.push_back(std::string("box ") + caption + ": " + text);
  };
  s.fSetWindowMode = [](int w, int h, bool f, bool d) {
    zcSTAND_IN.log.push_back("window mode " + std::to_string(w) + "x" + std::to_string(h) + " " +
                             std::to_string(f) + std::to_string(d));
  };
  s.fPumpMessages = [] {
    if (zcSTAND_IN.onPump) zcSTAND_IN.onPump();
  };
  s.fDeleteWindow = [] { fLog("delete window"); };
  s.fCreateRenderer = [](ZS_POINT resolution, bool f, bool d) {
    fLog("renderer " + std::to_string(resolution.x) + "x" + std::to_string(resolution.y) + " " +
         std::to_string(f) + std::to_string(d));
    // Set even when the start fails, so fHasRenderer still reports a renderer that needs deleting.
    zcRENDERER_MADE = true;
    if (!zcSTAND_IN.rendererStarts) fSetLastError("no drawing device");
    return zcSTAND_IN.rendererStarts;
  };
  s.fHasRenderer = [] { return zcRENDERER_MADE; };
  s.fBeginFrame = [] {
    if (zcSTAND_IN.beginResults.empty()) return RC_OK;
    const int result = zcSTAND_IN.beginResults.front();
    zcSTAND_IN.beginResults.erase(zcSTAND_IN.beginResults.begin());
    return result;
  };
  s.fEndFrame = [] {};
  s.fSetRendererMode = [](int w, int h, bool f, bool d) {
    zcSTAND_IN.log.push_back("renderer mode " + std::to_string(w) + "x" + std::to_string(h) + " " +
                             std::to_string(f) + std::to_string(d));
  };
  s.fDeleteRenderer = [] {
    fLog("delete renderer");
    zcRENDERER_MADE = false;
  };
  s.fCreateSoundManager = [] {
    fLog("sound");
    return zcSTAND_IN.soundOpens;
  };
  s.fDeleteSoundManager = [] { fLog("delete sound"); };
  s.fSoundThreadLoop = &fSoundLoop;
  s.fCreateRepository = [] { fLog("repository"); };
  s.fDeleteRepository = [] { fLog("delete repository"); };
  s.fReleaseResourceObject = [](void* object) { zcSTAND_IN.released = object; };
  return s;
}

ZC_APP_FIXTURE::ZC_APP_FIXTURE()
    : folder(std::filesystem::temp_directory_path() / ("app_test_" + std::to_string(getpid()))) {
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  zcSTAND_IN = ZS_STAND_IN_STATE();
  previous = fSetAppServices(fStandInServices());
}

ZC_APP_FIXTURE::~ZC_APP_FIXTURE() {
  fSetAppServices(previous);
  // Step out before deleting, since the game has made a folder inside this one the current
  // directory.
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(folder);
}

}  // namespace ZAN::test
