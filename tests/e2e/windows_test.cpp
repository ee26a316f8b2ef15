#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "e2e/host_run.h"
#include "support/window_driver.h"

// The authored windows on a real X server, as the player sees and uses
// them: the exit question slides in over the darkened screen and answers a
// click on Yes with its sound, the name entry keeps OK grey until a valid
// name is typed, and the fade covers the whole screen.
namespace ZAN::test {
namespace {

constexpr const char* kTitle = "Nonogram windows";
constexpr uint32_t kClear = 0x444444;

class HostWindows : public ZC_HOST_TEST {
 protected:
  // The windows host on the built data tree, opening that window.
  std::unique_ptr<ZC_PROGRAM> fStartWindowsHost(const std::string& window) {
    std::ifstream in(E2E_ARCHIVE_PASSWORD_FILE, std::ios::binary);
    const std::string password((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string resources = E2E_RESOURCES;
    auto host = std::make_unique<ZC_PROGRAM>(
        std::vector<std::string>{E2E_WINDOWS_HOST}, resources.substr(0, resources.rfind('/')),
        std::vector<std::string>{"ALSOFT_CONF=" + fSilentDeviceSettings(), "NONOGRAM_E2E_PASSWORD=" + password,
                                 "NONOGRAM_E2E_WINDOW=" + window},
        folder + "/windows_host.log");
    EXPECT_TRUE(host->fIsStarted());
    return host;
  }
  // Waits for the host's window and for the named window to have opened.
  ZS_X_WINDOW fWaitUntilOpened(ZC_PROGRAM& host, const std::string& name) {
    ZS_X_WINDOW window;
    EXPECT_TRUE(fWaitForWindow(kTitle, window, 10000)) << host.fOutput();
    EXPECT_TRUE(host.fWaitForOutput("opened " + name, 10000)) << host.fOutput();
    return window;
  }
};

TEST_F(HostWindows, ExitQuestionSlidesInAndAnswersYesWithTheButtonSound) {
  std::unique_ptr<ZC_PROGRAM> host = fStartWindowsHost("Confirm_Exit");
  const ZS_X_WINDOW window = fWaitUntilOpened(*host, "Confirm_Exit");
  const int cx = window.x + 512, cy = window.y + 384;
  // At rest, the plate's card lies around the centre and the two teal
  // buttons below it; the slide's last step may come a frame after the
  // window reports it open.
  const auto teal = [&](const ZS_IMAGE& image, int dx) {
    return image.fCount(cx + dx - 70, cy + 45, cx + dx + 70, cy + 75, 0x2A9D8F, 40);
  };
  const auto plateShown = [&](const ZS_IMAGE& image) {
    return image.fCount(cx - 200, cy - 10, cx + 200, cy + 10, 0xF6F1E6, 24) > 7000 && teal(image, -110) > 1500 &&
           teal(image, 110) > 1500;
  };
  const ZS_IMAGE shot = fShootUntil("confirm_exit", plateShown);
  ASSERT_TRUE(plateShown(shot)) << "the plate is centred";
  const uint32_t corner = shot.fPixel(window.x + 20, window.y + 20);
  EXPECT_LT(corner & 0xFF, 0x30) << std::hex << corner << ": the screen is darkened";
  EXPECT_EQ(shot.fCount(cx - 250, cy - 2, cx + 250, cy + 2, kClear), 0);
  // The question in dark letters above, "Yes" and "No" in white on the two
  // teal buttons below.
  EXPECT_GT(shot.fCount(cx - 200, cy - 62, cx + 200, cy - 18, 0x1D3A40, 60), 150);
  for (const int dx : {-110, 110}) {
    EXPECT_GT(shot.fCount(cx + dx - 40, cy + 48, cx + dx + 40, cy + 72, 0xFFFFFF, 40), 20) << dx;
  }

  ASSERT_TRUE(fXdotool({"mousemove", std::to_string(cx - 110), std::to_string(cy + 60)}));
  ASSERT_TRUE(fXdotool({"click", "1"}));
  ASSERT_TRUE(host->fWaitForOutput("closed Confirm_Exit", 10000)) << host->fOutput();
  const std::string output = host->fOutput();
  const size_t sound = output.find("sound buttonclick 1\n"), answer = output.find("answer 1\n"),
               command = output.find("command 3\n");
  ASSERT_NE(sound, std::string::npos) << output;
  ASSERT_NE(answer, std::string::npos) << output;
  ASSERT_NE(command, std::string::npos) << output;
  EXPECT_LT(sound, answer);
  EXPECT_LT(answer, command);
  const ZS_IMAGE gone = fShootUntil("confirm_exit_gone", [&](const ZS_IMAGE& image) {
    return image.fPixel(cx, cy) == kClear;
  });
  EXPECT_EQ(gone.fCount(window.x, window.y, window.x + 1024, window.y + 768, kClear), 1024 * 768)
      << "the window and its darkening are gone";
  EXPECT_EQ(fCloseAndWait(*host, window), 0) << host->fOutput();
}

TEST_F(HostWindows, NameEntryTakesAValidNameAndShowsATakenOneInRed) {
  std::unique_ptr<ZC_PROGRAM> host = fStartWindowsHost("Players_EditBox");
  const ZS_X_WINDOW window = fWaitUntilOpened(*host, "Players_EditBox");
  const int cx = window.x + 512, cy = window.y + 384;
  const auto okIn = [&](const ZS_IMAGE& image, uint32_t face) {
    return image.fCount(cx - 180, cy + 65, cx - 40, cy + 95, face, 30) > 1500;
  };
  constexpr uint32_t kGrey = 0xADB5BD, kTeal = 0x2A9D8F, kInk = 0x1D3A40, kRed = 0xC0392B;
  const auto inEntry = [&](const ZS_IMAGE& image, uint32_t color) {
    return image.fCount(cx - 150, cy - 45, cx + 150, cy - 12, color, 40);
  };
  const auto inErrorLine = [&](const ZS_IMAGE& image) {
    return image.fCount(cx - 200, cy + 4, cx + 200, cy + 28, kRed, 40);
  };
  const ZS_IMAGE empty = fShootUntil("players_editbox", [&](const ZS_IMAGE& image) { return okIn(image, kGrey); });
  ASSERT_TRUE(okIn(empty, kGrey)) << "OK is grey while nothing is typed";
  EXPECT_EQ(inErrorLine(empty), 0);

  // The space is refused: three backspaces later only "Bob" is left.
  ASSERT_TRUE(fPressKeys(window, {"shift+a", "n", "n", "space"}));
  const ZS_IMAGE named = fShootUntil("players_editbox_ann", [&](const ZS_IMAGE& image) { return okIn(image, kTeal); });
  ASSERT_TRUE(okIn(named, kTeal)) << host->fOutput();
  EXPECT_GT(inEntry(named, kInk), 30);
  EXPECT_EQ(inErrorLine(named), 0);

  ASSERT_TRUE(fPressKeys(window, {"BackSpace", "BackSpace", "BackSpace", "shift+b", "o", "b"}));
  const auto refused = [&](const ZS_IMAGE& image) {
    return okIn(image, kGrey) && inErrorLine(image) > 50 && inEntry(image, kRed) > 30;
  };
  EXPECT_TRUE(refused(fShootUntil("players_editbox_taken", refused))) << "red, with the error line, and OK grey";

  ASSERT_TRUE(fPressKeys(window, {"BackSpace", "BackSpace", "BackSpace", "shift+a", "n", "n"}));
  EXPECT_TRUE(okIn(fShootUntil("players_editbox_again", [&](const ZS_IMAGE& image) { return okIn(image, kTeal); }),
                   kTeal));
  ASSERT_TRUE(fClickAt(window, 512 - 110, 384 + 80));
  EXPECT_TRUE(host->fWaitForOutput("result ok Ann\n", 10000)) << host->fOutput();
  EXPECT_TRUE(host->fWaitForOutput("closed Players_EditBox", 10000)) << host->fOutput();
  EXPECT_EQ(fCloseAndWait(*host, window), 0) << host->fOutput();
}

TEST_F(HostWindows, FadeCoversTheScreenInBlack) {
  std::unique_ptr<ZC_PROGRAM> host = fStartWindowsHost("Fade_Transition");
  const ZS_X_WINDOW window = fWaitUntilOpened(*host, "Fade_Transition");
  const auto black = [&](const ZS_IMAGE& image) {
    return image.fCount(window.x, window.y, window.x + 1024, window.y + 768, 0x000000) == 1024 * 768;
  };
  EXPECT_TRUE(black(fShootUntil("fade_transition", black)));
  EXPECT_EQ(fCloseAndWait(*host, window), 0) << host->fOutput();
}

}  // namespace
}  // namespace ZAN::test
