#include "engine/objects/auto_transform.h"

#include <gtest/gtest.h>

namespace ZAN {
namespace {

TEST(AutoTransform, FactorsOfTheReferenceSize) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string("<p auto_x=\"0.5\">10 20 0 0 0 0 0 0 0 1 1 1</p><q>1 2</q>"));
  ZS_TRANSFORM3_AUTO place(document.child("p"));
  EXPECT_FLOAT_EQ(place.position.x, 512);
  EXPECT_FLOAT_EQ(place.position.y, 20);  // no auto_y: as the text gave it

  // A new reference size moves nothing until the factors are set again.
  ZS_TRANSFORM3_AUTO::fSetReferenceSize(1920, 1080);
  EXPECT_FLOAT_EQ(place.position.x, 512);
  place.fSetAuto(0.5f, 0.25f);
  EXPECT_FLOAT_EQ(place.position.x, 960);
  EXPECT_FLOAT_EQ(place.position.y, 270);

  // A short text gives the default transform.
  ZS_TRANSFORM3_AUTO shortText(document.child("q"));
  EXPECT_EQ(shortText.position, ZS_VECTOR3(0, 0, 0));
  EXPECT_EQ(shortText.scale, ZS_VECTOR3(1, 1, 1));
  ZS_TRANSFORM3_AUTO::fSetReferenceSize(1024, 768);
}

}  // namespace
}  // namespace ZAN
