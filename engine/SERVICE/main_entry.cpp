/*
 * Links the host's main function to the process: building a ZS_MAIN_ENTRY fills the slots, and
 * fRunMain later fires zcON_MAIN and converts its result.
 */
#include "engine/SERVICE/main_entry.h"

#include <cstdlib>

#include "engine/SERVICE/result_codes.h"
#include "engine/platform/posix/process.h"

namespace ZAN {

ZS_MAIN_ENTRY::ZS_MAIN_ENTRY(ZT_CALLBACK_FUNCTION mainFunction, const char*, const char*) {
  zcON_MAIN = fCreateCallback(mainFunction, nullptr, nullptr);
  zcON_EXIT = fCreateCallback(&fDefaultExit, nullptr, nullptr);
}

int fDefaultExit(void*) { std::exit(fProcessExitCode(RC_MAIN_FAILED)); }

int fRunMain() { return fProcessExitCode(fFire(zcON_MAIN)); }

}  // namespace ZAN
