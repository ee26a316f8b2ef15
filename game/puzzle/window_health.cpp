/*
 * Shows the current player's hearts and the wait for the next one, and answers a click by opening
 * a feedback window that closes itself. fShowHearts writes both labels, at the opening and then
 * whenever the ticker, fed with frame times, says so.
 */
#include "game/puzzle/window_health.h"

#include "engine/SERVICE/closure.h"
#include "engine/gui/gui_labels.h"
#include "engine/objects/clock_text.h"
#include "engine/objects/string_table.h"
#include "engine/platform/timer.h"
#include "engine/text/narrow_wide.h"
#include "engine/text/number_text.h"
#include "engine/windows/window_manager.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"

namespace game {

GG_WINDOW_HEALTH::GG_WINDOW_HEALTH(pugi::xml_node root)
    : G_WINDOW(root),
      countdownLabel(fFindWidget<ZAN::ZC_GUI_WLABEL>(2)),
      countLabel(fFindWidget<ZAN::ZC_GUI_WLABEL>(1)) {
  if (countdownLabel && fGetStringTable()) {
    // The label's text is used as the key into the string table. Without the label or the table
    // fullText stays empty.
    fullText = fGetStringTable()->fGetWideText(ZAN::fNarrowString(countdownLabel->fGetText()).c_str());
  }
}

void GG_WINDOW_HEALTH::fShowHearts() {
  const GG_PLAYER* player = fGetPlayerList() ? fGetPlayerList()->fGetCurrentPlayer() : nullptr;
  if (!player) return;
  const GG_HEARTS& hearts = player->fGetHearts();
  if (countLabel) countLabel->fSetText(ZAN::fIntToWString(hearts.fGetCount()));
  if (!countdownLabel) return;
  const double countdown = hearts.fGetCountdown();
  // A countdown of 0 or less means no heart is due, so the text takes the clock's place.
  countdownLabel->fSetText(countdown <= 0.0 ? fullText
                                            : ZAN::fWidenString(ZAN::fFormatClock(static_cast<float>(countdown))));
}

void GG_WINDOW_HEALTH::fOnUpdate() {
  if (ticker.fAdd(ZAN::zcFRAME_DELTA.load())) fShowHearts();
}

void GG_WINDOW_HEALTH::fOnCommand(int) {
  if (!fGetManager()) return;
  if (ZAN::G_WINDOW* feedback = fGetManager()->fOpenWindow(FEEDBACK, false)) {
    const auto opened = ZAN::Closure<void()>::fBind<&GG_WINDOW_HEALTH::fOnFeedbackOpened>(this);
    // Without this callback the feedback would stay open, since fOnFeedbackOpened is what closes
    // it.
    feedback->fSetCallback(ZAN::WCB_OPENED, opened.object, opened.function);
  }
}

void GG_WINDOW_HEALTH::fOnFeedbackOpened() {
  if (!fGetManager()) return;
  if (ZAN::G_WINDOW* feedback = fGetManager()->fCloseWindow(FEEDBACK, false)) {
    // Clears the callback, so a later opening of the same window from elsewhere is not closed at
    // once. The next click sets it again.
    feedback->fSetCallback(ZAN::WCB_OPENED, nullptr, nullptr);
  }
}

}  // namespace game
