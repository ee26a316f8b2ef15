#include "game/app/trophy_condition.h"

#include <cmath>
#include <cstring>

namespace game {
namespace {

int fValueTypeCode(const char* text) {
  if (std::strcmp(text, "float") == 0) return TV_FLOAT;
  if (std::strcmp(text, "int") == 0) return TV_INT;
  if (std::strcmp(text, "uint") == 0) return TV_UINT;
  return TV_BOOL;
}

int fOperatorCode(const char* text) {
  static const char* const kTexts[] = {">", "<", "==", "!=", ">=", "<="};
  for (int code = TO_GREATER; code <= TO_LESS_EQUAL; ++code) {
    if (std::strcmp(text, kTexts[code]) == 0) return code;
  }
  return TO_GREATER_EQUAL;
}

// The comparisons that answer 1 or 0; "==" and ">=" are the caller's.
template <class T>
float fCompare(int op, T e, T c) {
  switch (op) {
    case TO_GREATER:
      return e > c ? 1.0f : 0.0f;
    case TO_LESS:
      return e < c ? 1.0f : 0.0f;
    case TO_NOT_EQUAL:
      return e != c ? 1.0f : 0.0f;
    case TO_LESS_EQUAL:
      return e <= c ? 1.0f : 0.0f;
  }
  return 0.0f;
}

// e / c as far as reaching 1 goes, without dividing by zero: over a zero
// divisor IEEE gives an infinity of the operands' joint sign (reached when
// positive) and NaN for 0 or NaN (never reached).
float fFloatRatio(float e, float c) {
  if (c != 0.0f) return e / c;
  if (e == 0.0f || std::isnan(e)) return 0.0f;
  return (e > 0.0f) != std::signbit(c) ? 1.0f : 0.0f;
}

// Integer ratios in 64 bits, so INT_MIN / -1 cannot overflow. A zero
// condition is reached by every value that is not below it.
float fIntRatio(int64_t e, int64_t c) {
  if (c == 0) return e >= 0 ? 1.0f : 0.0f;
  return static_cast<float>(e / c);
}

}  // namespace

bool gTrophyCondition::fRead(pugi::xml_node element) {
  const pugi::xml_attribute type = element.attribute("value_type");
  const pugi::xml_attribute value = element.attribute("value");
  const pugi::xml_attribute comparison = element.attribute("operator");
  if (!type || !value || !comparison) return false;
  name = element.attribute("name").value();
  value_type = fValueTypeCode(type.value());
  op = fOperatorCode(comparison.value());
  switch (value_type) {
    case TV_FLOAT:
      float_value = value.as_float();
      break;
    case TV_INT:
      int_value = value.as_int();
      break;
    case TV_UINT:
      uint_value = value.as_uint();
      break;
    default:
      bool_value = value.as_bool();
      break;
  }
  return true;
}

float gTrophyCondition::fEvaluate(const gTrophyEvent& event) const {
  if (name != event.name || op < TO_GREATER || op > TO_LESS_EQUAL) return 0.0f;
  const bool ratio = op == TO_EQUAL || op == TO_GREATER_EQUAL;
  switch (value_type) {
    case TV_FLOAT:
      return ratio ? fFloatRatio(event.float_value, float_value) : fCompare(op, event.float_value, float_value);
    case TV_INT:
      return ratio ? fIntRatio(event.int_value, int_value) : fCompare(op, event.int_value, int_value);
    case TV_UINT:
      return ratio ? fIntRatio(event.uint_value, uint_value) : fCompare(op, event.uint_value, uint_value);
    default: {
      const int e = event.bool_value ? 1 : 0;
      const int c = bool_value ? 1 : 0;
      return ratio ? (e == c ? 1.0f : 0.0f) : fCompare(op, e, c);
    }
  }
}

}  // namespace game
