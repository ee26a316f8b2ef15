#pragma once

#include "engine/windows/window.h"

namespace ZAN {

// A window that does nothing itself on a command: its clicks reach only its
// WCB_COMMAND callback and the callbacks of its own widgets.
class G_WINDOW_SIMPLE : public G_WINDOW {
 public:
  explicit G_WINDOW_SIMPLE(pugi::xml_node root) : G_WINDOW(root) {}
  void fOnCommand(int) override {}
};

}  // namespace ZAN
