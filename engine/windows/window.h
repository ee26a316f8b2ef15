#pragma once

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/SERVICE/callback.h"
#include "engine/gui/gui_container.h"
#include "engine/math/color.h"
#include "engine/objects/auto_transform.h"
#include "engine/objects/base_list.h"
#include "engine/windows/window_kinds.h"

namespace ZAN {

class G_SPRITE;
class G_WINDOW_MANAGER;

// The steps of a window's life that others can hang a callback on.
enum ZS_WINDOW_CALLBACK_TYPE {
  WCB_OPEN_BEGIN = 0,
  WCB_OPEN_STARTED = 1,
  WCB_OPENED = 2,
  WCB_CLOSE_BEGIN = 3,
  WCB_CLOSE_STARTED = 4,
  WCB_CLOSED = 5,
  WCB_DEACTIVATED = 6,
  WCB_ACTIVATED = 7,
  WCB_COMMAND = 8,  // also gets the control id
};

using ZT_WINDOW_CALLBACK = void (*)(void* data);
using ZT_WINDOW_COMMAND_CALLBACK = void (*)(void* data, int id);
// Plays the sound a control is given in the window file (an empty name for
// a control without one).
using ZT_WINDOW_SOUND_HOOK = int (*)(const std::string& sound);

// An abstract window made from the root element of a window file: a widget
// tree under the window's transform, a background centred on the logical
// screen that fades during transitions, the sounds of its controls, and the
// open and close transitions run by its animators. A click that the tree
// reports at a key release plays the control's sound, then becomes
// fOnCommand and the WCB_COMMAND callback; one reported at a key press runs
// fOnCommand only. At each step of its life the window's own hook runs
// first, then the callback of that step.
//
// The input operations answer RC_NOTHING when nothing took the input,
// RC_OK when a widget reported an event, and RC_STOP while a transition
// runs (which takes every key press and release unhandled).
class G_WINDOW {
 public:
  explicit G_WINDOW(pugi::xml_node root);
  virtual ~G_WINDOW();
  G_WINDOW(const G_WINDOW&) = delete;
  G_WINDOW& operator=(const G_WINDOW&) = delete;

  // The background, the widget tree, then fOnDrawOver.
  virtual void fDraw();
  virtual int fOnKeyDown(int key);
  virtual int fOnKeyUp(int key);
  // Not stopped by a transition: hover effects go on.
  virtual int fOnMouseMove();

  virtual void fOnOpenBegin() {}
  virtual void fOnOpenStarted() {}
  virtual void fOnOpened() {}
  virtual void fOnCloseBegin() {}
  virtual void fOnCloseStarted() {}
  virtual void fOnClosed() {}
  virtual void fOnDeactivate() {}
  virtual void fOnActivate() {}
  // Re-read the game data the window shows.
  virtual void fOnRefresh() {}
  virtual void fOnLoad() {}
  virtual void fOnUnload() {}
  virtual void fOnDrawOver() {}
  virtual void fOnUpdate() {}
  virtual void fOnMessage(int, int) {}
  virtual void fOnCommand(int id) = 0;
  // Once per frame: 0 once the window has finished closing, else 2.
  virtual int fUpdate();

  // The transitions; immediate takes the momental way for this one time.
  void fOpen(bool immediate);
  void fClose(bool immediate);
  // Fired by the open and close timers; 0.
  int fOnOpenFinished();
  int fOnCloseFinished();

  void fLoad();
  // During a transition without force only marks the unload, which the
  // end of the close carries out.
  void fUnload(bool force);
  void fActivate();
  void fDeactivate();
  void fRefresh() { fOnRefresh(); }

  // Types WCB_OPEN_BEGIN to WCB_ACTIVATED; any other type is ignored.
  void fSetCallback(int type, void* data, ZT_WINDOW_CALLBACK function);
  // WCB_COMMAND only.
  void fSetCommandCallback(int type, void* data, ZT_WINDOW_COMMAND_CALLBACK function);
  void fSetDelay(bool show, float seconds);
  // Empty when the control has no sound.
  std::string fGetSoundName(int id) const;
  void fSetManager(G_WINDOW_MANAGER* owner) { manager = owner; }

  ZC_GUI_CONTAINER* fGetGui() const { return gui.get(); }
  const std::string& fGetName() const { return name; }
  bool fIsShown() const { return shown; }
  bool fIsModal() const { return modal; }
  bool fIsLoaded() const { return loaded; }
  bool fIsActive() const { return active; }
  bool fIsInTransition() const { return inTransition; }
  uint32_t fGetLayer() const { return layer; }
  int fGetOpenKind() const { return openKind; }
  int fGetCloseKind() const { return closeKind; }
  int fGetPositionKind() const { return positionKind; }
  float fGetShowTime() const { return showTime; }
  float fGetHideTime() const { return hideTime; }
  float fGetShowDelay() const { return showDelay; }
  float fGetHideDelay() const { return hideDelay; }
  // Where the window is now, and where it rests while open.
  const ZS_TRANSFORM3_AUTO& fGetTransform() const { return *windowTransform; }
  const ZS_TRANSFORM3_AUTO& fGetBasePosition() const { return basePosition; }
  // Null without a background element.
  const G_SPRITE* fGetBackground() const { return background.get(); }

  // Installed by the window factory.
  ZT_WINDOW_SOUND_HOOK soundHook = nullptr;

 protected:
  G_WINDOW_MANAGER* fGetManager() const { return manager; }
  // The widget of that id when it is of that class, else null.
  template <class WIDGET>
  WIDGET* fFindWidget(int id) const {
    WIDGET* widget = dynamic_cast<WIDGET*>(gui->fFindById(id));
    if (!widget) fNoteMissingWidget(id);
    return widget;
  }

 private:
  // Tells the miss recorder of a widget id the window's class looked up in vain.
  void fNoteMissingWidget(int id) const;

  struct ZS_SLOT {
    void* data = nullptr;
    ZT_WINDOW_CALLBACK function = nullptr;
  };

  void fReadAttributes(pugi::xml_node root);
  void fReadBackground(pugi::xml_node element);
  void fReadPosition(pugi::xml_node root);
  void fReadSounds(pugi::xml_node element);
  void fComputeTransitionPositions();
  // The start (opening) or close position of a kind.
  ZS_TRANSFORM3_AUTO fTransitionEnd(int kind, bool opening) const;
  void fFire(ZS_WINDOW_CALLBACK_TYPE type) const;

  G_WINDOW_MANAGER* manager = nullptr;
  std::unique_ptr<ZC_GUI_CONTAINER> gui;
  std::unique_ptr<G_SPRITE> background;
  std::string name = "gWidnow";
  std::unique_ptr<ZS_TRANSFORM3_AUTO> windowTransform;
  ZS_TRANSFORM3_AUTO startPosition;
  ZS_TRANSFORM3_AUTO basePosition;
  ZS_TRANSFORM3_AUTO closePosition;
  ZC_BASE_LIST animators;
  int openKind = SH_MOVE_DOWN;
  int closeKind = SH_MOVE_DOWN;
  int positionKind = POS_MIDDLE_SCREEN;
  bool closed = false;
  bool modal = false;
  bool shown = false;
  bool loaded = false;
  bool active = false;
  bool inTransition = false;
  bool unloadPending = false;
  uint32_t layer = 0;
  float showTime = 0.5f;
  float hideTime = 0.5f;
  float showDelay = 0.0f;
  float hideDelay = 0.0f;
  ZS_COLOR startColor;
  ZS_COLOR endColor;
  ZS_CALLBACK closeFinished;
  ZS_CALLBACK openFinished;
  std::map<int, std::string> sounds;
  void* commandData = nullptr;
  ZT_WINDOW_COMMAND_CALLBACK commandFunction = nullptr;
  std::array<ZS_SLOT, WCB_COMMAND> slots;
};

}  // namespace ZAN
