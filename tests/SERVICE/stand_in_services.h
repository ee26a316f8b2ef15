#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/SERVICE/app_services.h"
#include "support/fake_clock.h"

namespace ZAN::test {

// Service stand-ins for the application: they need no display, device or
// data, and write what they are asked into a log. Each creation and deletion
// entry is written with the application services that exist at that moment
// ("I" input, "T" frame timer, "R" random generator), so the log shows the
// whole start-up and shutdown order.
struct ZS_STAND_IN_STATE {
  std::vector<std::string> log;
  bool windowOpens = true;
  bool rendererStarts = true;
  bool soundOpens = true;
  // Results of the renderer's begin-frame, one per call; RC_OK once used up.
  std::vector<int> beginResults;
  // Called from the message pump stand-in (input arriving).
  void (*onPump)() = nullptr;
  int soundPasses = 0;
  void* released = nullptr;
};

extern ZS_STAND_IN_STATE zcSTAND_IN;

ZS_APP_SERVICES fStandInServices();

// The services present now, as "ITR" letters.
std::string fPresentServices();

// Every application test runs on a fake clock, in a fresh folder of its own
// (the application makes "Resources" there and enters it), with the stand-in
// services installed.
class ZC_APP_FIXTURE {
 public:
  ZC_APP_FIXTURE();
  ~ZC_APP_FIXTURE();

  ZC_FAKE_CLOCK clock;
  std::filesystem::path folder;

 private:
  ZS_APP_SERVICES previous;
};

}  // namespace ZAN::test
