/*
 * Checks how a store catalogue read from XML picks the offer to sell for an item name and an owned
 * amount, and how it counts the offers of a name. The tests parse a text with pugixml, hand its
 * root element to the catalogue and then query by name. The two main tests share one store text,
 * whose order matters because the first offer that qualifies is the one returned.
 */
#include "game/app/store_catalogue.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The leading note would be a health offer at price 1, so a lookup that gives 300 shows that it
// was passed over. The nameless item has value 100, which leaves its missing name as the reason it
// is not sold for the empty key.
const char* const kStore =
    "<store>"
    "<note name=\"health\" price=\"1\" value=\"100\"/>"
    "<item name=\"health\" price=\"300\" value=\"6\" annotation=\"health_text\" image=\"g heart.png\"/>"
    "<item name=\"health\" price=\"500\" value=\"7\"/>"
    "<item name=\"health\" price=\"800\" value=\"8\"/>"
    "<item name=\"errors\" price=\"200\" value=\"4\">"
    "<item name=\"errors\" price=\"400\" value=\"5\"/>"
    "</item>"
    "<item name=\"errors\" price=\"900\" value=\"6\"/>"
    "<item name=\"refill_hint\" price=\"50\" endless=\"true\"/>"
    "<item price=\"10\" value=\"100\"/>"
    "<offer name=\"start_hint\" price=\"150\" value=\"3\"/>"
    "<offer name=\"start_hint\" price=\"120\" value=\"4\"/>"
    "</store>";

TEST(StoreCatalogue, FindsTheFirstOfferThePlayerCanStillBuy) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(kStore));
  gStoreCatalogue catalogue;
  ASSERT_TRUE(catalogue.fLoadCatalogue(document.document_element()));
  struct Case {
    const char* key;
    int owned;
    int price;  // 0: nothing to buy
  };
  const Case cases[] = {
      {"health", 5, 300},  // offers in steps: each sells up to its value
      {"health", 6, 500},
      {"health", 7, 800},
      {"health", 8, 0},
      {"errors", 3, 200},  // a parent that qualifies hides its children
      {"errors", 4, 400},  // a child is found when its parent does not qualify
      {"errors", 5, 900},
      {"errors", 6, 0},
      {"refill_hint", 0, 50},  // endless: always buyable
      {"refill_hint", 1000000, 50},
      {"start_hint", 0, 150},  // items after the first one count whatever their element
                               // name
      {"start_hint", 3, 120},
      {"gold", 0, 0},
      {"", 0, 0},  // a nameless item never qualifies
  };
  for (const Case& c : cases) {
    const gStoreItem* item = catalogue.fFindBuyable(c.key, c.owned);
    // A null result is folded into price 0, which stays unambiguous because no element of the
    // store text costs 0.
    EXPECT_EQ(item ? item->fGetPrice() : 0, c.price) << c.key << " owning " << c.owned;
  }
  const gStoreItem* first = catalogue.fFindBuyable("health", 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->fGetAnnotation(), "health_text");
  EXPECT_EQ(first->fGetImage(), "g heart.png");
  EXPECT_EQ(first->fGetValue(), 6);
  EXPECT_FALSE(first->fIsEndless());
  EXPECT_TRUE(catalogue.fFindBuyable("refill_hint", 0)->fIsEndless());
}

TEST(StoreCatalogue, CountsTheOffersOfAnItem) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(kStore));
  gStoreCatalogue catalogue;
  ASSERT_TRUE(catalogue.fLoadCatalogue(document.document_element()));
  // Three and not four, as the note ahead of the first item is not counted.
  EXPECT_EQ(catalogue.fCountOffers("health"), 3);
  EXPECT_EQ(catalogue.fCountOffers("errors"), 3) << "nested offers count";
  EXPECT_EQ(catalogue.fCountOffers("refill_hint"), -1) << "endless";
  EXPECT_EQ(catalogue.fCountOffers("gold"), 0);
}

TEST(StoreCatalogue, AnEmptyElementLoadsNothing) {
  gStoreCatalogue catalogue;
  // A default-constructed node is pugixml's null node, so this load has no element at all. The
  // store below does have one and loads successfully, though it holds nothing to find.
  EXPECT_FALSE(catalogue.fLoadCatalogue(pugi::xml_node()));
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string("<store><offer name=\"health\" value=\"9\"/></store>"));
  EXPECT_TRUE(catalogue.fLoadCatalogue(document.document_element()));
  EXPECT_EQ(catalogue.fFindBuyable("health", 0), nullptr) << "reading starts at the first item element";
}

}  // namespace
}  // namespace game
