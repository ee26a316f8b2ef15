#include "game/app/loader_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/render/renderer.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_main.h"
#include "game/app/game_services.h"
#include "game/app/game_start_fixture.h"
#include "support/recording_device.h"

namespace game::test {
namespace {

const char* const kOther = "data/share/main/other";
const std::string kThreeSplashes =
    "<splashes back_color=\"255 0 0 0\"><s><FILE>data/s0.png</FILE></s><s><FILE>data/s1.png</FILE></s>"
    "<s><FILE>data/s2.png</FILE><POS>512 384</POS><HOT_SPOT>HS_MID</HOT_SPOT></s></splashes>";

class LoaderScreenTest : public GG_GAME_START_TEST {
 protected:
  // The loading screen of the description; splash images s0.png, s1.png ...
  // exist in "data", any other name does not.
  void fDescribe(const std::string& splashes) {
    for (const char* name : {"s0.png", "s1.png", "s2.png"})
      std::filesystem::copy_file(fTreePath("data/splash_studio.png"), fTreePath(std::string("data/") + name));
    fRepackGroup(kOther, "screen_loading.xml", {{"screen_loading.xml", "<loading>" + splashes + "</loading>"}});
  }
  // The built window list without its own fade window.
  std::string fListWithoutFade() {
    std::ifstream built(fBuiltEntry(kOther, "windows.xml"));
    std::string list(std::istreambuf_iterator<char>(built), {});
    const std::string fade = "<window file=\"data/share/main/windows Fade_Transition.xml\"/>";
    if (const size_t at = list.find(fade); at != std::string::npos) list.erase(at, fade.size());
    return list;
  }
  void fRemoveFade() { fRepackGroup(kOther, "windows.xml", {{"windows.xml", fListWithoutFade()}}); }
  // Adds a fade window of the test's own to the window list.
  void fAddFade() {
    std::string list = fListWithoutFade();
    list.replace(list.find("</windows>"), 10,
                 "<window file=\"data/share/main/other Fade_Transition.xml\"/></windows>");
    fRepackGroup(kOther, "windows.xml",
                 {{"windows.xml", list},
                  {"Fade_Transition.xml", "<window _type=\"G_WINDOW_SIMPLE\" _name=\"Fade_Transition\" "
                                          "_typeOpen=\"SH_FADE\" _typeClose=\"SH_FADE\" _timeShow=\"0.5\" "
                                          "layer=\"9\"/>"}});
  }
  void fFrames(int count, float seconds) {
    for (int frame = 0; frame < count; ++frame) fFrame(seconds);
  }
  void fPress() { ZAN::fFire(ZAN::zcON_KEY_DOWN, ZAN::fKeyArgument(32)); }
  // The draws of one frame with the given size of texture (a splash image
  // 1024 x 768, the backdrop 2 x 2).
  struct GG_DRAWN {
    int splashes = 0;
    int backdrops = 0;
  };
  GG_DRAWN fDrawnFrame(float seconds) {
    auto* device = static_cast<ZAN::ZC_RECORDING_DEVICE*>(ZAN::zcAPP_RENDERER->fGetDevice());
    device->recordData = true;
    device->fForget();
    fFrame(seconds);
    GG_DRAWN drawn;
    for (const ZAN::ZC_RECORDING_DEVICE::ZS_DRAW& draw : device->draws) {
      const auto found = device->textureContents.find(draw.texture);
      if (found == device->textureContents.end()) continue;
      if (found->second.size() == 1024u * 768u * 4u) ++drawn.splashes;
      if (found->second.size() == 2u * 2u * 4u) ++drawn.backdrops;
    }
    return drawn;
  }
  // The three splashes over the backdrop's colour: the splash images (and
  // backdrops) drawn while the first is in full and while it fades over the
  // second.
  void fExpectSplashesDrawn(const std::string& backColor, int atStart, int whileFading) {
    std::string splashes = kThreeSplashes;
    splashes.replace(splashes.find("255 0 0 0"), 9, backColor);
    fDescribe(splashes);
    ASSERT_EQ(fStartUp(), ZAN::RC_OK);
    const GG_DRAWN start = fDrawnFrame(0.05f);
    EXPECT_EQ(start.splashes, atStart);
    EXPECT_EQ(start.backdrops, atStart);
    fPress();
    fFrame(0.05f);
    const GG_DRAWN fading = fDrawnFrame(0.05f);
    EXPECT_EQ(fading.splashes, whileFading);
    EXPECT_EQ(fading.backdrops, whileFading);
    ASSERT_TRUE(fRunUntilLoaded());
  }
};

// The default pace: two seconds a splash, each fading over 0.2 s while the
// next is counted; the third starts fading after six seconds.
TEST_F(LoaderScreenTest, SplashesFollowEachOtherAtTheirPace) {
  fDescribe(kThreeSplashes);
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  ASSERT_EQ(gLoaderScreen->fGetSplashCount(), 3u);
  EXPECT_FLOAT_EQ(gLoaderScreen->fGetTimePerSplash(), 2.0f);
  EXPECT_FLOAT_EQ(gLoaderScreen->fGetFadeTime(), 0.2f);
  fFrames(7, 0.25f);
  EXPECT_EQ(gLoaderScreen->fGetCurrentSplash(), 0u);
  fFrame(0.25f);
  EXPECT_EQ(gLoaderScreen->fGetCurrentSplash(), 1u);
  EXPECT_EQ(gLoaderScreen->fGetSplashColor(0) >> 24, 0xFFu);
  // The fade writes its start in the frame after the change, its end once
  // its time is up.
  fFrames(2, 0.25f);
  EXPECT_EQ(gLoaderScreen->fGetSplashColor(0), 0x00FFFFFFu);
  fFrames(13, 0.25f);
  EXPECT_EQ(gLoaderScreen->fGetCurrentSplash(), 2u);
  fFrame(0.25f);
  EXPECT_EQ(gLoaderScreen->fGetCurrentSplash(), 3u);
  EXPECT_FALSE(gLoaderScreen->fHasSplashLeft());
}

// Only a press shortens a splash; releases and moves do nothing.
TEST_F(LoaderScreenTest, APressSkipsTheSplashOnShow) {
  fDescribe(kThreeSplashes);
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  fFrame(0.25f);
  ZAN::fFire(ZAN::zcON_KEY_UP, ZAN::fKeyArgument(32));
  ZAN::fFire(ZAN::zcON_MOUSE_MOVE);
  EXPECT_EQ(gLoaderScreen->fGetCurrentSplash(), 0u);
  fPress();
  EXPECT_EQ(gLoaderScreen->fGetCurrentSplash(), 1u);
  fFrames(2, 0.25f);
  EXPECT_EQ(gLoaderScreen->fGetSplashColor(0), 0x00FFFFFFu);
  fPress();
  fPress();
  EXPECT_FALSE(gLoaderScreen->fHasSplashLeft());
  ASSERT_TRUE(fRunUntilLoaded());
}

// A splash shown in full over an opaque backdrop hides the splashes below
// it, which are then not drawn; a fading splash or a translucent backdrop
// lets them show, and they are.
TEST_F(LoaderScreenTest, ASplashInFullOverAnOpaqueBackdropHidesTheSplashesBelow) {
  fExpectSplashesDrawn("255 0 0 0", 1, 2);
}

TEST_F(LoaderScreenTest, ATranslucentBackdropHidesNothing) { fExpectSplashesDrawn("128 0 0 0", 3, 3); }

// The first frame waits only for the first splash; the others and the
// background are read one a frame while it hides them (a splash that shows
// before its turn came is read as it is drawn: see the translucent backdrop
// above), and each splash's texture goes once it has faded out.
TEST_F(LoaderScreenTest, PicturesAreReadAsTheyAreNeeded) {
  fDescribe(kThreeSplashes + "<background><FILE>data/share/image/gui loading_background.png</FILE></background>");
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  // The job's own textures are all made by then.
  gLoaderScreen->thread->fJoin();
  const size_t atStart = ZAN::zcAPP_RENDERER->fGetTextureCount();
  fFrame(0.05f);
  EXPECT_EQ(ZAN::zcAPP_RENDERER->fGetTextureCount(), atStart + 1) << "one splash more";
  fFrame(0.05f);
  EXPECT_EQ(ZAN::zcAPP_RENDERER->fGetTextureCount(), atStart + 2) << "the last splash";
  fFrame(0.05f);
  EXPECT_EQ(ZAN::zcAPP_RENDERER->fGetTextureCount(), atStart + 3) << "the background";
  fFrame(0.05f);
  EXPECT_EQ(ZAN::zcAPP_RENDERER->fGetTextureCount(), atStart + 3) << "nothing left to read";
  // Past its turn and faded out, a splash is not drawn again: its texture
  // goes.
  fPress();
  fFrames(10, 0.05f);
  EXPECT_EQ(gLoaderScreen->fGetSplashColor(0), 0x00FFFFFFu);
  EXPECT_EQ(ZAN::zcAPP_RENDERER->fGetTextureCount(), atStart + 2);
  ASSERT_TRUE(fRunUntilLoaded());
}

TEST_F(LoaderScreenTest, ASplashMissingOnDiskIsLeftOut) {
  fDescribe("<splashes time_per_splash=\"1.5\" time_fade=\"0.5\"><s><FILE>data/s0.png</FILE></s>"
            "<s><FILE>data/none.png</FILE></s><s><FILE>data/s1.png</FILE></s></splashes>");
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  EXPECT_EQ(gLoaderScreen->fGetSplashCount(), 2u);
  EXPECT_FLOAT_EQ(gLoaderScreen->fGetTimePerSplash(), 1.5f);
  EXPECT_FLOAT_EQ(gLoaderScreen->fGetFadeTime(), 0.5f);
}

// Without splashes and without a fade window, loading ends in the first
// frame after the job.
TEST_F(LoaderScreenTest, WithoutSplashesOrFadeLoadingEndsWithTheJob) {
  fDescribe("");
  fRemoveFade();
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  EXPECT_EQ(gLoaderScreen->fGetSplashCount(), 0u);
  gLoaderScreen->thread->fJoin();
  fFrame();
  EXPECT_EQ(gAppState, 1);
}

// With a fade window, loading ends once it has fully opened; it then closes
// over the first frames of the game.
TEST_F(LoaderScreenTest, TheFadeCoversTheEndOfLoading) {
  fDescribe("");
  fAddFade();
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  gLoaderScreen->thread->fJoin();
  fFrame(0.1f);
  EXPECT_EQ(gAppState, 0);
  EXPECT_TRUE(fGetWindowManager()->fIsOpen("Fade_Transition"));
  int frames = 1;
  while (gAppState == 0 && frames < 100) {
    fFrame(0.1f);
    ++frames;
  }
  EXPECT_EQ(gAppState, 1);
  EXPECT_GE(frames, 5);
  EXPECT_TRUE(fGetWindowManager()->fIsOpen("Fade_Transition"));
  fFrames(10, 0.1f);
  EXPECT_FALSE(fGetWindowManager()->fIsOpen("Fade_Transition"));
  EXPECT_TRUE(fGetWindowManager()->fIsOpen("Title"));
}

// A screen change asked for while the loading's fade still closes waits for
// the close and then runs behind a fade of its own.
TEST_F(LoaderScreenTest, AFadeAskedForWhileTheLoadingFadeClosesRunsItsStep) {
  fDescribe("");
  fAddFade();
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  gLoaderScreen->thread->fJoin();
  for (int frames = 0; gAppState == 0 && frames < 100; ++frames) fFrame(0.1f);
  ASSERT_EQ(gAppState, 1);
  ASSERT_TRUE(fGetWindowManager()->fFindWindow("Fade_Transition")->fIsInTransition());
  static bool covered;
  covered = false;
  gGame::fStartFade(nullptr, [](void*) { covered = true; });
  for (int frames = 0; !covered && frames < 100; ++frames) fFrame(0.1f);
  EXPECT_TRUE(covered);
}

}  // namespace
}  // namespace game::test
