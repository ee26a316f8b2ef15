/*
 * Exercises ZC_WINDOW and the message pump without a screen. The fixture sets the environment,
 * builds the window and hooks logging callbacks into the global slots; a test then picks a desktop
 * size, changes modes or pushes events, and checks the window's fields against SDL's own state.
 * The last tests do without the fixture to see what happens when no window can be made.
 * Environment variables outlive a test, so each setup sets or clears those it depends on.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/platform/input.h"
#include "engine/platform/sdl/native_window.h"

// The window on SDL's off-screen video driver: no display, real SDL window
// state and a real event queue.
namespace ZAN {
namespace {

// The order of entries matters: tests compare the whole list, so it shows sequence as well as
// counts.
std::vector<std::string> gFired;
int fLogActivate(void*) { gFired.push_back("activate"); return 0; }
int fLogDeactivate(void*) { gFired.push_back("deactivate"); return 0; }
int fLogExit(void*) { gFired.push_back("exit"); return 0; }
int fLogKey(void* key) { gFired.push_back("key " + std::to_string(reinterpret_cast<intptr_t>(key))); return 0; }

void fUseOffscreenVideo() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // No message box can be shown then; its text goes to standard error.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
}

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    // Has to come before the window is constructed, since the desktop size can be asked for before
    // fCreate and depends on the driver chosen here.
    fUseOffscreenVideo();
    window = new ZC_WINDOW;
  }
  ~WindowTest() override {
    // The window is deleted while the slots are still filled, so a late event cannot reach a
    // deleted callback.
    delete window;
    for (ZS_CALLBACK** slot : {&zcON_ACTIVATE, &zcON_DEACTIVATE, &zcON_EXIT, &zcON_KEY_DOWN}) {
      delete *slot;
      *slot = nullptr;
    }
  }
  void SetUp() override {
    gFired.clear();
    zcON_ACTIVATE = fCreateCallback(&fLogActivate, nullptr, nullptr);
    zcON_DEACTIVATE = fCreateCallback(&fLogDeactivate, nullptr, nullptr);
    zcON_EXIT = fCreateCallback(&fLogExit, nullptr, nullptr);
    zcON_KEY_DOWN = fCreateCallback(&fLogKey, nullptr, nullptr);
  }

  // Creates the window as if on a desktop of the given size.
  void fCreateOnDesktop(int desktopWidth, int desktopHeight) {
    // The size has to be replaced before fCreate, which centres the window by it. A failed ASSERT
    // here leaves only this helper, and the calling test goes on.
    zcDESKTOP_WIDTH = desktopWidth;
    zcDESKTOP_HEIGHT = desktopHeight;
    ASSERT_EQ(window->fCreate("Nonogram"), RC_OK);
  }

  void fPump() {
    // Collects what SDL itself has pending, such as signals and warped cursor positions, so that
    // it is in the queue when the engine reads it.
    SDL_PumpEvents();
    fPumpMessages(&input, window);
  }

  void fPushWindowEvent(Uint8 change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    event.window.windowID = SDL_GetWindowID(window->fGetHandle());
    SDL_PushEvent(&event);
  }

  ZC_INPUT input;
  ZC_WINDOW* window = nullptr;
};

TEST_F(WindowTest, RecordsTheDesktopSizeOnce) {
  // The off-screen driver reports 1024 x 768. Once recorded, the size is answered from the two
  // globals, so overwriting them stands for another desktop.
  EXPECT_EQ(fGetDesktopSize(), ZS_POINT(1024, 768));
  zcDESKTOP_WIDTH = 1920;
  zcDESKTOP_HEIGHT = 1080;
  int width = 0, height = 0;
  fGetDesktopSizeXY(&width, &height);
  EXPECT_EQ(width, 1920);
  EXPECT_EQ(height, 1080);
}

// Without a caption the other three flags make no difference: the last two rows ask for opposite
// things and get the same style. With a caption each flag adds its own bit, and all of them
// together make WS_OVERLAPPEDWINDOW.
TEST_F(WindowTest, StyleTable) {
  struct Case {
    bool caption, sizing, minimize, maximize;
    uint32_t style;
  } cases[] = {
      {true, false, true, false, WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX},
      {true, true, true, true, WS_VISIBLE | WS_OVERLAPPEDWINDOW},
      {true, true, false, false, WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME},
      {true, false, false, true, WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX},
      {true, false, false, false, WS_VISIBLE | WS_CAPTION | WS_SYSMENU},
      {false, false, true, false, WS_VISIBLE | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX},
      {false, true, false, true, WS_VISIBLE | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZC_WINDOW::fStyleForFlags(c.caption, c.sizing, c.minimize, c.maximize), c.style)
        << c.caption << c.sizing << c.minimize << c.maximize;
  }
}

TEST_F(WindowTest, DefaultWindowIsFixedSizeAndCentred) {
  fCreateOnDesktop(1920, 1080);
  SDL_Window* handle = window->fGetHandle();
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(window->style, WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  EXPECT_EQ(window->exStyle, 0u);
  int w = 0, h = 0, x = 0, y = 0;
  SDL_GetWindowSize(handle, &w, &h);
  SDL_GetWindowPosition(handle, &x, &y);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  EXPECT_EQ(x, 448);
  EXPECT_EQ(y, 156);
  const Uint32 flags = SDL_GetWindowFlags(handle);
  EXPECT_TRUE(flags & SDL_WINDOW_OPENGL);
  EXPECT_TRUE(flags & SDL_WINDOW_SHOWN);
  EXPECT_FALSE(flags & SDL_WINDOW_RESIZABLE);
  EXPECT_FALSE(flags & SDL_WINDOW_BORDERLESS);
  EXPECT_STREQ(SDL_GetWindowTitle(handle), "Nonogram");
  // The title is passed on as UTF-8 bytes; C3 A9 is one accented letter.
  window->fSetTitle("Nonogram \xC3\xA9");
  EXPECT_STREQ(SDL_GetWindowTitle(handle), "Nonogram \xC3\xA9");

  // Changing one flag rebuilds the style from all of them, so the minimize box is kept.
  window->fSetSizingBorder(true);
  EXPECT_EQ(window->style, WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX);
}

TEST_F(WindowTest, StyleFlagsAreIgnoredInFullScreen) {
  fCreateOnDesktop(1920, 1080);
  window->fSetMode(1024, 768, true, true);
  EXPECT_EQ(window->style, WS_POPUP);
  EXPECT_EQ(window->exStyle, WS_EX_TOPMOST);
  // In full screen the setters do not even store the flag, so the change is not applied later on
  // the return to a window.
  window->fSetCaption(false);
  window->fSetMaximizeBox(true);
  EXPECT_TRUE(window->captionFlag);
  EXPECT_FALSE(window->maximizeFlag);
  EXPECT_EQ(window->style, WS_POPUP);
}

TEST_F(WindowTest, LetterboxScaleOffsetAndCursorClip) {
  // The scale is the smaller of width / 1024 and height / 768. For 1280 x 1024 that is 1.25, so
  // the image is 960 high with bars of (1024 - 960) / 2 = 32, and the clip ends at 32 + 960 = 992.
  // Right and bottom are one past the last pixel. A desktop of exactly 1024 x 768 needs no clip.
  struct Case {
    int desktopWidth, desktopHeight;
    float scale, offsetX, offsetY;
    bool clipped;
    sdl::ZS_SCREEN_RECT clip;
  } cases[] = {
      {1920, 1080, 1.40625f, 240.0f, 0.0f, true, {240, 0, 1680, 1080}},
      {1280, 1024, 1.25f, 0.0f, 32.0f, true, {0, 32, 1280, 992}},
      {1366, 768, 1.0f, 171.0f, 0.0f, true, {171, 0, 1195, 768}},
      {2048, 1536, 2.0f, 0.0f, 0.0f, true, {0, 0, 2048, 1536}},
      {1024, 768, 1.0f, 0.0f, 0.0f, false, {}},
  };
  fCreateOnDesktop(1920, 1080);
  for (const Case& c : cases) {
    // Each fSetMode reads the desktop size afresh, so one window can go through all the rows.
    zcDESKTOP_WIDTH = c.desktopWidth;
    zcDESKTOP_HEIGHT = c.desktopHeight;
    window->fSetMode(1024, 768, true, true);
    EXPECT_FLOAT_EQ(window->letterboxScale, c.scale) << c.desktopWidth;
    EXPECT_FLOAT_EQ(window->letterboxOffset.x, c.offsetX) << c.desktopWidth;
    EXPECT_FLOAT_EQ(window->letterboxOffset.y, c.offsetY) << c.desktopWidth;
    sdl::ZS_SCREEN_RECT clip;
    ASSERT_EQ(sdl::fGetCursorClip(window->fGetHandle(), clip), c.clipped) << c.desktopWidth;
    if (!c.clipped) continue;
    EXPECT_EQ(clip.left, c.clip.left);
    EXPECT_EQ(clip.top, c.clip.top);
    EXPECT_EQ(clip.right, c.clip.right);
    EXPECT_EQ(clip.bottom, c.clip.bottom);
  }
  window->fSetMode(1024, 768, false, true);
  sdl::ZS_SCREEN_RECT clip;
  EXPECT_FALSE(sdl::fGetCursorClip(window->fGetHandle(), clip)) << "a window frees the cursor";
  EXPECT_FALSE(SDL_GetWindowFlags(window->fGetHandle()) & SDL_WINDOW_FULLSCREEN);
  int w = 0, h = 0;
  SDL_GetWindowSize(window->fGetHandle(), &w, &h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
}

TEST_F(WindowTest, ClipToImageAndRestore) {
  fCreateOnDesktop(1920, 1080);
  window->fSetMode(1024, 768, true, true);
  // Frees the cursor while staying in full screen; fClipCursorToImage then works out the same
  // rectangle again, from 240 to 240 + 1440 = 1680.
  window->fRestoreCursorClip();
  sdl::ZS_SCREEN_RECT clip;
  EXPECT_FALSE(sdl::fGetCursorClip(window->fGetHandle(), clip));
  window->fClipCursorToImage();
  ASSERT_TRUE(sdl::fGetCursorClip(window->fGetHandle(), clip));
  EXPECT_EQ(clip.left, 240);
  EXPECT_EQ(clip.right, 1680);
}

TEST_F(WindowTest, MouseMapsBackToLogicalPixelsTruncatingTowardZero) {
  fCreateOnDesktop(1920, 1080);
  window->fSetMode(1024, 768, true, true);
  struct Case {
    ZS_POINT screen, logical;
  } cases[] = {
      {{240, 0}, {0, 0}},        {{1679, 1079}, {1023, 767}}, {{960, 540}, {512, 384}},
      {{100, 10}, {-99, 7}},     {{1800, 0}, {1109, 0}},      {{241, 1}, {0, 0}},
  };
  for (const Case& c : cases) {
    ZS_POINT out;
    window->fScreenToClient(c.screen, out);
    EXPECT_EQ(out, c.logical) << c.screen.x << "," << c.screen.y;
    EXPECT_EQ(window->fScreenToClientPoint(c.screen), c.logical);
  }
  // Full screen at a display mode of its own: only the point form scales.
  window->fSetMode(1024, 768, true, false);
  ZS_POINT out;
  window->fScreenToClient({960, 540}, out);
  EXPECT_EQ(out, ZS_POINT(960, 540));
  EXPECT_EQ(window->fScreenToClientPoint({960, 540}), ZS_POINT(512, 384));
  // In a window a desktop point is taken relative to the client area.
  window->fSetMode(1024, 768, false, true);
  // The window stays centred at 448, 156, so 458 - 448 = 10 and 166 - 156 = 10.
  window->fScreenToClient({458, 166}, out);
  EXPECT_EQ(out, ZS_POINT(10, 10));
}

TEST_F(WindowTest, PumpTurnsTheCurrentCursorPositionIntoLogicalMoves) {
  fCreateOnDesktop(1920, 1080);
  window->fSetMode(1024, 768, true, true);
  SDL_WarpMouseInWindow(window->fGetHandle(), 960, 540);
  fPump();
  EXPECT_EQ(input.mousePosition, ZS_POINT(512, 384));
  SDL_WarpMouseInWindow(window->fGetHandle(), 800, 100);
  fPump();
  // (800 - 240) / 1.40625 = 398.2 and 100 / 1.40625 = 71.1, both cut. The position from the first
  // pump moves into previousMousePosition.
  EXPECT_EQ(input.mousePosition, ZS_POINT(398, 71));
  EXPECT_EQ(input.previousMousePosition, ZS_POINT(512, 384));
}

TEST_F(WindowTest, PumpFiresFocusKeyAndExitSlots) {
  fCreateOnDesktop(1920, 1080);
  // Clears out what creating the window caused, so the list starts with the events pushed below.
  fPump();
  gFired.clear();
  fPushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  fPushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_A;
  key.key.keysym.sym = SDLK_a;
  SDL_PushEvent(&key);
  fPushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  fPumpMessages(&input, window);
  // One pump empties the queue in order. Each focus change fires its slot twice, while the close
  // and the quit count as one request each.
  const std::vector<std::string> expected{"activate", "activate", "deactivate", "deactivate",
                                          "key 65", "exit", "exit"};
  EXPECT_EQ(gFired, expected);
  // The same key event also feeds the input object, with the typed character and the pressed
  // state.
  EXPECT_EQ(input.typedChars[0], L'a');
  EXPECT_TRUE(input.fIsKeyPressed('A'));
}

TEST_F(WindowTest, ClosingTheWindowIsOneRequestAndTheWindowStays) {
  fCreateOnDesktop(1920, 1080);
  fPump();
  gFired.clear();
  fPushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  fPump();
  // The second pump would pick up a request that the first one had put back into the queue.
  fPump();
  EXPECT_EQ(gFired, std::vector<std::string>{"exit"}) << "no second request follows the close";
  EXPECT_NE(SDL_GetWindowFromID(SDL_GetWindowID(window->fGetHandle())), nullptr);
}

TEST_F(WindowTest, TerminationSignalIsAnExitRequest) {
  fCreateOnDesktop(1920, 1080);
  fPump();
  gFired.clear();
  // SDL's handler merely notes the signal; the SDL_PumpEvents in fPump turns it into a quit event.
  std::raise(SIGTERM);
  fPump();
  EXPECT_EQ(gFired, std::vector<std::string>{"exit"});
}

TEST_F(WindowTest, CursorVisibility) {
  fCreateOnDesktop(1920, 1080);
  window->fShowCursor(false);
  EXPECT_FALSE(window->fIsCursorShown());
  // Compares the window's own record with SDL's state, as the two could drift apart.
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  window->fShowCursor(true);
  EXPECT_TRUE(window->fIsCursorShown());
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(WindowTest, MessageBoxWithoutDisplayLeavesItsTextOnStandardError) {
  fCreateOnDesktop(1920, 1080);
  ::testing::internal::CaptureStderr();
  const int result = window->fMessageBox("Warning", "No sound device has been detected.");
  const std::string printed = ::testing::internal::GetCapturedStderr();
  // 0 tells the caller that no box was shown or answered.
  EXPECT_EQ(result, 0);
  EXPECT_NE(printed.find("Warning: No sound device has been detected."), std::string::npos);
}

// Without a display SDL would fall back on a driver without a screen and the
// game would run unseen; that counts as no display unless asked for by name.
TEST(WindowWithoutDisplay, ScreenlessFallbackIsNoDisplay) {
  // The fixture sets this variable for the whole process. Left in place, it would count as asking
  // for the screenless driver by name.
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  ZC_WINDOW window;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(window.fCreate("Nonogram"), RC_FAIL);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("there is no display"), std::string::npos);
}

// A window that cannot be made is reported, and everything done with it
// afterwards is harmless.
TEST(WindowWithoutDisplay, FailureIsReportedAndLaterCallsAreSafe) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  ZC_INPUT input;
  ZC_WINDOW window;
  // With no video there is no desktop to measure, and the size is 0 x 0 instead of an error.
  EXPECT_EQ(fGetDesktopSize(), ZS_POINT(0, 0));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(window.fCreate("Nonogram"), RC_FAIL);
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("The game window could not be made"), std::string::npos);
  EXPECT_EQ(window.fGetHandle(), nullptr);

  // With a desktop of 0 x 0 the scale would come out as 0 and later divide the mouse position, so
  // it has to stay at 1.
  window.fSetMode(1024, 768, true, true);
  EXPECT_FLOAT_EQ(window.letterboxScale, 1.0f);
  window.fSetMode(1024, 768, false, false);
  window.fSetCaption(false);
  window.fSetTitle("x");
  window.fShowCursor(false);
  window.fClipCursorToImage();
  window.fHide();
  ZS_POINT out;
  window.fScreenToClient({5, 6}, out);
  // Without a window the point comes back unchanged.
  EXPECT_EQ(out, ZS_POINT(5, 6));
  EXPECT_EQ(fPumpMessages(&input, &window), 0);
  // The pump has to accept a null input and a null window as well, and returns 0.
  EXPECT_EQ(fPumpMessages(nullptr, nullptr), 0);
}

}  // namespace
}  // namespace ZAN
