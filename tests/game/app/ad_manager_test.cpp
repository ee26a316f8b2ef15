#include "game/app/ad_manager.h"

#include <gtest/gtest.h>

namespace ZAN {
namespace {

TEST(AdManager, LoadsPlacementsOfKnownProvidersAndLocationsOnce) {
  pugi::xml_document document;
  ASSERT_TRUE(
      document.load_string("<ads>"
                           "<ad name=\"apple_top\" provider=\"apple\" location=\"top\"/>"
                           "<ad name=\"flurry_top\" provider=\"flurry\" location=\"bottom\"/>"
                           "<ad name=\"palvoreth_fs\" provider=\"palvoreth\" location=\"fullscreen\"/>"
                           "<ad name=\"upper\" provider=\"Apple\" location=\"top\"/>"
                           "<ad name=\"nowhere\" provider=\"flurry\" location=\"side\"/>"
                           "<ad name=\"unplaced\" provider=\"flurry\"/>"
                           "<ad name=\"apple_top\" provider=\"flurry\" location=\"t\"/>"
                           "</ads>"));
  ZC_AD_MANAGER ads;
  EXPECT_FALSE(ads.fHasPlacement("apple_top")) << "nothing before loading";
  EXPECT_FALSE(ads.fHide("apple_top"));
  EXPECT_FALSE(ads.fLoad(pugi::xml_node()));
  ASSERT_TRUE(ads.fLoad(document.document_element()));
  EXPECT_FALSE(ads.fLoad(document.document_element())) << "once only";

  struct Case {
    const char* name;
    int provider;  // -1: dropped
    int location;
  };
  const Case cases[] = {
      {"apple_top", ZS_AD_PLACEMENT::PROVIDER_BANNER, ZS_AD_PLACEMENT::LOCATION_TOP},
      {"flurry_top", ZS_AD_PLACEMENT::PROVIDER_SPARE_BANNER, ZS_AD_PLACEMENT::LOCATION_BOTTOM},
      {"palvoreth_fs", ZS_AD_PLACEMENT::PROVIDER_FULL_SCREEN, ZS_AD_PLACEMENT::LOCATION_FULL_SCREEN},
      {"upper", -1, 0},
      {"nowhere", -1, 0},
      {"unplaced", -1, 0},
  };
  for (const Case& c : cases) {
    const ZS_AD_PLACEMENT* placement = ads.fFind(c.name);
    EXPECT_EQ(ads.fHasPlacement(c.name), c.provider >= 0) << c.name;
    if (c.provider < 0) {
      EXPECT_EQ(placement, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(placement, nullptr) << c.name;
    EXPECT_EQ(placement->provider, c.provider) << c.name;
    EXPECT_EQ(placement->location, c.location) << c.name;
  }
  EXPECT_FALSE(ads.fShow("apple_top")) << "the desktop shows no ads";
  EXPECT_TRUE(ads.fHide("apple_top"));
}

}  // namespace
}  // namespace ZAN
