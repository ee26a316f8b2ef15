#pragma once

#include "engine/windows/window.h"
#include "game/puzzle/level_result.h"

namespace game {

// "GP_Finish", the window over a won level. Here it only keeps the result
// it is filled with; its controls come later.
class GG_WINDOW_FINISH : public ZAN::G_WINDOW {
 public:
  explicit GG_WINDOW_FINISH(pugi::xml_node root) : G_WINDOW(root) {}
  void fOnCommand(int) override {}

  void fFill(const GG_LEVEL_RESULT& newResult) { result = newResult; }
  const GG_LEVEL_RESULT& fGetResult() const { return result; }

 private:
  GG_LEVEL_RESULT result;
};

}  // namespace game
