#include "engine/gui/gui_scroll_bar.h"

#include <gtest/gtest.h>

#include "engine/SERVICE/game.h"
#include "engine/resources/repository.h"
#include "gui/button_steps.h"
#include "support/gui_fixture.h"

namespace ZAN::test {
namespace {

// A strip of twelve 30 x 30 frames.
class GuiScrollBar : public ZC_GUI_TEST {
 protected:
  void SetUp() override {
    ZC_GUI_TEST::SetUp();
    fWriteImage("bar.png", 360, 30);
    fMount();
  }
};

TEST_F(GuiScrollBar, DrawsItsPartsAndDebugSquaresAndGivesItsTextureBack) {
  auto* bar = new ZC_GUI_SCROLL_BAR12(12, zcAPP_REPOSITORY->fGetTexture("bar.png"));
  gui->fAddObject(bar);
  const int frames[] = {0, 3, 6, 9, 11};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(fShownFrame(bar->fGetPart(i), 12), frames[i]) << "part " << i;
    EXPECT_FLOAT_EQ(bar->fGetPart(i).fGetWidth(), 30);
  }
  // The track shows the eleventh frame's column, one texel per pixel.
  EXPECT_FLOAT_EQ(bar->fGetPart(5).fGetQuad()[0].u, 10.0f / 12.0f);
  EXPECT_FLOAT_EQ(bar->fGetPart(5).fGetWidth(), 30);
  EXPECT_EQ(fCode(fMoveTo(0, 0)), 0);
  EXPECT_EQ(fCode(fPress(1)), 0);
  fDrawnQuads();
  gui->fDraw();
  // Six parts, then five squares for each of the three hit areas.
  EXPECT_EQ(fDrawnQuads().size(), (6u + 15u) * 4u);
  EXPECT_EQ(fReferences("bar.png"), 1);
  gui->fRemoveAll();
  EXPECT_EQ(fReferences("bar.png"), 0);
}

}  // namespace
}  // namespace ZAN::test
