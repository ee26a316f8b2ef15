#pragma once

#include <string>

#include "engine/windows/window.h"
#include "game/puzzle/second_ticker.h"

namespace ZAN {
class ZC_GUI_WLABEL;
}

namespace game {

// "Heart": the current player's hearts (label 1) and the time until the
// next one returns (label 2; the text of its key while none is due),
// refreshed once a second. Any click flashes "FeedBack_Heart".
class GG_WINDOW_HEALTH : public ZAN::G_WINDOW {
 public:
  static constexpr const char* FEEDBACK = "FeedBack_Heart";

  // The countdown label still holds its key here: the factory localises
  // the labels after construction.
  explicit GG_WINDOW_HEALTH(pugi::xml_node root);

  void fShowHearts();
  // Closes the feedback as soon as it has opened.
  void fOnFeedbackOpened();

  void fOnOpenBegin() override { fShowHearts(); }
  void fOnUpdate() override;
  void fOnCommand(int id) override;

  const std::wstring& fGetFullText() const { return fullText; }

 private:
  GG_SECOND_TICKER ticker;
  std::wstring fullText;
  ZAN::ZC_GUI_WLABEL* countdownLabel = nullptr;
  ZAN::ZC_GUI_WLABEL* countLabel = nullptr;
};

}  // namespace game
