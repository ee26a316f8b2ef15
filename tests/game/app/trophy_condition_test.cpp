/*
 * Checks how a trophy condition is read from an XML element and how it turns an event into a
 * degree of fulfilment, a float that opens the trophy from 1 upwards. Conditions are built from
 * type, operator and value texts and evaluated on events with one slot filled, the condition's
 * type deciding which slot is read. Further tests cover the optional name, the fallbacks for
 * unknown texts and the attributes that must be present.
 */
#include "game/app/trophy_condition.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "tests/game/app/trophy_events.h"

namespace game {
namespace {

using namespace game::test;

// The document is local and gone on return, so a condition must not depend on it afterwards. A
// null name leaves the attribute out, while an empty one is written, and the tests expect both to
// count as no name.
gTrophyCondition fCondition(const char* type, const char* op, const char* value, const char* name = nullptr) {
  pugi::xml_document document;
  pugi::xml_node element = document.append_child("condition");
  if (name) element.append_attribute("name") = name;
  element.append_attribute("value_type") = type;
  element.append_attribute("value") = value;
  element.append_attribute("operator") = op;
  gTrophyCondition condition;
  // This is EXPECT because gtest's fatal ASSERT returns without a value and does not compile in a
  // function that returns one.
  EXPECT_TRUE(condition.fRead(element));
  return condition;
}

TEST(TrophyCondition, EvaluatesEachOperatorOnEachType) {
  // NaN compares false under every operator but !=, which is why > expects 0 and != expects 1.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* type;
    const char* op;
    const char* value;
    gTrophyEvent event;
    float expected;  // >= 1 opens the trophy
  };
  // Integer types drop the remainder before the result becomes a float: 4 against 5 gives 0, 12
  // against 5 gives 2 and -9 against 4 gives -2, whereas the float type keeps 0.75. On numbers, ==
  // is thus also met by 12 against 5.
  const Case cases[] = {
      // Degrees of fulfilment: "==" and ">=" divide on numbers.
      {"uint", "==", "5", fEvent(kUint, 4u), 0.0f},
      {"uint", "==", "5", fEvent(kUint, 5u), 1.0f},
      {"uint", "==", "5", fEvent(kUint, 12u), 2.0f},
      {"float", ">=", "1.0", fEvent(kFloat, 1.0f), 1.0f},
      {"float", ">=", "1.0", fEvent(kFloat, 0.75f), 0.75f},
      {"int", ">=", "4", fEvent(kInt, -9), -2.0f},
      {"int", "==", "-1", fEvent(kInt, -1), 1.0f},
      // The other four compare, signed or unsigned by the type.
      {"int", "<", "10", fEvent(kInt, 9), 1.0f},
      {"int", "<", "10", fEvent(kInt, 10), 0.0f},
      {"int", ">", "-3", fEvent(kInt, -2), 1.0f},
      {"int", "<=", "-3", fEvent(kInt, -3), 1.0f},
      {"float", "!=", "0.5", fEvent(kFloat, 0.5f), 0.0f},
      {"float", ">", "0.5", fEvent(kFloat, nan), 0.0f},
      {"float", "!=", "0.5", fEvent(kFloat, nan), 1.0f},
      {"uint", ">", "4000000000", fEvent(kUint, 4294967295u), 1.0f},
      {"uint", "<", "4000000000", fEvent(kUint, 5u), 1.0f},
      {"uint", "<=", "3", fEvent(kUint, 4u), 0.0f},
      // Bool values compare as 0 and 1; "==" and ">=" test equality.
      {"bool", "==", "true", fEvent(kBool, true), 1.0f},
      {"bool", "==", "true", fEvent(kBool, false), 0.0f},
      {"bool", ">=", "false", fEvent(kBool, true), 0.0f},
      {"bool", ">=", "false", fEvent(kBool, false), 1.0f},
      {"bool", ">", "false", fEvent(kBool, true), 1.0f},
      {"bool", "<", "yes", fEvent(kBool, false), 1.0f},
      {"bool", "!=", "1", fEvent(kBool, true), 0.0f},
      // A zero condition divides nothing: integers are reached by any value
      // not below zero, floats as IEEE division would have it.
      {"int", ">=", "0", fEvent(kInt, -1), 0.0f},
      {"int", ">=", "0", fEvent(kInt, 0), 1.0f},
      {"int", "==", "0", fEvent(kInt, 7), 1.0f},
      {"uint", "==", "0", fEvent(kUint, 0u), 1.0f},
      {"uint", ">=", "0", fEvent(kUint, 4294967295u), 1.0f},
      {"float", ">=", "0", fEvent(kFloat, -1.0f), 0.0f},
      {"float", ">=", "0", fEvent(kFloat, 0.0f), 0.0f},
      {"float", ">=", "0", fEvent(kFloat, 0.25f), 1.0f},
      {"float", "==", "0", fEvent(kFloat, nan), 0.0f},
      {"float", ">=", "-0", fEvent(kFloat, -0.25f), 1.0f},
      {"float", ">=", "-0", fEvent(kFloat, 0.25f), 0.0f},
      {"float", ">=", "2", fEvent(kFloat, inf), inf},
      // Integer division that overflows in 32 bits, and large unsigned values.
      {"int", ">=", "-1", fEvent(kInt, INT_MIN), 2147483648.0f},
      {"int", "==", "-2147483648", fEvent(kInt, INT_MIN), 1.0f},
      {"uint", ">=", "4000000000", fEvent(kUint, 4294967295u), 1.0f},
      {"uint", ">=", "4000000000", fEvent(kUint, 3999999999u), 0.0f},
      {"uint", ">=", "1", fEvent(kUint, 4294967295u), 4294967295.0f},
  };
  // Against a float zero the sign of the quotient decides: 0.25 by 0 gives 1, 0.25 by -0 gives 0,
  // and 0 by 0, a NaN, gives 0. INT_MIN by -1 is 2147483648, one more than a 32-bit int can hold,
  // so that division needs a wider type.
  for (const Case& c : cases) {
    const gTrophyCondition condition = fCondition(c.type, c.op, c.value);
    // Exact comparison works because both sides round alike: 4294967295 has no float of its own
    // and becomes 4294967296 on either side. Infinity equals itself.
    EXPECT_EQ(condition.fEvaluate(c.event), c.expected) << c.type << " " << c.op << " " << c.value;
  }
}

TEST(TrophyCondition, AppliesOnlyToAnEventOfItsName) {
  // False differs from true, so the comparison itself holds, and the 0 expected next can come only
  // from the name.
  const gTrophyCondition named = fCondition("bool", "!=", "true", "x");
  EXPECT_EQ(named.fEvaluate(fEvent(kBool, false)), 0.0f) << "the game's events carry no name";
  gTrophyEvent event = fEvent(kBool, false);
  event.name = "x";
  EXPECT_EQ(named.fEvaluate(event), 1.0f);
  EXPECT_EQ(fCondition("bool", "!=", "true", "").fEvaluate(fEvent(kBool, false)), 1.0f) << "an empty name is no name";
}

TEST(TrophyCondition, ReadsTypeAndOperatorWithFallbacks) {
  struct Case {
    const char* type;
    const char* op;
    int valueType;
    int code;
  };
  // The last two rows hold the fallbacks. Types match with case, so Float is read as bool, and an
  // unknown operator such as => is read as >=.
  const Case cases[] = {
      {"bool", ">", TV_BOOL, TO_GREATER},
      {"float", "<", TV_FLOAT, TO_LESS},
      {"int", "==", TV_INT, TO_EQUAL},
      {"uint", "!=", TV_UINT, TO_NOT_EQUAL},
      {"uint", ">=", TV_UINT, TO_GREATER_EQUAL},
      {"int", "<=", TV_INT, TO_LESS_EQUAL},
      {"Float", "=>", TV_BOOL, TO_GREATER_EQUAL},
      {"", "", TV_BOOL, TO_GREATER_EQUAL},
  };
  for (const Case& c : cases) {
    const gTrophyCondition condition = fCondition(c.type, c.op, "3");
    EXPECT_EQ(condition.value_type, c.valueType) << c.type;
    EXPECT_EQ(condition.op, c.code) << c.op;
  }
  const gTrophyCondition unknownType = fCondition("number", "==", "true");
  EXPECT_TRUE(unknownType.bool_value) << "an unknown type reads its value as a boolean";
  EXPECT_EQ(unknownType.uint_value, 0u);

  // Each round leaves out one attribute. The 1 given to the others is neither a known type nor a
  // known operator, but the fallbacks accept that, so the refusal is due to the missing attribute
  // alone.
  for (const char* missing : {"value_type", "value", "operator"}) {
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("condition");
    for (const char* attribute : {"value_type", "value", "operator"}) {
      if (std::string(attribute) != missing) element.append_attribute(attribute) = "1";
    }
    gTrophyCondition condition;
    EXPECT_FALSE(condition.fRead(element)) << "without " << missing;
  }
}

}  // namespace
}  // namespace game
