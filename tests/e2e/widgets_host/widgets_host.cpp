// A small program on the engine that loads one layout of widgets into a
// container on the built data tree and routes the input to it, the way a
// window does. It reports on standard output, one line per change, for the
// tests to read:
//   event <id> <code>    a walk's answer (update, key down, key up, move)
//   text <utf-8>         the line box's text, when it changed
//   checked <id> <0|1>   a check box's or switch's value, when it changed
//   selected <utf-8>     the list's selected row, when it changed
//   value <permille>     the slider's value, when it changed
//   exit                 a close request
//
// NONOGRAM_E2E_PASSWORD is the archive password, NONOGRAM_E2E_LAYOUT the
// layout file (a plain XML file, not a repository name).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "e2e/host/host_slots.h"
#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/game.h"
#include "engine/SERVICE/main_entry.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/gui/gui_checkboxes.h"
#include "engine/gui/gui_container.h"
#include "engine/gui/gui_layout.h"
#include "engine/gui/gui_linebox.h"
#include "engine/gui/gui_listbox.h"
#include "engine/gui/gui_simple_slider.h"
#include "engine/platform/timer.h"
#include "engine/render/renderer.h"
#include "engine/resources/repository.h"
#include "engine/text/utf8.h"

namespace {

using namespace ZAN;

constexpr const char* kTitle = "Nonogram widgets";

std::unique_ptr<ZC_GUI_CONTAINER> gGui;
// What was last reported of each widget, so that only changes are printed.
std::map<std::string, std::string> gShown;

void fShow(const std::string& key, const std::string& line) {
  if (gShown[key] == line) return;
  gShown[key] = line;
  std::printf("%s\n", line.c_str());
}

// The answer of a walk, then every widget's value that changed.
void fReport(const ZS_GUI_EVENT_RECORD* record) {
  if (record != nullptr) std::printf("event %u %d\n", record->id, record->event);
  for (const auto& child : gGui->fGetRoot()->fGetChildren()) {
    const std::string id = std::to_string(child->fGetId());
    if (auto* box = dynamic_cast<ZC_GUI_LINEBOX*>(child.get())) fShow(id, "text " + fEncodeUtf8(box->fGetText()));
    if (auto* check = dynamic_cast<ZC_GUI_CHECKBOX_INTERFACE*>(child.get())) {
      fShow(id, "checked " + id + (check->fIsChecked() ? " 1" : " 0"));
    }
    if (auto* list = dynamic_cast<ZC_GUI_LISTBOX*>(child.get())) {
      const std::wstring* row = list->fGetSelectedText();
      fShow(id, "selected " + (row ? fEncodeUtf8(*row) : std::string("-")));
    }
    if (auto* slider = dynamic_cast<ZC_GUI_SIMPLE_SLIDER*>(child.get())) {
      fShow(id, "value " + std::to_string(std::lround(slider->fGetValue() * 1000)));
    }
  }
}

bool fMountData(const char* password) {
  zcAPP_REPOSITORY->fMount("", nullptr);
  zcAPP_REPOSITORY->fMount("data", nullptr);
  for (const char* group : {"data/share/image/gui", "data/share/font"}) {
    if (zcAPP_REPOSITORY->fMount(group, password) != RC_OK) return false;
  }
  return true;
}

int fOnInit(void*) {
  zcAPP_TIMER->maxDelta = 1.0f / 30.0f;
  const char* password = std::getenv("NONOGRAM_E2E_PASSWORD");
  const char* layout = std::getenv("NONOGRAM_E2E_LAYOUT");
  pugi::xml_document document;
  if (!fMountData(password ? password : "") || layout == nullptr || !document.load_file(layout)) {
    std::printf("no data\n");
    return RC_LOAD_FAILED;
  }
  gGui = std::make_unique<ZC_GUI_CONTAINER>();
  fLoadGuiLayout(gGui.get(), document.document_element(), nullptr);
  gGui->fLoadResources();
  fReport(nullptr);
  return RC_OK;
}

int fOnDraw(void*) {
  fReport(gGui->fUpdate());
  gGui->fDraw();
  return RC_OK;
}

int fOnKeyDown(void*) {
  fReport(gGui->fOnKeyDown());
  return RC_OK;
}

int fOnKeyUp(void*) {
  fReport(gGui->fOnKeyUp());
  return RC_OK;
}

int fOnMouseMove(void*) {
  fReport(gGui->fOnMouseMove());
  return RC_OK;
}

int fOnShutdown(void*) {
  gGui->fReleaseResources();
  gGui.reset();
  zcAPP_REPOSITORY->fCollect();
  return zcGAME->fShutDown();
}

int fHostMain(void*) {
  return fRunGuiHost({kTitle, &fOnInit, &fOnDraw, &fOnKeyDown, &fOnKeyUp, &fOnMouseMove, &fOnShutdown});
}

const ZS_MAIN_ENTRY zcWIDGETS_HOST_ENTRY(&fHostMain, "", "");

}  // namespace
