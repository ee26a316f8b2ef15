#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/puzzle/control_delegate.h"
#include "game/puzzle/tutorial_step.h"

namespace game {

// The guide through the first levels for a player who has not passed it:
// the steps of every level in file order, the current one running while
// its level is played. It steers play only by blocking through the game
// object and by hearing which control was used.
class GG_TUTORIAL : public cControlDelegate {
 public:
  GG_TUTORIAL() = default;
  GG_TUTORIAL(const GG_TUTORIAL&) = delete;
  GG_TUTORIAL& operator=(const GG_TUTORIAL&) = delete;
  ~GG_TUTORIAL() = default;

  // Appends the steps of every level of the "tutorial" element.
  void fLoad(pugi::xml_node tutorial);
  // Begins the level's first step; false (inactive) when it has none.
  bool fStart(int32_t levelId);
  // Inactive, blocking nothing more: a level started for a player past the
  // tutorial meets no step left running by another profile.
  void fStop() { active = 0; }
  void fOnKeyDown(int key);
  void fOnKeyUp(int key);
  void fOnMouseMove();
  void fUpdate();
  void fDraw();
  void fLoadGraphics();
  void fReleaseGraphics();
  // The next step of the started level, or the wait for another level, or
  // the end of the tutorial.
  void fNextStep();
  // Everything unblocked; the current player has passed it, saved.
  void fFinish();

  void fOnStorePressed() override { fEndStepOfType(GG_TUTORIAL_CLICK_STORE); }
  void fOnHintPressed() override { fEndStepOfType(GG_TUTORIAL_HINT); }
  void fOnToolPressed() override { fEndStepOfType(GG_TUTORIAL_TOOL); }
  void fOnPausePressed() override {}
  void fOnSelectionReset() override { fEndStepOfType(GG_TUTORIAL_USE_RESET_SELECTION); }

  bool fIsActive() const { return active != 0; }
  bool fIsGraphicsLoaded() const { return graphicsLoaded != 0; }
  int32_t fGetStepIndex() const { return stepIndex; }
  int32_t fGetLevel() const { return level; }
  size_t fGetStepCount() const { return steps.size(); }
  const GG_TUTORIAL_STEP& fGetStep(size_t index) const { return *steps[index]; }
  GG_TUTORIAL_STEP* fGetCurrentStep() const;

 private:
  // A control's use ends a running step of its type.
  void fEndStepOfType(int32_t type);

  uint8_t graphicsLoaded = 0;
  uint8_t active = 0;
  int32_t stepIndex = -1;
  std::vector<std::unique_ptr<GG_TUTORIAL_STEP>> steps;
  int32_t level = -1;
  // A step that a control's press or release began waits for the next
  // click: the release of the click that began it is not its own.
  uint8_t skipRelease = 0;
};

}  // namespace game
