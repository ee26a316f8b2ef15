/*
 * Runs a one-line text entry. Opening clears it; each key release then goes through the base
 * window and on to fValidate, which sets OK and the error line through fSetOkEnabled and picks the
 * text colour. A click on OK or cancel reaches fAnswer by way of fOnCommand, which hands out the
 * text and then starts the close. Widgets may be absent from the window file, so their pointers
 * are tested before use.
 */
#include "engine/windows/window_editbox.h"

#include <string>

#include "engine/gui/gui_buttons.h"
#include "engine/gui/gui_labels.h"
#include "engine/gui/gui_linebox.h"

namespace ZAN {

// The escaped backslash counts as one character.
static_assert(std::char_traits<wchar_t>::length(G_WINDOW_EDITBOX::REFUSED) == 31);

G_WINDOW_EDITBOX::G_WINDOW_EDITBOX(pugi::xml_node root) : G_WINDOW(root) {
  const pugi::xml_node settings = root.child("SETTINGS");
  if (pugi::xml_attribute a = settings.attribute("text_color")) textColor = fParseHexColor(a.as_string());
  if (pugi::xml_attribute a = settings.attribute("text_color_error")) errorColor = fParseHexColor(a.as_string());
  okButton = fFindWidget<ZC_GUI_BUTTON5>(OK);
  line = fFindWidget<ZC_GUI_LINEBOX>(LINE);
  errorLine = fFindWidget<ZC_GUI_WLABEL>(ERROR_LINE);
  if (line) line->fSetForbiddenChars(REFUSED);
}

void G_WINDOW_EDITBOX::fSetResultCallback(ZT_EDIT_RESULT function, void* data) {
  resultFunction = function;
  resultData = data;
}

void G_WINDOW_EDITBOX::fSetValidator(ZT_EDIT_VALIDATOR function, void* data) {
  validatorFunction = function;
  validatorData = data;
}

void G_WINDOW_EDITBOX::fSetMaxLength(int length) {
  if (line) line->fSetMaxLength(length);
}

void G_WINDOW_EDITBOX::fSetOkEnabled(bool on) {
  if (!okButton) return;
  // Hidden first, so that enabling OK or having an empty entry leaves it hidden.
  if (errorLine) errorLine->fSetVisible(false);
  if (on) {
    okButton->fEnable();
    return;
  }
  okButton->fDisable();
  if (errorLine && line && !line->fIsEmpty()) errorLine->fSetVisible(true);
}

void G_WINDOW_EDITBOX::fOnOpenBegin() {
  if (line) {
    line->fSetColor(textColor);
    line->fSetText(std::wstring());
  }
  // After the text is cleared, because fSetOkEnabled shows the error line when it finds text in
  // the entry.
  fSetOkEnabled(false);
}

void G_WINDOW_EDITBOX::fOnOpened() {
  if (line) line->fSetActiveTree(true);
}

int G_WINDOW_EDITBOX::fOnKeyUp(int key) {
  // May already give the answer and start the close when the release ends a click on OK or cancel;
  // the validation still follows.
  const int answer = G_WINDOW::fOnKeyUp(key);
  fValidate();
  return answer;
}

void G_WINDOW_EDITBOX::fValidate() {
  if (!line) return;
  const std::wstring& text = line->fGetText();
  if (text.empty()) {
    fSetOkEnabled(false);
  } else if (!validatorFunction) {
    fSetOkEnabled(true);
  } else if (validatorFunction(validatorData, text)) {
    fSetOkEnabled(true);
    line->fSetColor(textColor);
  } else {
    fSetOkEnabled(false);
    line->fSetColor(errorColor);
  }
}

void G_WINDOW_EDITBOX::fOnCommand(int id) {
  if (id == OK) fAnswer(true);
  if (id == CANCEL) fAnswer(false);
}

void G_WINDOW_EDITBOX::fAnswer(bool ok) {
  // Cancel as well as OK may come without a result function.
  if (resultFunction) resultFunction(resultData, ok, line ? line->fGetText() : std::wstring());
  fClose(false);
}

}  // namespace ZAN
