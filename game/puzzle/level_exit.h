#pragma once

#include <initializer_list>

#include "engine/SERVICE/closure.h"

namespace ZAN {
class G_WINDOW_MANAGER;
}

namespace game {

using ZT_ANSWER = ZAN::Closure<void(bool)>;

// Opens the first of the named questions that opens (a missing window, or
// one open already, gives way to the next); when it is a confirmation its
// answer goes to `answer`. Nothing opens when none does.
void fAskFirstOf(ZAN::G_WINDOW_MANAGER& windows, std::initializer_list<const char*> names, ZT_ANSWER answer);

// The last step of leaving a level from one of its windows, once
// "Fade_Transition" covers the screen: the level and its graphics go, the
// browser opens behind the fade (the level browser of the current pack, or
// the pack browser), and the fade closes again.
void fLeaveLevelBehindFade(bool toPacks);

}  // namespace game
