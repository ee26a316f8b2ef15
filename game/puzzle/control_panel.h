#pragma once

#include <cstdint>

namespace game {

// The level's controls: tool switch, hint, pause, store and the
// reset-selection zone. Here only the calls the level screen makes: no
// control takes input or draws yet, and the tool is always fill.
class GG_CONTROL_PANEL {
 public:
  static constexpr int32_t TOOL_FILL = 1;

  bool fLoad() { return true; }
  void fOnMouseMove() {}
  void fOnKeyDown(int) {}
  void fOnKeyUp(int) {}
  // 1 fill, 0 empty.
  int32_t fGetTool() const { return TOOL_FILL; }
  void fResetTool() {}
  void fShowResetZone() {}
  void fHideResetZone() {}
  // The hint button's count and the store button's hint count.
  void fSetHintCount(uint32_t) {}

  void fUpdate() {}
  void fDrawHint() {}
  void fDrawStore() {}
  void fDrawReset() {}
  void fDrawTool() {}
  void fDrawPause() {}
  void fLoadGraphics() {}
  void fReleaseGraphics() {}
};

}  // namespace game
