#pragma once

#include <string>

#include "engine/windows/window_editbox.h"

namespace game {

// Code points a typed profile name may hold, whichever window asks for it.
constexpr int MOST_NAME_CHARACTERS = 15;

// The edit box's validator: true when no profile has exactly that name.
bool fIsPlayerNameFree(void* data, const std::wstring& name);
// Opens "Players_EditBox" for a new profile's name of at most
// MOST_NAME_CHARACTERS, validated by fIsPlayerNameFree, with the result
// going to the function with the data; nothing without such an edit box.
void fAskNewPlayerName(void* data, ZAN::ZT_EDIT_RESULT onResult);
// The first half of every answer to that question: with data set and ok,
// the profile of that name made, selected and saved. True when it was made.
bool fMakeAnsweredPlayer(const void* data, bool ok, const std::wstring& name);

}  // namespace game
