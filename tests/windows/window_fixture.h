#pragma once

#include <pugixml.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/gui_object.h"
#include "engine/windows/window.h"
#include "engine/windows/window_manager.h"
#include "support/gui_fixture.h"

namespace ZAN::test {

// What the windows of a test did, one entry per event, in order.
class ZC_EVENT_LOG {
 public:
  void fAdd(const std::string& entry) { entries.push_back(entry); }
  // The entries so far, forgotten.
  std::vector<std::string> fTake() { return std::exchange(entries, {}); }
  // The entries so far that hold the text, forgotten with the rest.
  std::vector<std::string> fTake(const std::string& part);

 private:
  std::vector<std::string> entries;
};

// A widget that reports the code it is told to (0: nothing) at each walk.
class ZC_SCRIPTED_WIDGET : public ZC_GUI_OBJECT {
 public:
  explicit ZC_SCRIPTED_WIDGET(int id) : ZC_GUI_OBJECT(id) {}
  ZS_GUI_EVENT_RECORD* fOnKeyDown() override { return fAnswer(keyDown); }
  ZS_GUI_EVENT_RECORD* fOnKeyUp() override { return fAnswer(keyUp); }
  ZS_GUI_EVENT_RECORD* fOnMouseMove() override { return fAnswer(mouseMove); }

  int keyDown = 0;
  int keyUp = 0;
  int mouseMove = 0;

 private:
  ZS_GUI_EVENT_RECORD* fAnswer(int event) {
    record.event = event;
    return fReport();
  }
};

// A window that logs "<name> <hook>" for each of its hooks, "<name> cb <type>"
// for each callback, "<name> command <id>" and "<name> wcb-command <id>",
// and "<name> draw" and "<name> update" for its drawing and updating. A test
// hangs actions on callback types and on commands.
class ZC_LOGGING_WINDOW : public G_WINDOW {
 public:
  ZC_LOGGING_WINDOW(pugi::xml_node root, ZC_EVENT_LOG& log);

  void fOnOpenBegin() override { fLog("open-begin"); }
  void fOnOpenStarted() override { fLog("open-started"); }
  void fOnOpened() override { fLog("opened"); }
  void fOnCloseBegin() override { fLog("close-begin"); }
  void fOnCloseStarted() override { fLog("close-started"); }
  void fOnClosed() override { fLog("closed"); }
  void fOnDeactivate() override { fLog("deactivate"); }
  void fOnActivate() override { fLog("activate"); }
  void fOnRefresh() override { fLog("refresh"); }
  void fOnLoad() override { fLog("load"); }
  void fOnUnload() override { fLog("unload"); }
  void fOnDrawOver() override { fLog("draw"); }
  void fOnUpdate() override { fLog("update"); }
  void fOnMessage(int a, int b) override { fLog("message " + std::to_string(a) + " " + std::to_string(b)); }
  void fOnCommand(int id) override;
  int fOnKeyUp(int key) override {
    if (logKeys) fLog("key-up");
    return G_WINDOW::fOnKeyUp(key);
  }

  // Adds a widget of that id to the tree.
  ZC_SCRIPTED_WIDGET* fAddWidget(int id);

  std::array<std::function<void()>, WCB_COMMAND> onCallback;
  std::function<void(int)> onCommand;
  bool logKeys = false;  // "<name> key-up" for each release offered

 private:
  template <int TYPE>
  static void fCallbackStub(void* window);
  void fLog(const std::string& what) { log.fAdd(fGetName() + " " + what); }

  ZC_EVENT_LOG& log;
};

// A document of the text, kept alive by the caller.
std::unique_ptr<pugi::xml_document> fParseXml(const std::string& text);
// A window file "<window _type=... _name=NAME ATTRIBUTES>CHILDREN</window>".
std::string fWindowFile(const std::string& name, const std::string& attributes = "",
                        const std::string& children = "");

// The GUI fixture (renderer, repository tree, input state, mono font), a
// log, and frames of a fixed length.
class ZC_WINDOW_TEST : public ZC_GUI_TEST {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A logging window made from fWindowFile's text.
  std::unique_ptr<ZC_LOGGING_WINDOW> fMakeWindow(const std::string& name, const std::string& attributes = "",
                                                 const std::string& children = "");
  // The frame's seconds for every animator and timer.
  static void fSetFrame(float seconds);
  // Updates the window (or the manager) that many frames.
  static void fStep(G_WINDOW& window, int frames);
  static void fStep(G_WINDOW_MANAGER& manager, int frames);
  // A press and a release of the key, each through the manager's walks, the
  // input state aged after each as the frame loop does.
  void fPressAndRelease(G_WINDOW_MANAGER& manager, int key);
  // A pointer move to the logical point, then the primary button pressed
  // and released there.
  void fClickAt(G_WINDOW_MANAGER& manager, int x, int y);

  // The window factory of the manager tests: logging windows on this log,
  // none for a file without "_name".
  static G_WINDOW* fMakeLoggingWindow(const pugi::xml_document& document);

  ZC_EVENT_LOG log;
  static ZC_EVENT_LOG* currentLog;
};

}  // namespace ZAN::test
