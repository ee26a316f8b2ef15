#pragma once

#include <cstdint>
#include <vector>

#include "game/puzzle/control_delegate.h"
#include "game/puzzle/hint_button.h"
#include "game/puzzle/pause.h"
#include "game/puzzle/reset_selection.h"
#include "game/puzzle/store_button.h"
#include "game/puzzle/tool_switch.h"

namespace game {

// The level's five controls beside the grid, read from their files and
// given input in a fixed order; the listeners hear which one was used.
class GG_CONTROL_PANEL {
 public:
  static constexpr int32_t TOOL_FILL = 1;
  static constexpr const char* AMBIENT_FILE = "data/share/main/GameProcess ambient.xml";

  GG_CONTROL_PANEL(GG_GAMEPLAY* level, GG_LEVEL_CALLBACK onHint, GG_GAMEPLAY* resetLevel, GG_LEVEL_CALLBACK onReset);

  // Stops at the first control whose file fails; true when all were read.
  bool fLoad();
  void fLoadGraphics();
  void fReleaseGraphics();
  int fUpdate();
  void fDrawHint() { hintButton.fDraw(); }
  void fDrawStore() { storeButton.fDraw(); }
  void fDrawReset() { resetZone.fDraw(); }
  void fDrawTool() { toolSwitch.fDraw(); }
  void fDrawPause() { pause.fDraw(); }
  void fDrawToolAndHint();

  // -109 when a control took the press.
  int fOnKeyDown(int key);
  int fOnKeyUp(int key);
  int fOnMouseMove();
  void fSetBlocked(bool hint, bool tool, bool store, bool reset);
  void fAddListener(cControlDelegate* listener);
  // 1 fill, 0 cross.
  int32_t fGetTool() const { return toolSwitch.fIsFill() ? TOOL_FILL : 0; }
  void fResetTool() { toolSwitch.fSetChecked(true); }
  void fShowResetZone() { resetZone.fShow(); }
  void fHideResetZone() { resetZone.fHide(); }
  // The hint button's count and the store button's hint count.
  void fSetHintCount(uint32_t count);

  GG_TOOL_SWITCH& fGetToolSwitch() { return toolSwitch; }
  GG_HINT_BUTTON& fGetHintButton() { return hintButton; }
  GG_PAUSE& fGetPause() { return pause; }
  GG_STORE_BUTTON& fGetStoreButton() { return storeButton; }
  GG_RESET_SELECTION& fGetResetZone() { return resetZone; }

 private:
  void fTell(void (cControlDelegate::*operation)());

  std::vector<cControlDelegate*> listeners;
  GG_TOOL_SWITCH toolSwitch;
  GG_HINT_BUTTON hintButton;
  GG_PAUSE pause;
  GG_STORE_BUTTON storeButton;
  GG_RESET_SELECTION resetZone;
};

}  // namespace game
