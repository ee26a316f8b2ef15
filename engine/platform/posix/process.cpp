#include "engine/platform/posix/process.h"

#include "engine/SERVICE/result_codes.h"

namespace ZAN {

int fGetPlatform() { return 0; }

bool fIsHostDrivenLoop() { return false; }

int fProcessExitCode(int result) {
  if (result == RC_MAIN_DONE) return 0;
  if (result >= 0 && result <= 255) return result;
  return 1;
}

}  // namespace ZAN
