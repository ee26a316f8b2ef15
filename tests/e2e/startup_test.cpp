#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "e2e/host/host_scene.h"
#include "e2e/host_run.h"

// The whole program under a real X server: start-up with its warning, the
// scene from the data folder and the protected archive, and the two ways a
// player's session ends.
namespace ZAN::test {
namespace {

using HostStartUp = ZC_HOST_TEST;

TEST_F(HostStartUp, WarnsWithoutSoundThenShowsTheSceneAndEndsOnACloseRequest) {
  std::unique_ptr<ZC_PROGRAM> host = fStartHost();
  // The warning is owned by the game's window, which is up by then.
  ZS_X_WINDOW box;
  ASSERT_TRUE(fWaitForWindow(kNoSoundWarning, box)) << host->fOutput();
  ZS_X_WINDOW window;
  ASSERT_TRUE(fWaitForWindow(ZC_HOST_SCENE::TITLE, window, 0));
  ZS_X_WINDOW byProcess;
  ASSERT_TRUE(fWaitForCaption(host->fPid(), ZC_HOST_SCENE::TITLE, byProcess, 0));
  EXPECT_EQ(byProcess.id, window.id) << "the window found by the program's process id";
  std::string owner;
  fRunProgram({"xprop", "-id", box.id, "WM_TRANSIENT_FOR"}, &owner);
  EXPECT_NE(owner.find("window id # " + window.id), std::string::npos) << owner;
  EXPECT_EQ(host->fOutput().find("init sprites"), std::string::npos) << "start-up waits for the box";
  // The box's text is drawn, not readable from outside: the screenshot is
  // kept for a look, and the box must be wide enough for its one line.
  fShootUntil("warning", [](const ZS_IMAGE&) { return true; });
  EXPECT_GT(box.width, 300);
  ASSERT_TRUE(fDismissMessageBox(kNoSoundWarning));

  window = fWaitUntilShown(*host);
  EXPECT_NE(host->fOutput().find("missing none\n"), std::string::npos) << "the sound manager stays without a device";
  EXPECT_NE(host->fOutput().find("init sprites=5 textured=1 glyphs=95 sound=none"), std::string::npos) << host->fOutput();
  EXPECT_EQ(window.width, 1024);
  EXPECT_EQ(window.height, 768);

  const std::vector<std::vector<int>> text = fReadLines(host->fOutput(), "text");
  ASSERT_EQ(text.size(), 1u);
  ASSERT_EQ(text[0].size(), 4u);
  const int left = window.x + text[0][0], top = window.y + text[0][1];
  const int right = left + text[0][2], bottom = top + text[0][3];
  const int spriteLeft = window.x + kSpriteX, spriteTop = window.y + kSpriteY;
  const ZS_IMAGE shot = fShootUntil("scene", [&](const ZS_IMAGE& image) {
    return image.fPixel(spriteLeft, spriteTop) == kSpriteColor;
  });
  // The sprite exactly where its file puts it, at its image's size.
  EXPECT_EQ(shot.fCount(spriteLeft, spriteTop, spriteLeft + kSpriteSize, spriteTop + kSpriteSize, kSpriteColor),
            kSpriteSize * kSpriteSize);
  EXPECT_EQ(shot.fPixel(spriteLeft - 1, spriteTop - 1), kClearColor);
  EXPECT_EQ(shot.fPixel(spriteLeft + kSpriteSize, spriteTop + kSpriteSize), kClearColor);
  // The text: glyph pixels inside the box the font measured, some of them
  // near white, and nothing but the clear colour in a band around it.
  const int inside = (right - left) * (bottom - top);
  EXPECT_GT(inside - shot.fCount(left, top, right, bottom, kClearColor), 300);
  EXPECT_GT(shot.fCount(left, top, right, bottom, 0xFFFFFF, 40), 50);
  const int band = 20, outside = (right - left + 2 * band) * (bottom - top + 2 * band) - inside;
  EXPECT_EQ(shot.fCount(left - band, top - band, right + band, bottom + band, kClearColor) -
                shot.fCount(left, top, right, bottom, kClearColor),
            outside);
  // The corner squares fill the window's corners to its last pixel.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{1016, 0}, std::pair{0, 760}, std::pair{1016, 760}}) {
    EXPECT_EQ(shot.fCount(window.x + x, window.y + y, window.x + x + kCornerSize, window.y + y + kCornerSize,
                          kCornerColor),
              kCornerSize * kCornerSize)
        << x << "," << y;
  }
  EXPECT_EQ(shot.fPixel(window.x + 8, window.y + 8), kClearColor);

  EXPECT_EQ(fCloseAndWait(*host, window), 0) << host->fOutput();
  EXPECT_NE(host->fOutput().find("exit\n"), std::string::npos);
  EXPECT_NE(host->fOutput().find("loop "), std::string::npos) << "the shutdown ran";
}

TEST_F(HostStartUp, EndSignalEndsLikeACloseRequestAndReleasesByKind) {
  std::unique_ptr<ZC_PROGRAM> host = fStartHost(fSilentDeviceSettings());
  fWaitUntilShown(*host);
  EXPECT_NE(host->fOutput().find("sound=playing"), std::string::npos) << host->fOutput();
  ZS_X_WINDOW box;
  EXPECT_FALSE(fWaitForWindow(kNoSoundWarning, box, 0)) << "a device was found";

  ASSERT_TRUE(host->fSignal(SIGTERM));
  EXPECT_EQ(host->fWaitForExit(), 0) << host->fOutput();
  const std::string output = host->fOutput();
  EXPECT_NE(output.find("exit\n"), std::string::npos);
  // References of each entry before and after the release slot: documents,
  // textures and plain bytes are given back, a sound is not, and an object
  // no entry holds is left alone.
  for (const char* line : {"release xml 2 1", "release texture 2 1", "release data 1 0", "release sound 1 1",
                           "release unknown -1 -1"})
    EXPECT_NE(output.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << output;
}

}  // namespace
}  // namespace ZAN::test
