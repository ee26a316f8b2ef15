/*
 * Builds windows from XML text whose hooks and callbacks write to an event log, and feeds them
 * frames, keys and clicks. currentLog points at the running test's log from SetUp to TearDown, for
 * code that gets no data pointer. Input goes to the input object first and to the manager after
 * it.
 */
#include "windows/window_fixture.h"

#include "engine/gui/gui_container.h"
#include "engine/platform/timer.h"

namespace ZAN::test {

ZC_EVENT_LOG* ZC_WINDOW_TEST::currentLog = nullptr;

// Empties the whole log, also of the entries that don't match.
std::vector<std::string> ZC_EVENT_LOG::fTake(const std::string& part) {
  std::vector<std::string> matching;
  for (const std::string& entry : fTake()) {
    if (entry.find(part) != std::string::npos) matching.push_back(entry);
  }
  return matching;
}

// Each callback gets this window as its data, so the window has to stay at its address.
ZC_LOGGING_WINDOW::ZC_LOGGING_WINDOW(pugi::xml_node root, ZC_EVENT_LOG& log) : G_WINDOW(root), log(log) {
  fSetCallback(WCB_OPEN_BEGIN, this, &fCallbackStub<WCB_OPEN_BEGIN>);
  fSetCallback(WCB_OPEN_STARTED, this, &fCallbackStub<WCB_OPEN_STARTED>);
  fSetCallback(WCB_OPENED, this, &fCallbackStub<WCB_OPENED>);
  fSetCallback(WCB_CLOSE_BEGIN, this, &fCallbackStub<WCB_CLOSE_BEGIN>);
  fSetCallback(WCB_CLOSE_STARTED, this, &fCallbackStub<WCB_CLOSE_STARTED>);
  fSetCallback(WCB_CLOSED, this, &fCallbackStub<WCB_CLOSED>);
  fSetCallback(WCB_DEACTIVATED, this, &fCallbackStub<WCB_DEACTIVATED>);
  fSetCallback(WCB_ACTIVATED, this, &fCallbackStub<WCB_ACTIVATED>);
  fSetCommandCallback(WCB_COMMAND, this, [](void* window, int id) {
    static_cast<ZC_LOGGING_WINDOW*>(window)->fLog("wcb-command " + std::to_string(id));
  });
}

// A callback receives only its data, not its slot; the template parameter gives each slot a
// function that knows its number. Logging comes first, so entries written by onCallback follow it.
template <int TYPE>
void ZC_LOGGING_WINDOW::fCallbackStub(void* data) {
  auto* window = static_cast<ZC_LOGGING_WINDOW*>(data);
  window->fLog("cb " + std::to_string(TYPE));
  if (window->onCallback[TYPE]) window->onCallback[TYPE]();
}

void ZC_LOGGING_WINDOW::fOnCommand(int id) {
  fLog("command " + std::to_string(id));
  if (onCommand) onCommand(id);
}

ZC_SCRIPTED_WIDGET* ZC_LOGGING_WINDOW::fAddWidget(int id) {
  auto* widget = new ZC_SCRIPTED_WIDGET(id);
  fGetGui()->fAddObject(widget);
  return widget;
}

// pugixml nodes are handles into their document, so keep it alive while they are used. The check
// is EXPECT_TRUE because ASSERT_TRUE needs a function returning void.
std::unique_ptr<pugi::xml_document> fParseXml(const std::string& text) {
  auto document = std::make_unique<pugi::xml_document>();
  EXPECT_TRUE(document->load_string(text.c_str())) << text;
  return document;
}

std::string fWindowFile(const std::string& name, const std::string& attributes, const std::string& children) {
  return "<window _type=\"G_WINDOW_SIMPLE\" _name=\"" + name + "\" " + attributes + ">" + children + "</window>";
}

void ZC_WINDOW_TEST::SetUp() {
  ZC_GUI_TEST::SetUp();
  currentLog = &log;
  // 0.125 is exact in binary, so frames add up without rounding: 4 make half a second.
  fSetFrame(0.125f);
}

void ZC_WINDOW_TEST::TearDown() {
  currentLog = nullptr;
  ZC_GUI_TEST::TearDown();
}

std::unique_ptr<ZC_LOGGING_WINDOW> ZC_WINDOW_TEST::fMakeWindow(const std::string& name, const std::string& attributes,
                                                               const std::string& children) {
  // The document goes away on return, so the window has to copy what it needs later.
  const auto document = fParseXml(fWindowFile(name, attributes, children));
  return std::make_unique<ZC_LOGGING_WINDOW>(document->document_element(), log);
}

void ZC_WINDOW_TEST::fSetFrame(float seconds) { zcFRAME_DELTA = seconds; }

void ZC_WINDOW_TEST::fStep(G_WINDOW& window, int frames) {
  for (int i = 0; i < frames; ++i) window.fUpdate();
}

void ZC_WINDOW_TEST::fStep(G_WINDOW_MANAGER& manager, int frames) {
  for (int i = 0; i < frames; ++i) manager.fUpdate();
}

void ZC_WINDOW_TEST::fPressAndRelease(G_WINDOW_MANAGER& manager, int key) {
  input->fOnKeyDown(key);
  manager.fOnKeyDown(key);
  input->fUpdate();
  input->fOnKeyUp(key);
  manager.fOnKeyUp(key);
  input->fUpdate();
}

void ZC_WINDOW_TEST::fClickAt(G_WINDOW_MANAGER& manager, int x, int y) {
  input->fOnMouseMove(x, y);
  manager.fOnMouseMove();
  fPressAndRelease(manager, 1);
}

// Refuses a root without _name with null. It needs currentLog, so it works only while a test runs.
G_WINDOW* ZC_WINDOW_TEST::fMakeLoggingWindow(const pugi::xml_document& document) {
  if (!document.document_element().attribute("_name")) return nullptr;
  return new ZC_LOGGING_WINDOW(document.document_element(), *currentLog);
}

}  // namespace ZAN::test
