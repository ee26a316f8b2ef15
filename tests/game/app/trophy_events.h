#pragma once

#include "game/app/trophy_condition.h"

namespace game::test {

// An event with one slot set, as the game fills them: fEvent(kUint, 5u).
template <class T>
gTrophyEvent fEvent(T gTrophyEvent::*slot, T value) {
  gTrophyEvent event;
  event.*slot = value;
  return event;
}

inline constexpr auto kBool = &gTrophyEvent::bool_value;
inline constexpr auto kFloat = &gTrophyEvent::float_value;
inline constexpr auto kInt = &gTrophyEvent::int_value;
inline constexpr auto kUint = &gTrophyEvent::uint_value;

}  // namespace game::test
