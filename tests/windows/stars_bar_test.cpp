/*
 * Tests the bar of stars in two stages: reading its settings from an XML element and drawing a row
 * from them. The reader reports success by its result but keeps whatever it read before a failure,
 * so a partly filled record is possible. A bar is made from an element or from a record, gets its
 * stars when a texture is loaded, and is then judged by the quads it draws.
 */
#include "engine/windows/stars_bar.h"

#include <gtest/gtest.h>

#include "support/drawables_fixture.h"

namespace ZAN::test {
namespace {

// The numbers differ from one another, so a value stored in the wrong field would show.
constexpr const char* SETTINGS =
    R"(<stars time="1.5" amplitude="2" frequency="3" decay="4" start_size="5" end_size="6" draw_empty="yes" stars_max="3">)"
    R"(<TRANSFORM>100 50 0 0 0 0 0 0 0 1 1 1</TRANSFORM></stars>)";

TEST(StarsBarSettings, ReadInOrderUntilTheFirstMissing) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(SETTINGS));
  ZS_STARS_BAR_SETTINGS settings;
  EXPECT_TRUE(fReadStarsBarSettings(document.first_child(), settings));
  EXPECT_EQ(settings.endSize, 6.0f);
  EXPECT_TRUE(settings.drawEmpty);
  EXPECT_EQ(settings.starsMax, 3);
  EXPECT_EQ(settings.transform.position.x, 100.0f);

  document.first_child().remove_attribute("decay");
  // Reading stops at the missing decay: frequency, which comes before it, is set, while the start
  // size, which comes after it, keeps its default of 0.
  ZS_STARS_BAR_SETTINGS partial;
  EXPECT_FALSE(fReadStarsBarSettings(document.first_child(), partial));
  EXPECT_EQ(partial.frequency, 3.0f) << "read before the missing one";
  EXPECT_EQ(partial.startSize, 0.0f);
  document.first_child().remove_child("TRANSFORM");
  // The attribute goes back in at the end of the element, as its place there does not matter. Now
  // only the transform is missing, and it is read last: the result is false although the star
  // count has arrived.
  document.first_child().append_attribute("decay") = "4";
  EXPECT_FALSE(fReadStarsBarSettings(document.first_child(), partial));
  EXPECT_EQ(partial.starsMax, 3);
}

class StarsBar : public ZC_DRAWABLES_TEST {};

TEST_F(StarsBar, DrawsOneFilledStarPerStarSideBySide) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(SETTINGS));
  gStarsBar bar(document.first_child());
  // The texture holds two star pictures side by side, so a star is half of it wide: 64 / 2 = 32.
  ZS_TEXTURE* texture = renderer->fCreateTexture(64, 32);
  bar.fLoadResources(texture);
  bar.fLoadResources(texture);
  EXPECT_EQ(bar.fGetStarCount(), 3u) << "a second load makes the row anew";
  // This position replaces the 100, 50 from the element's transform.
  bar.fSetPosition(200, 80);
  bar.fUpdate();
  bar.fDraw();
  const std::vector<ZS_VERTEX> vertices = fDrawnQuads();
  ASSERT_EQ(vertices.size(), 12u);
  for (size_t star = 0; star < 3; ++star) {
    // Four vertices a star: the first is the top left corner and the third the opposite one, so
    // their difference gives the star's width.
    EXPECT_FLOAT_EQ(vertices[star * 4].x, 200.0f + 32.0f * static_cast<float>(star)) << star;
    EXPECT_FLOAT_EQ(vertices[star * 4].y, 80.0f) << star;
    EXPECT_FLOAT_EQ(vertices[star * 4].u, 0.0f);
    EXPECT_FLOAT_EQ(vertices[star * 4 + 2].u, 0.5f) << "the filled half";
    EXPECT_FLOAT_EQ(vertices[star * 4 + 2].x - vertices[star * 4].x, 32.0f);
  }
}

// The bar draws what the record held when it was made, whatever becomes
// of the record afterwards.
TEST_F(StarsBar, DrawsTheRecordItWasMadeFrom) {
  ZS_STARS_BAR_SETTINGS settings;
  settings.starsMax = 2;
  settings.transform.fSetPosition(40, 20, 0);
  gStarsBar bar(settings);
  // Changing the record after the bar was made shows that the bar keeps a copy; a reference would
  // give five stars at 0, 0.
  settings.starsMax = 5;
  settings.transform.fSetPosition(0, 0, 0);
  bar.fLoadResources(*renderer->fCreateTexture(10, 10));
  bar.fDraw();
  const std::vector<ZS_VERTEX> vertices = fDrawnQuads();
  // Two stars of four vertices each, as the record said at the time of construction.
  ASSERT_EQ(vertices.size(), 8u);
  EXPECT_FLOAT_EQ(vertices[0].x, 40.0f);
  EXPECT_FLOAT_EQ(vertices[0].y, 20.0f);
  // The texture is 10 wide, so a star is 5 wide and the second stands at 40 + 5.
  EXPECT_FLOAT_EQ(vertices[4].x, 45.0f) << "half the texture further";
}

// However many stars an element or a record asks for, the row stays within
// the stated maximum: an element above it is refused, a record is bounded.
TEST_F(StarsBar, RowStaysWithinTheMaximum) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(SETTINGS));
  document.first_child().attribute("stars_max") = STARS_BAR_MAX + 1;
  ZS_STARS_BAR_SETTINGS read;
  EXPECT_FALSE(fReadStarsBarSettings(document.first_child(), read));
  // A refused count is not stored, so the record keeps its default of 0.
  EXPECT_EQ(read.starsMax, 0);
  document.first_child().attribute("stars_max") = -1;
  EXPECT_FALSE(fReadStarsBarSettings(document.first_child(), read));
  // The maximum itself is still accepted.
  document.first_child().attribute("stars_max") = STARS_BAR_MAX;
  EXPECT_TRUE(fReadStarsBarSettings(document.first_child(), read));

  ZS_TEXTURE* texture = renderer->fCreateTexture(10, 10);
  ZS_STARS_BAR_SETTINGS settings;
  // A record filled in code does not pass through the reader, so the bar has to bound the count
  // itself.
  settings.starsMax = 1000;
  gStarsBar bar(settings);
  bar.fLoadResources(texture);
  EXPECT_EQ(bar.fGetStarCount(), static_cast<size_t>(STARS_BAR_MAX));
  // A negative count must end as an empty row; converted to an unsigned size it would become
  // enormous.
  settings.starsMax = -3;
  gStarsBar none(settings);
  none.fLoadResources(texture);
  EXPECT_EQ(none.fGetStarCount(), 0u);
}

}  // namespace
}  // namespace ZAN::test
