#pragma once

#include "support/start_folder.h"

namespace ZAN::bench {

// Readies a start folder for spawning the game from it: a copy of the
// built data tree, and "silent.conf", an OpenAL configuration of the
// device that plays into nothing (for ALSOFT_CONF).
void fFillGameFolder(const test::ZC_START_FOLDER& start);

}  // namespace ZAN::bench
