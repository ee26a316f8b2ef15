#pragma once

namespace ZAN {

class ZC_SOUND_MANAGER;
class ZC_WINDOW;

inline constexpr const char* zcNO_SOUND_CAPTION = "Warning";
inline constexpr const char* zcNO_SOUND_TEXT =
    "No sound device has been detected. The game will continue without audio.";

// Opens the manager's device. When none opens, the player is told in a box
// owned by the window (by nothing when the window is null) and the game goes
// on without sound. Returns the result of fOpen.
int fOpenSoundOrWarn(ZC_SOUND_MANAGER& manager, ZC_WINDOW* window);

}  // namespace ZAN
