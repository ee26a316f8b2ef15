// A host whose main function ends normally or with a failed start-up, as
// ENTRY_PROBE_RESULT says.
#include <cstdlib>
#include <cstring>

#include "engine/SERVICE/main_entry.h"
#include "engine/SERVICE/result_codes.h"

namespace {

int fProbeMain(void*) {
  const char* wanted = std::getenv("ENTRY_PROBE_RESULT");
  return wanted && std::strcmp(wanted, "done") == 0 ? ZAN::RC_MAIN_DONE : ZAN::RC_MAIN_FAILED;
}

const ZAN::ZS_MAIN_ENTRY zcPROBE_ENTRY(&fProbeMain, "", "");

}  // namespace
