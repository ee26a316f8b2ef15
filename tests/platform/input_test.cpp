/*
 * Checks the keyboard, mouse and touch state of ZC_INPUT. Events change the state at once and fire
 * the global callback slots, and fUpdate then ages it once per pass. A key's byte is 1 when
 * pressed, counts from 2 while held, is 255 when released and 0 after the next fUpdate. The slots
 * and the published pointers are global, so the fixture fills the slots before each test and
 * empties them afterwards.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/SERVICE/callback.h"

namespace ZAN {
namespace {

constexpr int kShift = 16;
constexpr int kCapsLock = 20;

struct ZS_SLOT_LOG {
  std::vector<intptr_t> downs;
  std::vector<intptr_t> ups;
  int moves = 0;
};
// The callbacks are plain functions with no other place to write to, so the log is global and
// SetUp clears it.
ZS_SLOT_LOG gLog;

// The key code itself travels as the pointer value; it is cast back and must not be dereferenced.
int fLogDown(void* key) { gLog.downs.push_back(reinterpret_cast<intptr_t>(key)); return 0; }
int fLogUp(void* key) { gLog.ups.push_back(reinterpret_cast<intptr_t>(key)); return 0; }
int fLogMove(void*) { ++gLog.moves; return 0; }

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gLog = {};
    zcON_KEY_DOWN = fCreateCallback(&fLogDown, nullptr, nullptr);
    zcON_KEY_UP = fCreateCallback(&fLogUp, nullptr, nullptr);
    zcON_MOUSE_MOVE = fCreateCallback(&fLogMove, nullptr, nullptr);
  }
  void TearDown() override {
    // The fixture owns the callbacks it created. Each slot is set to null after the delete, so
    // nothing later fires through a freed callback.
    for (ZS_CALLBACK** slot : {&zcON_KEY_DOWN, &zcON_KEY_UP, &zcON_MOUSE_MOVE}) {
      delete *slot;
      *slot = nullptr;
    }
  }

  ZC_INPUT input;
};

TEST_F(InputTest, PublishesItselfAndItsMousePosition) {
  EXPECT_EQ(zcINPUT, &input);
  EXPECT_EQ(zcMOUSE_POSITION, &input.mousePosition);
  {
    ZC_INPUT other;
    EXPECT_EQ(zcINPUT, &other);
  }
  // Destroying the newer input clears the globals instead of handing them back, so input still
  // exists here but is no longer published.
  EXPECT_EQ(zcINPUT, nullptr);
  EXPECT_EQ(zcMOUSE_POSITION, nullptr) << "no pointer into a destroyed input state";
}

TEST_F(InputTest, KeyStateGoesDownIsHeldWithWrapAndGoesUp) {
  input.fOnKeyDown('A');
  EXPECT_TRUE(input.fIsKeyPressed('A'));
  std::vector<int> seen;
  // seen[i] is the state after i + 1 updates: the press at 1 becomes 2 in seen[0], and 122 updates
  // later 124. The wrap goes to 2 and not to 1, so a key held for long does not read as pressed
  // anew.
  for (int aging = 0; aging < 126; ++aging) {
    input.fUpdate();
    seen.push_back(input.fGetKeyState('A'));
  }
  EXPECT_EQ(seen[0], 2);
  EXPECT_EQ(seen[122], 124);
  EXPECT_EQ(seen[123], 125);
  EXPECT_EQ(seen[124], 2) << "a held count wraps from 125 back to 2";
  EXPECT_EQ(seen[125], 3);

  input.fOnKeyUp('A');
  EXPECT_TRUE(input.fIsKeyReleased('A'));
  input.fUpdate();
  EXPECT_EQ(input.fGetKeyState('A'), 0);
  input.fUpdate();
  EXPECT_EQ(input.fGetKeyState('A'), 0);
}

TEST_F(InputTest, PressOnEachStateFollowsTheRepeatRules) {
  struct Case {
    uint8_t before;
    uint8_t after;
  } cases[] = {{0, 1}, {255, 1}, {1, 2}, {2, 3}, {120, 121}, {121, 2}, {125, 2}};
  // A press on 0 or 255 starts again at 1. On a held key it counts as a repeat and steps the state
  // by one, up to 121; from there it falls back to 2, earlier than the wrap at 125 in fUpdate.
  for (const Case& c : cases) {
    input.keyStates['K'] = c.before;
    input.fOnKeyDown('K');
    EXPECT_EQ(input.keyStates['K'], c.after) << "from " << int(c.before);
  }
}

TEST_F(InputTest, PressAndReleaseWithinOnePump) {
  input.fOnKeyDown('Q');
  input.fOnKeyUp('Q');
  EXPECT_EQ(input.fGetKeyState('Q'), 255) << "the press is seen only through the slot";
  input.fUpdate();
  input.fOnKeyDown('Q');
  input.fUpdate();
  // In this order the press overwrites the release, so polling sees 1 and the 255 is lost.
  input.fOnKeyUp('Q');
  input.fOnKeyDown('Q');
  EXPECT_EQ(input.fGetKeyState('Q'), 1);
}

TEST_F(InputTest, ShiftAlsoSetsTheCapsLockByteWhichAgingLeavesAlone) {
  input.fOnKeyDown(kShift);
  EXPECT_EQ(input.keyStates[kShift], 1);
  EXPECT_EQ(input.keyStates[kCapsLock], 1);
  // Two updates take Shift from 1 to 3 but leave the Caps Lock byte at 1. After a release, fUpdate
  // clears both from 255 to 0.
  input.fUpdate();
  input.fUpdate();
  EXPECT_EQ(input.keyStates[kShift], 3);
  EXPECT_EQ(input.keyStates[kCapsLock], 1);
  // Any other key would step from 3 to 4 here.
  input.fOnKeyDown(kShift);
  EXPECT_EQ(input.keyStates[kShift], 1) << "a repeated Shift press reads as pressed again";
  input.fOnKeyUp(kShift);
  EXPECT_EQ(input.keyStates[kShift], 255);
  EXPECT_EQ(input.keyStates[kCapsLock], 255);
  input.fUpdate();
  EXPECT_EQ(input.keyStates[kShift], 0);
  EXPECT_EQ(input.keyStates[kCapsLock], 0);
}

// Each step is one pass: the keys given are pressed (or released, "-") in
// order and the first typed character is then read.
TEST_F(InputTest, TypedCharacters) {
  struct Step {
    std::vector<int> presses;  // negative: release of that key
    wchar_t typed;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"plain letter", {{{'A'}, L'a'}}},
      {"capital while Shift is held", {{{kShift, 'A'}, L'A'}, {{'B'}, L'B'}}},
      {"small again once the Shift release has aged", {{{kShift}, 0}, {{-kShift}, 0}, {{'A'}, L'a'}}},
      {"Caps Lock held types capitals", {{{kCapsLock, 'A'}, L'A'}}},
      {"small after the Caps Lock release aged", {{{kCapsLock}, 0}, {{-kCapsLock}, 0}, {{'A'}, L'a'}}},
      {"Shift with a digit types the digit", {{{kShift, '7'}, L'7'}}},
      {"space and keypad", {{{' '}, L' '}, {{103}, L'7'}, {{107}, L'+'}}},
      {"a control key keeps the earlier character", {{{'A', 8}, L'a'}, {{13, 27, 37, 46}, 0}}},
      {"mouse buttons type nothing", {{{1, 2, 4}, 0}}},
  };
  for (const Case& c : cases) {
    // A new input for each case, so that a Shift or Caps Lock still held in one case does not
    // change the letters of the next.
    ZC_INPUT fresh;
    for (const Step& step : c.steps) {
      // Aging comes first: it clears the characters of the step before and takes its releases from
      // 255 to 0. That is why a small letter is expected only in the step after the Shift release.
      fresh.fUpdate();
      for (int key : step.presses) key < 0 ? fresh.fOnKeyUp(-key) : fresh.fOnKeyDown(key);
      EXPECT_EQ(fresh.typedChars[0], step.typed) << c.name;
    }
  }
}

TEST_F(InputTest, LastKeyAndSlots) {
  input.fOnKeyDown(13);
  input.fOnKeyDown(2);
  input.fOnKeyUp(13);
  EXPECT_EQ(input.lastKey, 2) << "mouse buttons are keys; a release leaves lastKey";
  EXPECT_EQ(gLog.downs, (std::vector<intptr_t>{13, 2}));
  EXPECT_EQ(gLog.ups, (std::vector<intptr_t>{13}));
  input.fOnKeyDown('A');
  // lastKey and the typed characters last for one pass, so they must be read before the next
  // fUpdate.
  input.fUpdate();
  EXPECT_EQ(input.lastKey, 0);
  EXPECT_EQ(input.typedChars[0], 0);
}

TEST_F(InputTest, KeyCodesOutsideTheTableAreIgnored) {
  // -1 and 256 lie just past the two ends of the table. Such a code must be dropped before it is
  // used as an index, and it must not reach lastKey or the slots either.
  for (int key : {-1, 256, 1000, -70000}) {
    input.fOnKeyDown(key);
    input.fOnKeyUp(key);
    EXPECT_EQ(input.fGetKeyState(key), 0);
    EXPECT_FALSE(input.fIsKeyPressed(key));
    EXPECT_FALSE(input.fIsKeyReleased(key));
  }
  EXPECT_EQ(input.lastKey, 0);
  EXPECT_TRUE(gLog.downs.empty());
  EXPECT_TRUE(gLog.ups.empty());
  for (uint8_t state : input.keyStates) EXPECT_EQ(state, 0);
}

TEST_F(InputTest, ControlKeys) {
  const std::vector<int> control{8, 13, 16, 17, 27, 35, 36, 37, 38, 39, 40, 45, 46};
  // The loop runs one code past each end, so the check also covers codes that are no keys. Caps
  // Lock, 20, is not a control key although Shift, 16, is.
  for (int key = -1; key <= 256; ++key) {
    const bool expected = std::find(control.begin(), control.end(), key) != control.end();
    EXPECT_EQ(ZC_INPUT::fIsControlKey(key), expected) << key;
  }
}

TEST_F(InputTest, MouseMoveKeepsThePreviousPositionAndFires) {
  input.fOnMouseMove(10, 20);
  // Positions are not clamped: a point left of the window keeps its negative x.
  input.fOnMouseMove(-5, 700);
  EXPECT_EQ(input.mousePosition, ZS_POINT(-5, 700));
  EXPECT_EQ(input.previousMousePosition, ZS_POINT(10, 20));
  EXPECT_EQ(*zcMOUSE_POSITION, ZS_POINT(-5, 700));
  EXPECT_EQ(gLog.moves, 2);
}

TEST_F(InputTest, TouchIsTheMouseAtIndexZeroOnly) {
  input.fOnMouseMove(3, 4);
  float x = 9.0f, y = 9.0f;
  // A call for another index returns -1 and leaves x at the 9 it had.
  EXPECT_EQ(input.fGetTouchPosition(&x, &y, 1), -1);
  EXPECT_EQ(x, 9.0f);
  EXPECT_EQ(input.fGetTouchPosition(&x, &y, 0), 1);
  EXPECT_EQ(x, 3.0f);
  EXPECT_EQ(y, 4.0f);
  // The slots run from 0 to 9 and an index outside gives null. The ASSERT ends the test before a
  // null slot would be dereferenced.
  ASSERT_NE(input.fGetTouchSlot(9), nullptr);
  EXPECT_EQ(input.fGetTouchSlot(9)->id, -1);
  EXPECT_EQ(input.fGetTouchSlot(9)->secondId, -1);
  EXPECT_EQ(input.fGetTouchSlot(10), nullptr);
  EXPECT_EQ(input.fGetTouchSlot(-1), nullptr);
}

}  // namespace
}  // namespace ZAN
