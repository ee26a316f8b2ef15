#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/windows/window.h"

namespace ZAN {

class ZC_GUI_BUTTON5;
class ZC_GUI_LINEBOX;
class ZC_GUI_WLABEL;

using ZT_EDIT_RESULT = void (*)(void* data, bool ok, const std::wstring& text);
using ZT_EDIT_VALIDATOR = bool (*)(void* data, const std::wstring& text);

// A one-line entry (control 2) with OK (3), cancel (4) and an error line
// (5). Every key release asks the validator about the text: OK is enabled
// only for a text it takes, and a text it refuses turns the error colour
// and shows the error line. OK or cancel gives the result and the text to
// the result function, then the window closes itself. Each opening starts
// empty with OK disabled, and the entry takes the keyboard once open.
class G_WINDOW_EDITBOX : public G_WINDOW {
 public:
  static constexpr int LINE = 2;
  static constexpr int OK = 3;
  static constexpr int CANCEL = 4;
  static constexpr int ERROR_LINE = 5;
  // What a name may not hold: the space and these punctuation marks.
  static constexpr const wchar_t* REFUSED = L" \\*/.-+=_?&^!@#$%(){}[]|><,`~;:";

  // Besides the window file, "SETTINGS" with the hexadecimal ARGB colours
  // "text_color" and "text_color_error".
  explicit G_WINDOW_EDITBOX(pugi::xml_node root);

  void fSetResultCallback(ZT_EDIT_RESULT function, void* data);
  void fSetValidator(ZT_EDIT_VALIDATOR function, void* data);
  // 0 means no limit.
  void fSetMaxLength(int length);
  // The error line is shown exactly while OK is disabled and something has
  // been typed.
  void fSetOkEnabled(bool on);

  void fOnOpenBegin() override;
  void fOnOpened() override;
  // The window's release, then the validation, also during a transition.
  int fOnKeyUp(int key) override;
  void fOnCommand(int id) override;

 private:
  void fValidate();
  void fAnswer(bool ok);

  ZC_GUI_LINEBOX* line = nullptr;
  ZC_GUI_BUTTON5* okButton = nullptr;
  ZC_GUI_WLABEL* errorLine = nullptr;
  ZS_COLOR textColor;
  ZS_COLOR errorColor{255, 255, 0, 0};
  void* resultData = nullptr;
  void* validatorData = nullptr;
  ZT_EDIT_RESULT resultFunction = nullptr;
  ZT_EDIT_VALIDATOR validatorFunction = nullptr;
};

}  // namespace ZAN
