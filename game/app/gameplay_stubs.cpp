/*
 * Passes untyped callback data on to a level screen, trusting that it points to a G_GAMEPLAY.
 */
#include "game/app/gameplay_stubs.h"

#include "engine/objects/gameplay.h"

namespace game {

void fStubGameplayPause(void* scene) { static_cast<ZAN::G_GAMEPLAY*>(scene)->fPause(); }

void fStubGameplayResume(void* scene) { static_cast<ZAN::G_GAMEPLAY*>(scene)->fResume(); }

}  // namespace game
