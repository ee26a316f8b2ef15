#pragma once

#include <string>

#include "engine/text/wide_format.h"
#include "engine/windows/window.h"

namespace ZAN {

class ZC_GUI_WLABEL;

using ZT_ANSWER_CALLBACK = void (*)(void* data, bool yes);
using ZT_RESULT_CALLBACK = void (*)(void* data, int result);

// A question with yes (control 3), no (4) and cancel (5) buttons and a
// message label (2). A click on one of them gives the answer to whoever
// hung a callback on the window, then the window closes itself. The
// callbacks stay between openings.
class G_WINDOW_CONFIRM : public G_WINDOW {
 public:
  static constexpr int MESSAGE = 2;
  static constexpr int YES = 3;
  static constexpr int NO = 4;
  static constexpr int CANCEL = 5;

  explicit G_WINDOW_CONFIRM(pugi::xml_node root);

  // Yes gives true; no and cancel false.
  void fSetAnswerCallback(void* data, ZT_ANSWER_CALLBACK function);
  // Yes gives 1, no -1, cancel 0.
  void fSetResultCallback(void* data, ZT_RESULT_CALLBACK function);
  // The message's first text (localised by then) is kept as the format that
  // every call fills with its arguments. Conversions take the arguments in
  // order and check their kinds: one without an argument of its kind writes
  // nothing. At most 511 characters.
  template <class... T>
  void fSetText(const T&... arguments) {
    const ZS_FORMAT_ARGUMENT list[] = {ZS_FORMAT_ARGUMENT(arguments)..., ZS_FORMAT_ARGUMENT()};
    fSetTextFrom(list, sizeof...(T));
  }
  // False when the control is no five-frame button.
  bool fSetButtonEnabled(int id, bool on);
  // The answer of yes, no and cancel; any other control does nothing.
  void fOnAnswer(int id);
  void fOnCommand(int id) override { fOnAnswer(id); }

 private:
  void fSetTextFrom(const ZS_FORMAT_ARGUMENT* arguments, size_t count);

  void* answerData = nullptr;
  ZT_ANSWER_CALLBACK answerFunction = nullptr;
  void* resultData = nullptr;
  ZT_RESULT_CALLBACK resultFunction = nullptr;
  ZC_GUI_WLABEL* message = nullptr;
  std::wstring format;
};

}  // namespace ZAN
