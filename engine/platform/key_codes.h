#pragma once

namespace ZAN {

// Virtual-key codes of the keys the widgets handle themselves, as the input
// state reports them.
inline constexpr int KEY_BACKSPACE = 8;
inline constexpr int KEY_TAB = 9;
inline constexpr int KEY_LEFT = 37;
inline constexpr int KEY_UP = 38;
inline constexpr int KEY_RIGHT = 39;
inline constexpr int KEY_DOWN = 40;
inline constexpr int KEY_DELETE = 46;

}  // namespace ZAN
