#pragma once

namespace game {

// Told when a level control was used; every operation does nothing unless
// a listener overrides it.
class cControlDelegate {
 public:
  virtual void fOnStorePressed() {}
  virtual void fOnHintPressed() {}
  virtual void fOnToolPressed() {}
  virtual void fOnPausePressed() {}
  virtual void fOnSelectionReset() {}

 protected:
  ~cControlDelegate() = default;
};

}  // namespace game
