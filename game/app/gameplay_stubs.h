#pragma once

namespace game {

// Window-callback functions whose data is the level screen (a G_GAMEPLAY).
void fStubGameplayPause(void* scene);
void fStubGameplayResume(void* scene);

}  // namespace game
