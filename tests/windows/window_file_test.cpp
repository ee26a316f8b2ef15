#include <gtest/gtest.h>

#include "engine/objects/sprite.h"
#include "windows/window_fixture.h"

// What a window takes from its window file: the root attributes with their
// defaults and the order they are read in, the background and the sounds.
namespace ZAN::test {
namespace {

struct ZS_FILE_CASE {
  const char* attributes;
  const char* name;
  int openKind, closeKind, positionKind;
  float showTime, hideTime, showDelay, hideDelay;
  bool modal;
  uint32_t layer;
  float baseX, baseY;  // the base position in logical pixels
  float factorX, factorY;
};

const ZS_FILE_CASE kFileCases[] = {
    // Defaults: centred, sliding down in half a second.
    {"", "gWidnow", SH_MOVE_DOWN, SH_MOVE_DOWN, POS_MIDDLE_SCREEN, 0.5f, 0.5f, 0, 0, false, 0, 512, 384, 0.5f, 0.5f},
    {"_name='Title' _typeOpen='SH_FADE' _typeClose='SH_MOVE_LEFT'", "Title", SH_FADE, SH_MOVE_LEFT,
     POS_MIDDLE_SCREEN, 0.5f, 0.5f, 0, 0, false, 0, 512, 384, 0.5f, 0.5f},
    // Kind names are exact: other texts are the straight move and the
    // relative placement.
    {"_typeOpen='sh_fade' _typeClose='' _typePos='pos_in_pix'", "gWidnow", SH_STRAIGHT, SH_STRAIGHT, POS_RELATIVE,
     0.5f, 0.5f, 0, 0, false, 0, 0, 0, 0, 0},
    // The show time sets both times, a hide time after it only its own.
    {"_timeShow='1'", "gWidnow", SH_MOVE_DOWN, SH_MOVE_DOWN, POS_MIDDLE_SCREEN, 1, 1, 0, 0, false, 0, 512, 384, 0.5f,
     0.5f},
    {"_timeHide='0.25' _timeShow='1'", "gWidnow", SH_MOVE_DOWN, SH_MOVE_DOWN, POS_MIDDLE_SCREEN, 1, 0.25f, 0, 0, false,
     0, 512, 384, 0.5f, 0.5f},
    // Neither time is read for a momental kind.
    {"_typeOpen='SH_MOMENTAL' _timeShow='2'", "gWidnow", SH_MOMENTAL, SH_MOVE_DOWN, POS_MIDDLE_SCREEN, 0.5f, 0.5f, 0,
     0, false, 0, 512, 384, 0.5f, 0.5f},
    {"_typeClose='SH_MOMENTAL' _timeShow='1' _timeHide='0.25'", "gWidnow", SH_MOVE_DOWN, SH_MOMENTAL,
     POS_MIDDLE_SCREEN, 1, 1, 0, 0, false, 0, 512, 384, 0.5f, 0.5f},
    {"_delayShow='0.75' _delayHide='0.25' _modal='yes' layer='7'", "gWidnow", SH_MOVE_DOWN, SH_MOVE_DOWN,
     POS_MIDDLE_SCREEN, 0.5f, 0.5f, 0.75f, 0.25f, true, 7, 512, 384, 0.5f, 0.5f},
    {"_modal='no' layer='4294967295'", "gWidnow", SH_MOVE_DOWN, SH_MOVE_DOWN, POS_MIDDLE_SCREEN, 0.5f, 0.5f, 0, 0,
     false, 4294967295u, 512, 384, 0.5f, 0.5f},
    // Placement: pixels keep the factors at 0; fractions of the screen;
    // the centre ignores the position; one number is no position.
    {"_typePos='POS_IN_PIX' _position='100 200'", "gWidnow", SH_MOVE_DOWN, SH_MOVE_DOWN, POS_IN_PIX, 0.5f, 0.5f, 0, 0,
     false, 0, 100, 200, 0, 0},
    {"_typePos='RELATIVE' _position='0.25 0.75'", "gWidnow", SH_MOVE_DOWN, SH_MOVE_DOWN, POS_RELATIVE, 0.5f, 0.5f, 0,
     0, false, 0, 256, 576, 0.25f, 0.75f},
    {"_typePos='POS_MIDDLE_SCREEN' _position='0.1 0.1'", "gWidnow", SH_MOVE_DOWN, SH_MOVE_DOWN, POS_MIDDLE_SCREEN,
     0.5f, 0.5f, 0, 0, false, 0, 512, 384, 0.5f, 0.5f},
    {"_typePos='RELATIVE' _position='0.3'", "gWidnow", SH_MOVE_DOWN, SH_MOVE_DOWN, POS_RELATIVE, 0.5f, 0.5f, 0, 0,
     false, 0, 0, 0, 0, 0},
};

using WindowFile = ZC_WINDOW_TEST;

TEST_F(WindowFile, RootAttributesGiveNameKindsTimesModalLayerAndPlace) {
  for (const ZS_FILE_CASE& c : kFileCases) {
    SCOPED_TRACE(c.attributes);
    const auto document = fParseXml(std::string("<window ") + c.attributes + "/>");
    ZC_LOGGING_WINDOW window(document->document_element(), log);
    EXPECT_EQ(window.fGetName(), c.name);
    EXPECT_EQ(window.fGetOpenKind(), c.openKind);
    EXPECT_EQ(window.fGetCloseKind(), c.closeKind);
    EXPECT_EQ(window.fGetPositionKind(), c.positionKind);
    EXPECT_FLOAT_EQ(window.fGetShowTime(), c.showTime);
    EXPECT_FLOAT_EQ(window.fGetHideTime(), c.hideTime);
    EXPECT_FLOAT_EQ(window.fGetShowDelay(), c.showDelay);
    EXPECT_FLOAT_EQ(window.fGetHideDelay(), c.hideDelay);
    EXPECT_EQ(window.fIsModal(), c.modal);
    EXPECT_EQ(window.fGetLayer(), c.layer);
    const ZS_TRANSFORM3_AUTO& base = window.fGetBasePosition();
    EXPECT_FLOAT_EQ(base.position.x, c.baseX);
    EXPECT_FLOAT_EQ(base.position.y, c.baseY);
    EXPECT_FLOAT_EQ(base.auto_x, c.factorX);
    EXPECT_FLOAT_EQ(base.auto_y, c.factorY);
    // Made, not yet loaded, shown or active.
    EXPECT_FALSE(window.fIsLoaded() || window.fIsShown() || window.fIsActive());
  }
  EXPECT_TRUE(log.fTake().empty()) << "construction runs no hook";
}

TEST_F(WindowFile, SoundsFromTheFirstItemOnWithTheLaterOfTwoIdsWinning) {
  auto window = fMakeWindow("A", "",
                            "<sounds><note id='9' sound='skipped'/><item id='3' sound='first'/>"
                            "<item id='4' sound='four'/><item id='3' sound='second'/><other id='5' sound='five'/>"
                            "</sounds>");
  EXPECT_EQ(window->fGetSoundName(3), "second");
  EXPECT_EQ(window->fGetSoundName(4), "four");
  EXPECT_EQ(window->fGetSoundName(5), "five");
  EXPECT_EQ(window->fGetSoundName(9), "");
  EXPECT_EQ(window->fGetSoundName(6), "");
}

// Text and comments between the items are not items: they would stand for
// an item of id 0 without a sound.
TEST_F(WindowFile, SoundsSkipWhatIsNoElement) {
  auto window = fMakeWindow("A", "",
                            "<sounds><item id='0' sound='zero'/><!-- the rest -->\n  "
                            "<item id='1' sound='one'/>tail</sounds>");
  EXPECT_EQ(window->fGetSoundName(0), "zero");
  EXPECT_EQ(window->fGetSoundName(1), "one");
}

TEST_F(WindowFile, BackgroundIsCentredOnTheScreenAtItsSizeInTheStartColour) {
  auto window = fMakeWindow("A", "_typePos='POS_IN_PIX' _position='10 20'",
                            "<background START_COLOR='0 0 0 0' END_COLOR='255 0 0 0' SIZE='1024 768'>"
                            "missing.png</background>");
  const G_SPRITE* background = window->fGetBackground();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->fGetFile(), "missing.png");
  EXPECT_FLOAT_EQ(background->fGetWidth(), 1024);
  EXPECT_FLOAT_EQ(background->fGetHeight(), 768);
  EXPECT_EQ(background->fGetHotSpot(), HS_MID);
  EXPECT_EQ(background->fGetColor(), 0x00000000u);
  EXPECT_FLOAT_EQ(background->fGetTransform()->position.x, 512);
  EXPECT_FLOAT_EQ(background->fGetTransform()->position.y, 384);
  // A background without colours keeps opaque white; none at all is null.
  EXPECT_EQ(fMakeWindow("B", "", "<background>a.png</background>")->fGetBackground()->fGetColor(), 0xFFFFFFFFu);
  EXPECT_EQ(fMakeWindow("C")->fGetBackground(), nullptr);
}

}  // namespace
}  // namespace ZAN::test
