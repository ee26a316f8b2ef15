/*
 * Turns a click on yes, no or cancel into calls of the answer and result callbacks and then closes
 * the window, and fills the message label from a format it keeps.
 */
#include "engine/windows/window_confirm.h"

#include "engine/gui/gui_buttons.h"
#include "engine/gui/gui_labels.h"

namespace ZAN {

namespace {

constexpr int kMessageCapacity = 512;

}  // namespace

G_WINDOW_CONFIRM::G_WINDOW_CONFIRM(pugi::xml_node root) : G_WINDOW(root) {
  message = fFindWidget<ZC_GUI_WLABEL>(MESSAGE);
}

void G_WINDOW_CONFIRM::fSetAnswerCallback(void* data, ZT_ANSWER_CALLBACK function) {
  answerData = data;
  answerFunction = function;
}

void G_WINDOW_CONFIRM::fSetResultCallback(void* data, ZT_RESULT_CALLBACK function) {
  resultData = data;
  resultFunction = function;
}

void G_WINDOW_CONFIRM::fSetTextFrom(const ZS_FORMAT_ARGUMENT* arguments, size_t count) {
  if (!message) return;
  // Taken once, at the first call: a later call would otherwise find the filled text, with its
  // conversions gone, and could not put in new arguments.
  if (format.empty()) format = message->fGetText();
  wchar_t text[kMessageCapacity];
  fFormatWideV(text, kMessageCapacity, format.c_str(), arguments, count);
  message->fSetText(text);
}

bool G_WINDOW_CONFIRM::fSetButtonEnabled(int id, bool on) {
  auto* button = fFindWidget<ZC_GUI_BUTTON5>(id);
  if (!button) return false;
  if (on) {
    button->fEnable();
  } else {
    button->fDisable();
  }
  return true;
}

void G_WINDOW_CONFIRM::fOnAnswer(int id) {
  if (id != YES && id != NO && id != CANCEL) return;
  if (answerFunction) answerFunction(answerData, id == YES);
  // Cancel differs from no only here: answerFunction gets false for both, resultFunction 0 against
  // -1.
  if (resultFunction) resultFunction(resultData, id == YES ? 1 : id == NO ? -1 : 0);
  fClose(false);
}

}  // namespace ZAN
