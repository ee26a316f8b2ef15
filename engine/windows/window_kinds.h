#pragma once

namespace ZAN {

// How a window comes and goes: the open and close kinds of a window file.
enum ZS_SHOW_KIND {
  SH_MOMENTAL = 0,    // jumps into place when the delay ends
  SH_FADE = 1,        // stays in place; only the background colour changes
  SH_MOVE_UP = 2,
  SH_MOVE_DOWN = 3,
  SH_MOVE_LEFT = 4,
  SH_MOVE_RIGHT = 5,
  SH_STRAIGHT = 6,    // any other name: a straight move from where the window is
};

// Where a window rests while open.
enum ZS_POSITION_KIND {
  POS_MIDDLE_SCREEN = 0,  // the centre of the logical screen
  POS_IN_PIX = 1,         // "_position" in logical pixels
  POS_RELATIVE = 2,       // any other name: "_position" as fractions of the screen
};

// The kind of a name, compared exactly (case included); a null name is an
// unknown one.
int fParseShowKind(const char* name);
int fParsePositionKind(const char* name);

}  // namespace ZAN
