// A small program on the engine that shows the game's authored windows the
// way the game does: it mounts the built data tree with the archive
// password, makes the windows of the window list through the tests' window
// factory (texts from the English string table, sounds from the sound
// bank's group "sounds"), opens the window named in its environment and
// routes the input to the window manager.
//
// It reports on standard output, one line per event, for the tests to read:
//   opened <name> / closed <name>      a window's open or close has finished
//   command <id>                       the opened window's WCB_COMMAND
//   answer <1|-1|0>                    a confirmation window's result
//   result <ok|cancel> <text>          an edit box's result (UTF-8); the
//                                      host takes any name but "Bob"
//   sound <name> <play result>         a control's sound
//   missing <name>                     the list has no such window
//   exit                               a close request
//
// NONOGRAM_E2E_PASSWORD is the archive password, NONOGRAM_E2E_WINDOW the
// window to open.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "e2e/host/host_slots.h"
#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/game.h"
#include "engine/SERVICE/main_entry.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/audio/sound_bank.h"
#include "engine/objects/string_table.h"
#include "engine/platform/timer.h"
#include "engine/render/renderer.h"
#include "engine/resources/repository.h"
#include "engine/text/utf8.h"
#include "engine/windows/window_confirm.h"
#include "engine/windows/window_editbox.h"
#include "engine/windows/window_manager.h"
#include "windows/factory/window_factory.h"

namespace {

using namespace ZAN;

constexpr const char* kTitle = "Nonogram windows";

std::unique_ptr<ZC_STRING_TABLE> gStrings;
std::unique_ptr<ZC_SOUND_BANK> gSounds;
std::unique_ptr<G_WINDOW_MANAGER> gManager;

int fReportSound(const std::string& name) {
  const int played = test::fPlayWindowSound(name);
  std::printf("sound %s %d\n", name.c_str(), played);
  return played;
}

// Reports a finished open or close of the window given as data.
template <const char* WORD>
void fReportStep(void* window) {
  std::printf("%s %s\n", WORD, static_cast<G_WINDOW*>(window)->fGetName().c_str());
}
constexpr char kOpened[] = "opened";
constexpr char kClosed[] = "closed";

bool fReadServices(const char* password) {
  zcAPP_REPOSITORY->fMount("", nullptr);
  zcAPP_REPOSITORY->fMount("data", nullptr);
  for (const char* group : {"data/share/main/other", "data/share/main/windows", "data/share/image/gui",
                            "data/share/font", "data/share/sound", "data/en"}) {
    if (zcAPP_REPOSITORY->fMount(group, password) != RC_OK) return false;
  }
  pugi::xml_document* strings = zcAPP_REPOSITORY->fGetXml("data/en strings.xml");
  pugi::xml_document* sounds = zcAPP_REPOSITORY->fGetXml("data/share/main/other sound.xml");
  if (!strings || !sounds) return false;
  gStrings = std::make_unique<ZC_STRING_TABLE>();
  gStrings->fReadXml(*strings, 0, 0);
  gSounds = std::make_unique<ZC_SOUND_BANK>();
  gSounds->fReadXml(sounds->document_element());
  gSounds->fLoadGroup("sounds");
  zcAPP_REPOSITORY->fReleaseXml(strings);
  zcAPP_REPOSITORY->fReleaseXml(sounds);
  test::fSetWindowFactoryServices(gStrings.get(), gSounds.get());
  return true;
}

void fOpenNamedWindow(const char* name) {
  G_WINDOW* window = gManager->fFindWindow(name);
  if (!window) {
    std::printf("missing %s\n", name);
    return;
  }
  window->soundHook = &fReportSound;
  window->fSetCallback(WCB_OPENED, window, &fReportStep<kOpened>);
  window->fSetCallback(WCB_CLOSED, window, &fReportStep<kClosed>);
  window->fSetCommandCallback(WCB_COMMAND, nullptr, [](void*, int id) { std::printf("command %d\n", id); });
  if (auto* confirm = dynamic_cast<G_WINDOW_CONFIRM*>(window)) {
    confirm->fSetResultCallback(nullptr, [](void*, int result) { std::printf("answer %d\n", result); });
  }
  if (auto* edit = dynamic_cast<G_WINDOW_EDITBOX*>(window)) {
    edit->fSetValidator([](void*, const std::wstring& text) { return text != L"Bob"; }, nullptr);
    edit->fSetResultCallback(
        [](void*, bool ok, const std::wstring& text) {
          std::printf("result %s %s\n", ok ? "ok" : "cancel", fEncodeUtf8(text).c_str());
        },
        nullptr);
  }
  gManager->fOpenWindow(name, false);
}

int fOnInit(void*) {
  zcAPP_TIMER->maxDelta = 1.0f / 30.0f;
  const char* password = std::getenv("NONOGRAM_E2E_PASSWORD");
  if (!fReadServices(password ? password : "")) {
    std::printf("no data\n");
    return RC_LOAD_FAILED;
  }
  gManager = std::make_unique<G_WINDOW_MANAGER>(&test::fCreateTestWindow);
  if (!gManager->fLoadScenes("data/share/main/other windows.xml")) return RC_LOAD_FAILED;
  const char* name = std::getenv("NONOGRAM_E2E_WINDOW");
  fOpenNamedWindow(name ? name : "");
  return RC_OK;
}

// The game updates its windows in the draw step, so a frame not drawn is
// not updated either.
int fOnDraw(void*) {
  gManager->fUpdate();
  gManager->fDraw();
  return RC_OK;
}

int fOnKeyDown(void* key) {
  gManager->fOnKeyDown(static_cast<int>(reinterpret_cast<intptr_t>(key)));
  return RC_OK;
}

int fOnKeyUp(void* key) {
  gManager->fOnKeyUp(static_cast<int>(reinterpret_cast<intptr_t>(key)));
  return RC_OK;
}

int fOnMouseMove(void*) {
  gManager->fOnMouseMove();
  return RC_OK;
}

int fOnShutdown(void*) {
  gManager->fUnloadAll(true);
  gManager.reset();
  gSounds->fUnloadGroup("sounds");
  gSounds.reset();
  test::fSetWindowFactoryServices(nullptr, nullptr);
  gStrings.reset();
  // What nothing holds any more is freed before the repository goes.
  zcAPP_REPOSITORY->fCollect();
  return zcGAME->fShutDown();
}

int fHostMain(void*) {
  return fRunGuiHost({kTitle, &fOnInit, &fOnDraw, &fOnKeyDown, &fOnKeyUp, &fOnMouseMove, &fOnShutdown});
}

const ZS_MAIN_ENTRY zcWINDOWS_HOST_ENTRY(&fHostMain, "", "");

}  // namespace
