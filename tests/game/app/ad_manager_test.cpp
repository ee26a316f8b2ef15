/*
 * Checks the table of ad placements read from XML, and the delegate that turns ad events into show
 * and hide calls on such a table. The first test loads one document and looks its placements up by
 * name. The second gives the delegate a table that only records calls, sends it one event per case
 * and compares the recorded list, order included.
 */
#include "game/app/ad_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/ad_delegate.h"

namespace ZAN {
namespace {

TEST(AdManager, LoadsPlacementsOfKnownProvidersAndLocationsOnce) {
  pugi::xml_document document;
  // The last entry repeats the name of the first with another provider and location, to show which
  // of the two is kept.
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
  // An empty node is refused without using up the single load, since the next call must still
  // succeed.
  EXPECT_FALSE(ads.fLoad(pugi::xml_node()));
  ASSERT_TRUE(ads.fLoad(document.document_element()));
  EXPECT_FALSE(ads.fLoad(document.document_element())) << "once only";

  struct Case {
    const char* name;
    int provider;  // -1: dropped
    int location;
  };
  // For the repeated "apple_top" the first entry wins: banner at the top. "upper" is dropped
  // because "Apple" with a capital is no known provider, "nowhere" because of the location "side",
  // and "unplaced" because it has no location.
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
      // A dropped name has no placement to read, so its case ends before the pointer is used.
      continue;
    }
    ASSERT_NE(placement, nullptr) << c.name;
    EXPECT_EQ(placement->provider, c.provider) << c.name;
    EXPECT_EQ(placement->location, c.location) << c.name;
  }
  EXPECT_FALSE(ads.fShow("apple_top")) << "the desktop shows no ads";
  // Hiding succeeds for a loaded name, though the same call returned false before loading.
  EXPECT_TRUE(ads.fHide("apple_top"));
}

// A table whose platform part notes what it is asked to show and hide.
class ZC_NOTING_ADS : public ZC_AD_MANAGER {
 public:
  // The comma operator records the call first and then yields true, so the delegate sees each
  // request succeed.
  bool fShow(const std::string& name) override { return calls.push_back("show " + name), true; }
  bool fHide(const std::string& name) override { return calls.push_back("hide " + name), true; }
  std::vector<std::string> calls;
};

// The delegate keeps one banner up: a full-screen ad takes both down while
// it shows and brings the first back when it closes; a failed first banner
// gives way to the second.
TEST(AdDelegate, KeepsOneBannerUp) {
  enum Event { SHOWN, CLOSED, FAILED };
  const ZS_AD_PLACEMENT banner{"apple_top", ZS_AD_PLACEMENT::PROVIDER_BANNER, ZS_AD_PLACEMENT::LOCATION_TOP};
  const ZS_AD_PLACEMENT spare{"flurry_top", ZS_AD_PLACEMENT::PROVIDER_SPARE_BANNER, ZS_AD_PLACEMENT::LOCATION_TOP};
  const ZS_AD_PLACEMENT full{"palvoreth_fs", ZS_AD_PLACEMENT::PROVIDER_FULL_SCREEN, ZS_AD_PLACEMENT::LOCATION_FULL_SCREEN};
  struct Case {
    Event event;
    const ZS_AD_PLACEMENT* placement;
    std::vector<std::string> calls;
  };
  // A missing placement is treated by event: nothing happens when shown, while closed and failed
  // both bring the first banner back. A closed or failed spare banner causes no calls.
  const Case cases[] = {
      {SHOWN, &full, {"hide flurry_top", "hide apple_top"}},
      {SHOWN, &banner, {}},
      {SHOWN, nullptr, {}},
      {CLOSED, &full, {"show apple_top"}},
      {CLOSED, nullptr, {"show apple_top"}},
      {CLOSED, &spare, {}},
      {FAILED, nullptr, {"show apple_top"}},
      {FAILED, &banner, {"hide apple_top", "show flurry_top"}},
      {FAILED, &spare, {}},
      {FAILED, &full, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.event << " " << (c.placement ? c.placement->name : "no placement"));
    // Each case gets a new table and delegate, so the list holds only the calls of its own event.
    ZC_NOTING_ADS ads;
    game::cAdDelegate delegate(ads);
    if (c.event == SHOWN) delegate.fOnAdShown(c.placement);
    if (c.event == CLOSED) delegate.fOnAdClosed(c.placement);
    if (c.event == FAILED) delegate.fOnAdFailed(c.placement);
    EXPECT_EQ(ads.calls, c.calls);
  }
}

}  // namespace
}  // namespace ZAN
