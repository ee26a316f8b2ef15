/*
 * Runs ZC_WINDOW as a real X client and checks it from both sides. The fixture starts a server,
 * fills the global callback slots with recorders and shows the window; the tests then send input,
 * focus changes or signals from outside and run frames until the records show the effect.
 * Everything outside the process happens in its own time, so results are awaited with a bound, and
 * a further stretch of frames follows where a surplus event would be an error.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/close_request.h"
#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/platform/input.h"
#include "engine/platform/sdl/message_box.h"
#include "engine/platform/window.h"
#include "support/image.h"
#include "support/message_box.h"
#include "support/watchdog.h"
#include "support/window_driver.h"
#include "support/x_server.h"

// The real window on a private X server of 1920 x 1080, driven by xdotool.
namespace ZAN {
namespace {

// The character is copied at the moment the key slot fires, as the next key may overwrite
// typedChars.
struct ZS_KEY_RECORD {
  intptr_t key;
  wchar_t typed;
};
// The slots take plain functions, so the records have to be globals. SetUp empties them for each
// test.
std::vector<ZS_KEY_RECORD> gDowns;
std::vector<intptr_t> gUps;
std::vector<std::string> gFired;

// The key number itself travels in the pointer argument; it is not an address to read from.
int fRecordDown(void* key) {
  gDowns.push_back({reinterpret_cast<intptr_t>(key), zcINPUT->typedChars[0]});
  return 0;
}
int fRecordUp(void* key) { gUps.push_back(reinterpret_cast<intptr_t>(key)); return 0; }
int fRecordActivate(void*) { gFired.push_back("activate"); return 0; }
int fRecordDeactivate(void*) { gFired.push_back("deactivate"); return 0; }
int fRecordExit(void*) { gFired.push_back("exit"); return 0; }

const char* kTitle = "Nonogram under X";

class XWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.fIsRunning()) << "Xvfb did not start";
    // SDL picks its video driver when the video starts, so this has to come before the window is
    // made.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    gDowns.clear();
    gUps.clear();
    gFired.clear();
    // The recorders are in place before the window exists, so whatever it reports in its first
    // frame is already recorded.
    zcON_KEY_DOWN = fCreateCallback(&fRecordDown, nullptr, nullptr);
    zcON_KEY_UP = fCreateCallback(&fRecordUp, nullptr, nullptr);
    zcON_ACTIVATE = fCreateCallback(&fRecordActivate, nullptr, nullptr);
    zcON_DEACTIVATE = fCreateCallback(&fRecordDeactivate, nullptr, nullptr);
    zcON_EXIT = fCreateCallback(&fRecordExit, nullptr, nullptr);
    window = std::make_unique<ZC_WINDOW>();
    ASSERT_EQ(window->fCreate(kTitle), RC_OK);
    // Viewable is all a test needs: what the window is told as it shows
    // (its focus) is read in the first frame of the test, as a game's first
    // frame reads it with whatever the player did meanwhile.
    ASSERT_TRUE(test::fWaitForWindow(kTitle, shown));
  }
  void TearDown() override {
    // The window goes before its callbacks, so nothing can fire into a deleted slot. The slots are
    // globals and are set to null for the next test.
    window.reset();
    for (ZS_CALLBACK** slot :
         {&zcON_KEY_DOWN, &zcON_KEY_UP, &zcON_ACTIVATE, &zcON_DEACTIVATE, &zcON_EXIT}) {
      delete *slot;
      *slot = nullptr;
    }
  }

  // One frame's input handling: aging, then the pump.
  void fFrame() {
    // Aging comes first, so keys that arrive in this frame's pump are not aged before the frame
    // has seen them.
    input.fUpdate();
    fPumpMessages(&input, window.get());
    SDL_Delay(5);
  }
  bool fPumpUntil(const std::function<bool()>& done, int timeoutMs = test::kWindowBoundMs) {
    const Uint32 start = SDL_GetTicks();
    // The condition is tested before the clock, so one that already holds succeeds without running
    // a frame. The unsigned difference stays right if the tick counter wraps.
    while (!done()) {
      if (SDL_GetTicks() - start > static_cast<Uint32>(timeoutMs)) return false;
      fFrame();
    }
    return true;
  }
  void fPumpFor(int ms) {
    // The condition never holds, so frames run for the whole time; the false that comes back is
    // expected.
    fPumpUntil([] { return false; }, ms);
  }
  // Once the window knows it has the focus it took as it was shown, nothing
  // more of it is on its way.
  bool fPumpUntilFocused() {
    return fPumpUntil([&] { return SDL_GetKeyboardFocus() == window->fGetHandle(); });
  }
  test::ZS_X_WINDOW fGeometryOnceSettled(int width, int height) {
    test::ZS_X_WINDOW now;
    // The result is ignored on purpose: after a timeout the caller's own checks report the size
    // that was last seen.
    fPumpUntil([&] {
      return test::fWaitForWindow(kTitle, now, 0) && now.width == width && now.height == height;
    });
    return now;
  }
  // Presents what was drawn and takes screenshots of the whole screen until
  // the server shows the pixel in the colour.
  test::ZS_IMAGE fPresentAndShoot(const std::string& name, int x, int y, const std::string& color) {
    // The swap returns before the picture is on the screen. glFinish waits for the drawing, and
    // the repeated screenshots wait for the server.
    SDL_GL_SwapWindow(window->fGetHandle());
    glFinish();
    test::ZS_IMAGE shot;
    EXPECT_TRUE(test::fShootUntil(
        test::fScreenshotPath(name), [&](const test::ZS_IMAGE& image) { return test::fPixelColor(image, x, y) == color; },
        shot))
        << name << " never showed " << color << " at " << x << "," << y;
    return shot;
  }
  int fCount(const std::string& name) const { return static_cast<int>(std::count(gFired.begin(), gFired.end(), name)); }

  // Members are destroyed in reverse order, so the server, declared first, outlives the window
  // that is connected to it.
  test::ZC_X_SERVER server{1920, 1080};
  ZC_INPUT input;
  std::unique_ptr<ZC_WINDOW> window;
  test::ZS_X_WINDOW shown;
};


TEST_F(XWindowTest, WindowIsCentredAtItsSizeWithItsCaptionAndTakesAGLContext) {
  // Centred on the desktop: (1920 - 1024) / 2 = 448 and (1080 - 768) / 2 = 156.
  EXPECT_EQ(shown.width, 1024);
  EXPECT_EQ(shown.height, 768);
  EXPECT_EQ(shown.x, 448);
  EXPECT_EQ(shown.y, 156);

  // The context the renderer asks for: 3.3 core with depth and stencil.
  SDL_GLContext context = SDL_GL_CreateContext(window->fGetHandle());
  ASSERT_NE(context, nullptr) << SDL_GetError();
  int major = 0, minor = 0, profile = 0, depth = 0, stencil = 0, doubleBuffer = 0;
  SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
  SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor);
  SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
  SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
  SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
  SDL_GL_GetAttribute(SDL_GL_DOUBLEBUFFER, &doubleBuffer);
  // Joins the version into one number, so 3.3 is 33 and a later one such as 4.0 passes as well.
  EXPECT_GE(major * 10 + minor, 33);
  EXPECT_EQ(profile, SDL_GL_CONTEXT_PROFILE_CORE);
  EXPECT_GE(depth, 24);
  EXPECT_GE(stencil, 8);
  EXPECT_EQ(doubleBuffer, 1);

  // Paint the client area and look at it from outside.
  glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const test::ZS_IMAGE shot = fPresentAndShoot("window.png", 448, 156, "FF8000");
  // The first two points are the opposite corners of the client area, with 448 + 1024 - 1 = 1471
  // and 156 + 768 - 1 = 923. The other two lie one pixel outside it.
  EXPECT_EQ(test::fPixelColor(shot, 448, 156), "FF8000");
  EXPECT_EQ(test::fPixelColor(shot, 1471, 923), "FF8000");
  EXPECT_NE(test::fPixelColor(shot, 447, 155), "FF8000");
  EXPECT_NE(test::fPixelColor(shot, 1472, 924), "FF8000");
  SDL_GL_DeleteContext(context);

  std::string icon;
  // The icon is read back through the server, as other programs see it. The failure text is cut to
  // 80 characters because the full dump is long.
  ASSERT_EQ(test::fRunProgram({"xprop", "-id", shown.id, "_NET_WM_ICON"}, &icon), 0);
  EXPECT_NE(icon.find("Icon (32 x 32)"), std::string::npos) << icon.substr(0, 80);

  window->fSetTitle("Nonogram renamed");
  test::ZS_X_WINDOW renamed;
  EXPECT_TRUE(test::fWaitForWindow("Nonogram renamed", renamed));

  window->fSetCaption(false);
  EXPECT_TRUE(SDL_GetWindowFlags(window->fGetHandle()) & SDL_WINDOW_BORDERLESS);
  window->fSetCaption(true);
  window->fSetSizingBorder(true);
  EXPECT_FALSE(SDL_GetWindowFlags(window->fGetHandle()) & SDL_WINDOW_BORDERLESS);
  EXPECT_TRUE(SDL_GetWindowFlags(window->fGetHandle()) & SDL_WINDOW_RESIZABLE);
}

TEST_F(XWindowTest, FullScreenCoversTheDesktopAndMapsTheMouseIntoTheImage) {
  window->fSetMode(1024, 768, true, true);
  test::ZS_X_WINDOW full = fGeometryOnceSettled(1920, 1080);
  EXPECT_EQ(full.width, 1920);
  EXPECT_EQ(full.height, 1080);
  EXPECT_EQ(full.x, 0);
  EXPECT_EQ(full.y, 0);
  // The smaller ratio wins: 1080 / 768 = 1.40625 against 1920 / 1024 = 1.875. The image is then
  // 1024 * 1.40625 = 1440 wide, leaving bars of (1920 - 1440) / 2 = 240.
  EXPECT_FLOAT_EQ(window->letterboxScale, 1.40625f);
  EXPECT_FLOAT_EQ(window->letterboxOffset.x, 240.0f);

  // Paint the image where the letterbox puts it, the bars black.
  SDL_GLContext context = SDL_GL_CreateContext(window->fGetHandle());
  ASSERT_NE(context, nullptr) << SDL_GetError();
  int drawableWidth = 0, drawableHeight = 0;
  SDL_GL_GetDrawableSize(window->fGetHandle(), &drawableWidth, &drawableHeight);
  EXPECT_EQ(drawableWidth, 1920);
  EXPECT_EQ(drawableHeight, 1080);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  // glClear obeys the scissor box, so the second clear colours the image and leaves the bars
  // black. GL counts rows from the bottom, which makes no difference here because the image fills
  // the full height.
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<int>(window->letterboxOffset.x), static_cast<int>(window->letterboxOffset.y),
            static_cast<int>(1024 * window->letterboxScale), static_cast<int>(768 * window->letterboxScale));
  glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const test::ZS_IMAGE shot = fPresentAndShoot("fullscreen.png", 240, 0, "FF8000");
  EXPECT_EQ(test::fPixelColor(shot, 239, 540), "000000");
  EXPECT_EQ(test::fPixelColor(shot, 240, 0), "FF8000");
  EXPECT_EQ(test::fPixelColor(shot, 1679, 1079), "FF8000");
  EXPECT_EQ(test::fPixelColor(shot, 1680, 540), "000000");
  SDL_GL_DeleteContext(context);

  // The far corner shows the rounding: (1679 - 240) / 1.40625 = 1023.3 becomes 1023, and 1079 /
  // 1.40625 = 767.3 becomes 767.
  struct Case {
    int x, y;
    ZS_POINT logical;
  } cases[] = {{960, 540, {512, 384}}, {240, 0, {0, 0}}, {1679, 1079, {1023, 767}}};
  for (const Case& c : cases) {
    ASSERT_TRUE(test::fXdotool({"mousemove", std::to_string(c.x), std::to_string(c.y)}));
    EXPECT_TRUE(fPumpUntil([&] { return input.mousePosition == c.logical; }))
        << c.x << "," << c.y << " gave " << input.mousePosition.x << "," << input.mousePosition.y;
  }

  window->fSetMode(1024, 768, false, true);
  test::ZS_X_WINDOW back = fGeometryOnceSettled(1024, 768);
  EXPECT_EQ(back.x, 448);
  EXPECT_EQ(back.y, 156);
}

TEST_F(XWindowTest, KeysTypingAndClicksReachTheSlots) {
  ASSERT_TRUE(test::fPressKeys(shown, {"a", "shift+b", "shift+1", "Escape", "alt+c"}));
  ASSERT_TRUE(test::fXdotool({"mousemove", "600", "400", "click", "1", "click", "3", "click", "2"}));
  // Ten releases are due: a, b, 1, Escape, c, Shift twice and three buttons. Alt's own release is
  // dropped, so waiting for an eleventh would time out.
  ASSERT_TRUE(fPumpUntil([] { return gUps.size() >= 10; }));

  std::vector<intptr_t> downs;
  for (const ZS_KEY_RECORD& record : gDowns) downs.push_back(record.key);
  // X numbers the middle button 2 and the right one 3, so the clicks 1, 3, 2 arrive as keys 1, 2,
  // 4.
  EXPECT_EQ(downs, (std::vector<intptr_t>{65, 16, 66, 16, 49, 27, 1, 2, 4}))
      << "Alt and the key pressed with it are system keys";
  EXPECT_EQ(gDowns[0].typed, L'a');
  EXPECT_EQ(gDowns[2].typed, L'B');
  EXPECT_EQ(gDowns[4].typed, L'1') << "Shift and a digit type the digit";
  EXPECT_EQ(std::count(gUps.begin(), gUps.end(), 67), 1) << "a release under Alt still arrives";
  EXPECT_EQ(std::count(gUps.begin(), gUps.end(), 18), 0);
  for (intptr_t button : {1, 2, 4}) EXPECT_EQ(std::count(gUps.begin(), gUps.end(), button), 1);
}

TEST_F(XWindowTest, AClickTheMomentTheWindowIsViewableIsTaken) {
  // Shown without a window manager, the window takes the focus itself: the
  // news of it and the click are read in the same frame. A key pressed after
  // the click marks the end of what was sent.
  ASSERT_TRUE(test::fXdotool({"mousemove", "600", "400", "click", "1"}));
  ASSERT_TRUE(test::fPressKeys(shown, {"x"}));
  ASSERT_TRUE(fPumpUntil([] { return std::count(gUps.begin(), gUps.end(), 88) == 1; }));
  EXPECT_EQ(std::count(gUps.begin(), gUps.end(), 1), 1) << "the click before the key";
}

TEST_F(XWindowTest, FocusChangesFireActivateAndDeactivateTwice) {
  ASSERT_TRUE(test::fFocusWindow(shown.id));
  // The focus gained on showing must have been read before the records are cleared, or its
  // "activate" entries would be counted with those of the test.
  ASSERT_TRUE(fPumpUntilFocused());
  gFired.clear();
  ASSERT_TRUE(test::fXdotool({"windowfocus", test::fRootWindow()}));
  EXPECT_TRUE(fPumpUntil([&] { return fCount("deactivate") == 2; }));
  ASSERT_TRUE(test::fXdotool({"windowfocus", shown.id}));
  EXPECT_TRUE(fPumpUntil([&] { return fCount("activate") == 2; }));
  // Waiting for a count of 2 cannot notice a third call, so more frames run before the full list
  // is compared.
  fPumpFor(200);
  EXPECT_EQ(gFired, (std::vector<std::string>{"deactivate", "deactivate", "activate", "activate"}));
}

TEST_F(XWindowTest, CloseRequestAndEndSignalFireExitOnceEachAndTheWindowStays) {
  ASSERT_TRUE(test::fSendCloseRequest(shown.id));
  EXPECT_TRUE(fPumpUntil([&] { return fCount("exit") == 1; }));
  // Gives a second exit for the same close request time to show up.
  fPumpFor(300);
  EXPECT_EQ(fCount("exit"), 1);
  test::ZS_X_WINDOW still;
  // The engine only reports the request; the window must still be there at a single look without
  // waiting.
  EXPECT_TRUE(test::fWaitForWindow(kTitle, still, 0));

  // SDL catches SIGTERM while its events are running and turns it into SDL_QUIT. Without its
  // handler the signal would end the test process.
  std::raise(SIGTERM);
  EXPECT_TRUE(fPumpUntil([&] { return fCount("exit") == 2; })) << "the end signal is a request too";
}

TEST_F(XWindowTest, MessageBoxesBlockUntilDismissed) {
  // fMessageBox holds this thread until the box is gone, so whatever answers it has to be set up
  // before the call.
  test::ZC_BOX_DISMISSER user("Warning");
  EXPECT_EQ(window->fMessageBox("Warning", "No sound device has been detected."), 1);
  EXPECT_TRUE(user.fDismissed());

  test::ZC_BOX_DISMISSER another("error");
  EXPECT_EQ(sdl::fShowMessageBox("error", "defaultTexture not exist!!!", nullptr), 1);
  EXPECT_TRUE(another.fDismissed());
}

// A log-out while a box is up: the end signal (to this process alone, not to
// the box's) ends the box as if it was answered, is one close request, and
// no box shows after it.
TEST_F(XWindowTest, AnEndSignalEndsTheBoxThatIsUpAndShowsNoMore) {
  // The focus news is read and cleared first, because the last check allows nothing but one "exit"
  // in the list.
  ASSERT_TRUE(fPumpUntilFocused());
  gFired.clear();
  // The signal has to come from another thread, as this one is held inside the box. It is sent
  // only once the box is visible.
  std::thread logOut([] {
    test::ZS_X_WINDOW box;
    if (test::fWaitForWindow("Warning", box)) kill(getpid(), SIGTERM);
  });
  std::unique_ptr<test::ZC_WATCHDOG> watchdog = test::fWatchMessageBox("Warning");
  EXPECT_EQ(window->fMessageBox("Warning", "No sound device has been detected."), 1);
  watchdog.reset();
  logOut.join();
  EXPECT_TRUE(test::fWaitForNoWindow("Warning"));

  ::testing::internal::CaptureStderr();
  watchdog = test::fWatchMessageBox("error");
  // The pending end signal keeps this box from showing: the call returns 1 as if it was answered,
  // and its text goes to standard error instead.
  EXPECT_EQ(sdl::fShowMessageBox("error", "defaultTexture not exist!!!", nullptr), 1);
  watchdog.reset();
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("error: defaultTexture not exist!!!"), std::string::npos);

  // Neither box swallows the request: it still reaches the exit slot at the next pump, and just
  // once.
  EXPECT_TRUE(fPumpUntil([&] { return fCount("exit") == 1; }));
  fPumpFor(200);
  EXPECT_EQ(gFired, std::vector<std::string>{"exit"});
}

}  // namespace
}  // namespace ZAN
