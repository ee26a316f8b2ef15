#pragma once

#include <vector>

#include "engine/gui/gui_object.h"

namespace ZAN::test {

// A widget whose four handlers all report the event it is told to (0:
// nothing), counting the calls; drawing appends its id to a log.
class ZC_PROBE_WIDGET : public ZC_GUI_OBJECT {
 public:
  explicit ZC_PROBE_WIDGET(int id, int answer = 0, std::vector<int>* drawLog = nullptr)
      : ZC_GUI_OBJECT(id), answer(answer), drawLog(drawLog) {}

  ZS_GUI_EVENT_RECORD* fUpdate() override { return fAnswer(); }
  ZS_GUI_EVENT_RECORD* fOnKeyUp() override { return fAnswer(); }
  ZS_GUI_EVENT_RECORD* fOnKeyDown() override { return fAnswer(); }
  ZS_GUI_EVENT_RECORD* fOnMouseMove() override { return fAnswer(); }
  void fDraw() override {
    if (drawLog != nullptr) drawLog->push_back(fGetId());
  }

  int answer;
  int calls = 0;

 private:
  ZS_GUI_EVENT_RECORD* fAnswer() {
    ++calls;
    record.event = answer;
    return fReport();
  }

  std::vector<int>* drawLog;
};

}  // namespace ZAN::test
