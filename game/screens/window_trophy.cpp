/*
 * Turns the trophy grid on command and updates the arrows after an accepted turn.
 */
#include "game/screens/window_trophy.h"

namespace game {

void GG_WINDOW_TROPHY::fOnCommand(int id) {
  if ((id != PREVIOUS && id != NEXT) || !grid || grid->fIsTurning()) return;
  fTurn(id == NEXT);
  fUpdateArrows(PREVIOUS, NEXT, false, true);
}

}  // namespace game
