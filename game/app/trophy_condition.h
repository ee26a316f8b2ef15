#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>

namespace game {

// Which of a condition's values is compared.
enum : int { TV_BOOL = 0, TV_FLOAT = 1, TV_INT = 2, TV_UINT = 3 };
// How the event's value is compared with the condition's.
enum : int { TO_GREATER = 0, TO_LESS = 1, TO_EQUAL = 2, TO_NOT_EQUAL = 3, TO_GREATER_EQUAL = 4, TO_LESS_EQUAL = 5 };

// A value of the player's progress or statistics, handed to a trophy check.
// The caller fills the slot that the trophy's condition reads.
struct gTrophyEvent {
  std::string name;
  bool bool_value = false;
  float float_value = 0.0f;
  int32_t int_value = 0;
  uint32_t uint_value = 0;
};

// One comparison of a trophy. "==" and ">=" on numbers give the degree of
// fulfilment e / c, so a trophy opens once the event's value has reached the
// condition's; every other comparison gives 1 or 0.
struct gTrophyCondition {
  // False when the element lacks value_type, value or operator.
  bool fRead(pugi::xml_node element);
  float fEvaluate(const gTrophyEvent& event) const;

  std::string name;
  bool bool_value = false;
  float float_value = 0.0f;
  int32_t int_value = 0;
  uint32_t uint_value = 0;
  int value_type = TV_BOOL;
  int op = TO_GREATER_EQUAL;
};

}  // namespace game
