// Drawing the grid on the recording device: the four cell passes in order,
// the end pass twice during the wave, and graphics that give back every
// texture reference they take.

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "game/puzzle/puzzle_fixture.h"

namespace game::test {
namespace {

const char* const kImages[] = {"levels yes.png", "levels no.png", "levels lock.png", "levels end.png",
                               "data/share/main/GameProcess t_cross.png"};

class GridDrawTest : public GG_PUZZLE_TEST {
 protected:
  void SetUp() override {
    GG_PUZZLE_TEST::SetUp();
    for (const char* image : {"yes.png", "no.png", "lock.png", "end.png"}) {
      fWriteImage(std::string("levels/") + image, 20, 20);
    }
    ASSERT_TRUE(fStart({"#.+", "#.."}));
    layout->yesTemplate = ZAN::G_ANIMATION("levels yes.png");
    layout->noTemplate = ZAN::G_ANIMATION("levels no.png");
    layout->lockedTemplate = ZAN::G_SPRITE("levels lock.png");
    for (ZAN::G_SPRITE* sprite : {static_cast<ZAN::G_SPRITE*>(&layout->yesTemplate),
                                  static_cast<ZAN::G_SPRITE*>(&layout->noTemplate), &layout->lockedTemplate}) {
      sprite->fLoadTexture();
    }
    grid->fSetEndAnimation(ZAN::G_ANIMATION("levels end.png"));
  }


  uint32_t fName(const ZAN::G_SPRITE& sprite) const { return sprite.fGetTexture()->texture->name; }
  // The draws since the last call as (texture, quads), draws of one texture
  // in a row taken together.
  std::vector<std::pair<uint32_t, int>> fDrawnTextures() {
    std::vector<std::pair<uint32_t, int>> drawn;
    for (const auto& draw : fDraws()) {
      if (!drawn.empty() && drawn.back().first == draw.texture) {
        drawn.back().second += draw.primitives / 2;
      } else {
        drawn.emplace_back(draw.texture, draw.primitives / 2);
      }
    }
    return drawn;
  }
};

TEST_F(GridDrawTest, CellsDrawInFourPassesAndTheEndPassTwiceDuringTheWave) {
  grid->fLoadGraphics();
  grid->fApplyLine(0, 0, 0, 0, 1);
  grid->fApplyLine(0, 1, 0, 1, 0);
  grid->fGetCell(1, 1)->fSetBlocked(true);
  // An opened cell that is blocked shows what it is, not the lock.
  grid->fGetCell(0, 0)->fSetBlocked(true);
  grid->fDraw();
  const auto drawn = fDrawnTextures();
  const uint32_t yes = fName(layout->yesTemplate);
  const uint32_t no = fName(layout->noTemplate);
  const uint32_t lock = fName(layout->lockedTemplate);
  ASSERT_NE(yes, no);
  // The locked cell and the blocked closed one; the closed filled cell shows nothing.
  EXPECT_EQ(drawn, (std::vector<std::pair<uint32_t, int>>{{yes, 1}, {no, 1}, {lock, 2}}));

  grid->fStartEndWave(300, ZAN::ZS_CALLBACK(nullptr, "", nullptr));
  for (int frame = 0; frame < 60 && !grid->fGetCell(0, 0)->fIsEndStarted(); ++frame) fStep(1.0f / 60);
  ASSERT_TRUE(grid->fGetCell(0, 0)->fIsEndStarted());
  fDraws();
  grid->fDraw();
  const auto waved = fDrawnTextures();
  ASSERT_EQ(waved.size(), 4u);
  EXPECT_EQ(waved[2], std::make_pair(lock, 2));
  // Only the opened filled cell plays its end animation, drawn in both passes.
  EXPECT_EQ(waved[3].second, 2);
  EXPECT_NE(waved[3].first, yes);
}

TEST_F(GridDrawTest, LoadingAndReleasingGraphicsLeavesEveryReferenceAsItWas) {
  std::vector<int> before;
  for (const char* image : kImages) before.push_back(fReferences(image));
  for (int round = 0; round < 2; ++round) {
    grid->fLoadGraphics();
    EXPECT_GT(fReferences("levels end.png"), before[3]);
    EXPECT_GT(fReferences("data/share/main/GameProcess t_cross.png"), before[4]);
    grid->fReleaseGraphics();
    for (size_t i = 0; i < std::size(kImages); ++i) EXPECT_EQ(fReferences(kImages[i]), before[i]) << kImages[i];
  }
}

}  // namespace
}  // namespace game::test
