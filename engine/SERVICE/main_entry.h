#pragma once

#include "engine/SERVICE/callback.h"

namespace ZAN {

// Registration of the host's main function, made by a static object of the
// host before entry: the main function goes into zcON_MAIN and the default
// exit handler into zcON_EXIT. The two texts are accepted for the host's
// convenience; nothing reads them.
struct ZS_MAIN_ENTRY {
  ZS_MAIN_ENTRY(ZT_CALLBACK_FUNCTION mainFunction, const char* text1, const char* text2);
};

// Ends the process at once with the status of RC_MAIN_FAILED. It stays in
// zcON_EXIT unless the host puts a handler of its own there.
int fDefaultExit(void*);

// What the program entry does: fires zcON_MAIN and turns its result into a
// process exit status.
int fRunMain();

}  // namespace ZAN
