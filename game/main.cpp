// The program's registration with the engine's entry: it lives in the
// program's own source, since an unreferenced object of a library is never
// linked.
#include "engine/SERVICE/main_entry.h"
#include "game/app/game_main.h"

namespace {

const ZAN::ZS_MAIN_ENTRY gGameEntry(&game::fGameMain, "", "");

}  // namespace
