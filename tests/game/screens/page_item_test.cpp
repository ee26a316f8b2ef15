/*
 * Checks a page item through the messages it receives: size, state, button and drawing. Its images
 * have to be written and mounted before fItem, which loads the item's resources as it makes it.
 * Hit tests depend on the shared input, so the pointer is moved before a button message is sent.
 * Drawing is judged by the quads recorded since the last call of fDrawnQuads, which also empties
 * the record.
 */
#include "game/screens/page_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/result_codes.h"
#include "support/gui_fixture.h"

namespace game {
namespace {

class PageItem : public ZAN::test::ZC_GUI_TEST {
 protected:
  std::unique_ptr<GG_PAGE_ITEM> fItem(const std::string& attributes) {
    // Loading again replaces the whole document, and with it the node an earlier item was built
    // from, so a test works with one item at a time.
    document.load_string(("<item " + attributes + "/>").c_str());
    auto item = std::make_unique<GG_PAGE_ITEM>(document.first_child(), 7);
    item->fHandleMessage(ZAN::MSG_LOAD_RESOURCES, 0, 0, 0, nullptr);
    return item;
  }
  static int fSend(GG_PAGE_ITEM& item, int message, int value = 0, float a = 0, float b = 0) {
    // The value travels in the pointer argument, for states as well as for keys; a and b carry a
    // position.
    return item.fHandleMessage(message, a, b, 0, ZAN::fKeyArgument(value));
  }

  // Kept in the fixture so that the node given to the item outlives fItem.
  pugi::xml_document document;
};

TEST_F(PageItem, WithoutABackgroundItMeasuresNothingIsNeverHitAndKeepsStateZero) {
  fWriteImage("pic.png", 20, 20);
  fMount();
  auto item = fItem(R"(picture="pic.png")");
  EXPECT_EQ(item->id, 7u);
  EXPECT_EQ(fSend(*item, ZAN::MSG_GET_WIDTH), 0);
  EXPECT_EQ(fSend(*item, ZAN::MSG_GET_HEIGHT), 0);
  fSend(*item, ZAN::MSG_SET_STATE, 1);
  EXPECT_EQ(item->fGetState(), 0);
  input->fOnMouseMove(0, 0);
  EXPECT_EQ(fSend(*item, ZAN::MSG_BUTTON_UP, 1), -1);
  // Empties the record, so that the check below sees only what this item draws.
  fDrawnQuads();
  item->fSetText(L"text");
  fSend(*item, ZAN::MSG_DRAW);
  EXPECT_TRUE(fDrawnQuads().empty());
}

TEST_F(PageItem, AStripOfThreeFramesGivesTheSizeAndStatesOutsideZeroToTwoAreIgnored) {
  fWriteImage("strip.png", 200, 60);
  fMount();
  auto item = fItem(R"(background="strip.png")");
  // A third of the strip's width, rounded down: 200 / 3 gives 66.
  EXPECT_EQ(fSend(*item, ZAN::MSG_GET_WIDTH), 66);
  EXPECT_EQ(fSend(*item, ZAN::MSG_GET_HEIGHT), 60);
  const struct {
    int value;
    // The order matters: 3 and -1 come while the state is 2 and have to leave it there, and 1 and
    // 0 then show that valid values still work.
    int state;
  } cases[] = {{2, 2}, {3, 2}, {-1, 2}, {1, 1}, {0, 0}};
  for (const auto& c : cases) {
    fSend(*item, ZAN::MSG_SET_STATE, c.value);
    EXPECT_EQ(item->fGetState(), c.state) << c.value;
  }
  EXPECT_EQ(fSend(*item, 999), -1) << "a message it does not handle";
  EXPECT_EQ(fSend(*item, ZAN::MSG_REFRESH), -1);
}

TEST_F(PageItem, OnlyThePrimaryButtonClicksAndTheEdgeIsInside) {
  fWriteImage("strip.png", 300, 60);
  fMount();
  auto item = fItem(R"(background="strip.png")");
  // The position is the item's middle. A frame is 300 / 3 = 100 wide and 60 high, so the item
  // covers x 150 to 250 and y 70 to 130, edges included.
  fSend(*item, ZAN::MSG_SET_POSITION, 0, 200, 100);
  const struct {
    int x;
    int y;
    int key;
    int answer;
  } cases[] = {
      {250, 130, 1, ZAN::RC_STOP},  // the bottom right corner: 200 + 50, 100 + 30
      {150, 70, 1, ZAN::RC_STOP},   // the top left corner
      {251, 100, 1, -1},
      {200, 131, 1, -1},
      {200, 100, 2, -1},            // the secondary button
  };
  for (const auto& c : cases) {
    input->fOnMouseMove(c.x, c.y);
    EXPECT_EQ(fSend(*item, ZAN::MSG_BUTTON_UP, c.key), c.answer) << c.x << " " << c.y << " key " << c.key;
  }
  EXPECT_EQ(fSend(*item, ZAN::MSG_BUTTON_DOWN, 1), -1);
}

TEST_F(PageItem, StateZeroDrawsTheLockOverThePlainFrameAndNoPicture) {
  fWriteImage("strip.png", 300, 60);
  fWriteImage("pic.png", 20, 20);
  fMount();
  auto item = fItem(R"(background="strip.png" picture="pic.png" pic_shift_y="5")");
  EXPECT_EQ(item->fGetPicture()->fGetTransform()->position.x, 0);
  EXPECT_EQ(item->fGetPicture()->fGetTransform()->position.y, 5);
  const struct {
    int state;
    // State 0 draws frame 0 and then the lock, the third frame, from 2/3. State 1 draws frame 0
    // and the picture, state 2 the second frame, from 1/3, and the picture.
    std::vector<float> frames;  // left texture edge of each quad drawn
  } cases[] = {{0, {0.0f, 2.0f / 3}}, {1, {0.0f, 0.0f}}, {2, {1.0f / 3, 0.0f}}};
  fDrawnQuads();
  for (const auto& c : cases) {
    fSend(*item, ZAN::MSG_SET_STATE, c.state);
    fSend(*item, ZAN::MSG_DRAW);
    std::vector<float> frames;
    const std::vector<ZAN::ZS_VERTEX> quads = fDrawnQuads();
    // A quad is four vertices and its first one lies on the left edge, so every fourth u tells
    // which frame was used.
    for (size_t q = 0; q < quads.size(); q += 4) frames.push_back(quads[q].u);
    EXPECT_EQ(frames, c.frames) << c.state;
  }
}

}  // namespace
}  // namespace game
