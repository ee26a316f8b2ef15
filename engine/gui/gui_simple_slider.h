#pragma once

#include <memory>
#include <string>

#include "engine/gui/gui_object.h"
#include "engine/gui/gui_strip.h"

namespace ZAN {

// A horizontal value from 0 to 1: a runner grabbed with any key and moved
// along a track, the track drawn full left of the runner's centre. The
// track texture holds the empty track on its left half and the full one on
// its right half. The runner stops on whole screen pixels, so the value is
// the one of the pixel it stands on.
class ZC_GUI_SIMPLE_SLIDER : public ZC_GUI_OBJECT {
 public:
  ZC_GUI_SIMPLE_SLIDER(int id, const std::string& trackName, const std::string& runnerName);

  // Kept before the sprites exist; placed by the first load.
  void fSetValue(float v);
  float fGetValue() const { return value; }
  // The runner's centre to screen x within the travel, and the value from
  // it; the pixel used.
  int fMoveRunnerTo(int x);
  bool fIsGrabbed() const { return grabbed; }
  float fGetTravel() const { return travel; }
  const ZS_TRANSFORM3* fGetRunnerTransform() const { return runnerTransform.get(); }

  ZS_GUI_EVENT_RECORD* fOnKeyUp() override;
  ZS_GUI_EVENT_RECORD* fOnKeyDown() override;
  ZS_GUI_EVENT_RECORD* fOnMouseMove() override;
  void fDraw() override;
  void fLoadResources() override;
  void fReleaseResources() override;

 private:
  // The screen x of the travel's left end.
  float fTravelLeft() const;

  ZC_GUI_STRIP track;
  // Its hit area is the one the pointer grabs.
  ZC_GUI_STRIP runner;
  std::unique_ptr<ZS_TRANSFORM3> trackTransform;
  std::unique_ptr<ZS_TRANSFORM3> runnerTransform;
  float trackWidth = 0.0f;
  float travel = 0.0f;
  float value = 0.0f;
  bool grabbed = false;
};

}  // namespace ZAN
