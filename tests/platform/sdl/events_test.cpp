/*
 * Feeds hand-made SDL events to fPollEvent and compares what comes out with lists of short
 * strings. The fixture starts the video and empties the queue, the push helpers fill in the fields
 * a test cares about, and fDrain polls until nothing is left. Events that the engine ignores leave
 * no string, so a list proves both what passes and what is dropped, in order.
 */
#include "engine/platform/sdl/events.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/sdl/video.h"

// Synthetic SDL events through the real queue of the off-screen driver.
namespace ZAN::sdl {
namespace {

class EventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_TRUE(fInitVideo());
    // Starting the video can queue events of its own. They are gathered and thrown away here, or
    // they would show up at the head of the first fDrain.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  // The modifiers travel inside the event, so a chord can be pushed without pressing its modifier
  // keys first.
  static void fPushKey(Uint32 type, SDL_Scancode scancode, SDL_Keycode keycode, Uint16 mod = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = keycode;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
  }
  static void fPushButton(Uint32 type, Uint8 button, Uint8 clicks = 1) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.clicks = clicks;
    SDL_PushEvent(&event);
  }
  static void fPushType(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
  }

  // Every event the engine gets from the queue, as "down 65", "up 1", "move".
  static std::vector<std::string> fDrain() {
    std::vector<std::string> seen;
    ZS_EVENT event;
    // fPollEvent skips ignored events by itself: it returns false when the queue is empty, not
    // when an event means nothing to the engine.
    while (fPollEvent(event)) {
      switch (event.kind) {
        case ZE_EVENT_KIND::KEY_DOWN: seen.push_back("down " + std::to_string(event.key)); break;
        case ZE_EVENT_KIND::KEY_UP: seen.push_back("up " + std::to_string(event.key)); break;
        case ZE_EVENT_KIND::MOUSE_MOVE: seen.push_back("move"); break;
        case ZE_EVENT_KIND::ACTIVATE: seen.push_back("activate x" + std::to_string(event.times)); break;
        case ZE_EVENT_KIND::DEACTIVATE: seen.push_back("deactivate x" + std::to_string(event.times)); break;
        case ZE_EVENT_KIND::EXIT: seen.push_back("exit"); break;
      }
    }
    return seen;
  }
};

// With Alt held, the press of C is dropped but its release passes as "up 67", so a key held before
// Alt went down cannot stay stuck. Alt and F10 themselves vanish in both directions. Ctrl with
// right Alt, or KMOD_MODE, marks a typing chord and is let through, and F13 has no key code.
TEST_F(EventsTest, SystemKeysAreDroppedButReleasesAlwaysArrive) {
  fPushKey(SDL_KEYDOWN, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT);
  fPushKey(SDL_KEYDOWN, SDL_SCANCODE_C, SDLK_c, KMOD_LALT);
  fPushKey(SDL_KEYUP, SDL_SCANCODE_C, SDLK_c, KMOD_LALT);
  fPushKey(SDL_KEYUP, SDL_SCANCODE_LALT, SDLK_LALT);
  fPushKey(SDL_KEYDOWN, SDL_SCANCODE_F10, SDLK_F10);
  fPushKey(SDL_KEYUP, SDL_SCANCODE_F10, SDLK_F10);
  fPushKey(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL | KMOD_RALT);  // an AltGr chord
  fPushKey(SDL_KEYDOWN, SDL_SCANCODE_E, SDLK_e, KMOD_MODE);
  fPushKey(SDL_KEYDOWN, SDL_SCANCODE_F13, SDLK_F13);
  fPushKey(SDL_KEYDOWN, SDL_SCANCODE_F1, SDLK_F1, KMOD_SHIFT);
  const std::vector<std::string> expected{"up 67", "down 81", "down 69", "down 112"};
  EXPECT_EQ(fDrain(), expected);
}

// Left, right and middle give 1, 2 and 4, and the X buttons give nothing. The press with a click
// count of 2 must look like the first one, with no kind of its own for double clicks.
TEST_F(EventsTest, MouseButtonsAreKeysOneTwoFourAndEveryPressIsPlain) {
  fPushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  fPushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2);
  fPushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2);
  fPushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  fPushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE);
  fPushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1);
  fPushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_X2);
  const std::vector<std::string> expected{"down 1", "down 1", "up 1", "down 2", "up 4"};
  EXPECT_EQ(fDrain(), expected);
}

TEST_F(EventsTest, WheelTextAndOtherEventsAreNotInput) {
  fPushType(SDL_MOUSEWHEEL);
  fPushType(SDL_TEXTINPUT);
  fPushType(SDL_MOUSEMOTION);
  fPushType(SDL_KEYMAPCHANGED);
  fPushType(SDL_QUIT);
  EXPECT_EQ(fDrain(), (std::vector<std::string>{"move", "exit"}));
}

TEST_F(EventsTest, FocusChangesAreAnnouncedTwice) {
  SDL_Window* window = SDL_CreateWindow("focus", 0, 0, 64, 64, 0);
  ASSERT_NE(window, nullptr);
  // Creating the window may queue its own focus and show events, which would mix with the pushed
  // ones.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  const auto push = [&](Uint8 change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    event.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
  };
  // One SDL focus event comes out as one ZS_EVENT whose times is 2; it is not queued twice. A move
  // is ignored, and a close request becomes the same EXIT as SDL_QUIT.
  push(SDL_WINDOWEVENT_FOCUS_GAINED);
  push(SDL_WINDOWEVENT_FOCUS_LOST);
  push(SDL_WINDOWEVENT_MOVED);
  push(SDL_WINDOWEVENT_CLOSE);
  EXPECT_EQ(fDrain(), (std::vector<std::string>{"activate x2", "deactivate x2", "exit"}));

  SDL_DestroyWindow(window);
}

// Uses no fixture, so nothing here starts the video. Polling has to return false at once instead
// of waiting.
TEST(EventsWithoutVideo, AnEmptyQueue) {
  ZS_EVENT event;
  EXPECT_FALSE(fPollEvent(event));
}

}  // namespace
}  // namespace ZAN::sdl
