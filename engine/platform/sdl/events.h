#pragma once

// The window system's events, reduced to what the engine acts on.
namespace ZAN::sdl {

enum class ZE_EVENT_KIND {
  KEY_DOWN,    // a key or mouse-button press; auto-repeats included
  KEY_UP,      // a release
  MOUSE_MOVE,  // the cursor moved; its position is read when handled
  ACTIVATE,    // the window gained the focus
  DEACTIVATE,  // the window lost the focus
  EXIT,        // a close request, or the process was asked to end
};

struct ZS_EVENT {
  ZE_EVENT_KIND kind = ZE_EVENT_KIND::KEY_DOWN;
  int key = 0;  // virtual-key code of a press or release
  // How often a focus change is announced: twice (the window became active
  // and got the keyboard), once for a window that is minimised.
  int times = 1;
};

// Takes the next waiting event that the engine acts on and drops the others
// before it. False when the queue is empty. Main thread only.
//
// System keys never become input: Alt and F10 themselves, and presses while
// Alt is held without Ctrl (AltGr chords go through). Releases always do, so
// a key let go while Alt is held does not stay down.
bool fPollEvent(ZS_EVENT& event);

}  // namespace ZAN::sdl
