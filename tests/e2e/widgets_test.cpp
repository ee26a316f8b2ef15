#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "e2e/host_run.h"
#include "support/window_driver.h"

// The interactive widgets on a real X server, handled as a player would:
// real key presses type a name into the line box up to its limit, clicks
// tick a box, flip a switch and pick a list row, and a drag moves the
// slider's runner; the screenshot shows each of them changed.
namespace ZAN::test {
namespace {

constexpr const char* kTitle = "Nonogram widgets";
constexpr uint32_t kGold = 0xE9B949;
constexpr uint32_t kInk = 0x1D3A40;

class HostWidgets : public ZC_HOST_TEST {
 protected:
  std::unique_ptr<ZC_PROGRAM> fStartWidgetsHost() {
    std::ifstream in(E2E_ARCHIVE_PASSWORD_FILE, std::ios::binary);
    const std::string password((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string resources = E2E_RESOURCES;
    auto host = std::make_unique<ZC_PROGRAM>(
        std::vector<std::string>{E2E_WIDGETS_HOST}, resources.substr(0, resources.rfind('/')),
        std::vector<std::string>{"ALSOFT_CONF=" + fSilentDeviceSettings(), "NONOGRAM_E2E_PASSWORD=" + password,
                                 std::string("NONOGRAM_E2E_LAYOUT=") + E2E_WIDGETS_LAYOUT},
        folder + "/widgets_host.log");
    EXPECT_TRUE(host->fIsStarted());
    return host;
  }
};

TEST_F(HostWidgets, TypesClicksAndDragsLikeAPlayer) {
  std::unique_ptr<ZC_PROGRAM> host = fStartWidgetsHost();
  ZS_X_WINDOW window;
  ASSERT_TRUE(fWaitForWindow(kTitle, window, 10000)) << host->fOutput();
  ASSERT_TRUE(host->fWaitForOutput("value 0\n", 10000)) << host->fOutput();

  // The box takes five characters of the nine typed.
  ASSERT_TRUE(fClickAt(window, 512, 150));
  ASSERT_TRUE(host->fWaitForOutput("event 4 7\n", 10000)) << host->fOutput();
  ASSERT_TRUE(fPressKeys(window, {"shift+a", "n", "n", "minus", "shift+m", "a", "r", "i", "e"}));
  ASSERT_TRUE(host->fWaitForOutput("text Ann-M\n", 10000)) << host->fOutput();
  ASSERT_TRUE(fPressKeys(window, {"BackSpace"}));
  ASSERT_TRUE(host->fWaitForOutput("text Ann-\n", 10000)) << host->fOutput();

  ASSERT_TRUE(fClickAt(window, 300, 300));
  EXPECT_TRUE(host->fWaitForOutput("checked 2 1\n", 10000)) << host->fOutput();
  ASSERT_TRUE(fClickAt(window, 700, 300));
  EXPECT_TRUE(host->fWaitForOutput("checked 16 0\n", 10000)) << host->fOutput();
  // Rows of 53 pixels from y 390: the second row's middle.
  ASSERT_TRUE(fClickAt(window, 512, 470));
  EXPECT_TRUE(host->fWaitForOutput("selected Bo\n", 10000)) << host->fOutput();

  // The runner starts at the travel's left end, x 378, and is dragged to the middle.
  ASSERT_TRUE(fButtonDownAt(window, 378, 650));
  EXPECT_TRUE(host->fWaitForOutput("event 3 7\n", 10000)) << host->fOutput();
  ASSERT_TRUE(fMoveTo(window, 450, 650));
  ASSERT_TRUE(fMoveTo(window, 512, 650));
  ASSERT_TRUE(fButtonUp(1));
  EXPECT_TRUE(host->fWaitForOutput("event 3 8\n", 10000)) << host->fOutput();
  EXPECT_NE(host->fOutput().find("value 500\n"), std::string::npos) << host->fOutput();

  const int left = window.x, top = window.y;
  const auto count = [&](const ZS_IMAGE& image, int x0, int y0, int x1, int y1, uint32_t color) {
    return image.fCount(left + x0, top + y0, left + x1, top + y1, color, 40);
  };
  const auto allShown = [&](const ZS_IMAGE& image) {
    return count(image, 360, 135, 480, 165, kInk) > 40      // the name, left in the box
           && count(image, 285, 285, 315, 315, kGold) > 20  // the tick
           && count(image, 715, 285, 745, 315, kGold) > 200 // the knob at the right end
           && count(image, 360, 450, 660, 490, kGold) > 4000 // the band behind "Bo"
           && count(image, 370, 645, 500, 655, kGold) > 500  // the full half up to the runner
           && count(image, 530, 645, 650, 655, kGold) == 0;
  };
  const ZS_IMAGE shot = fShootUntil("widgets", allShown);
  EXPECT_TRUE(allShown(shot)) << "see the screenshot e2e_widgets.png";
  EXPECT_EQ(fCloseAndWait(*host, window), 0) << host->fOutput();
}

}  // namespace
}  // namespace ZAN::test
