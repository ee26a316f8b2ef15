// The catalogues as the game reads them: packs, shop offers and trophies
// load whole, every text key is in each language and every image is there.

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/objects/string_table.h"
#include "engine/resources/repository.h"
#include "game/app/game_player.h"
#include "game/app/pack_info.h"
#include "game/app/store_catalogue.h"
#include "game/app/trophy_list.h"
#include "tests/content/content_tree.h"

namespace content::test {
namespace {

// The group that holds the packs, the template player, the store and the trophies.
const char* const kOther = "data/share/main/other";

// "group entry" names an entry of that group.
void expectImage(const ContentTree& tree, const std::string& name) {
  // The first blank separates the two parts, so a group path must not contain one. For example,
  // "data/share/image/gui star.png" asks for star.png in data/share/image/gui.
  const std::size_t blank = name.find(' ');
  // A fatal failure here returns from this helper only; the calling test goes on with its next
  // check.
  ASSERT_NE(blank, std::string::npos) << name;
  const std::vector<std::string> entries = tree.list(name.substr(0, blank));
  EXPECT_NE(std::find(entries.begin(), entries.end(), name.substr(blank + 1)), entries.end()) << name;
}

// Every key must have its own text in both languages, not the table's fallback.
class Languages {
 public:
  // Reads the strings of each language from its own group and keeps document and table under the
  // same language code.
  explicit Languages(const ContentTree& tree) {
    for (const std::string& language : languages()) {
      workbooks[language] = document(tree, "data/" + language, "strings.xml");
      tables[language].fReadXml(workbooks[language], 0, 0);
    }
  }
  void expectKey(const std::string& key) const {
    for (const auto& [language, table] : tables) {
      // The table answers "etwas" for a key it has no text for, so getting that word back means
      // the key is missing in this language.
      EXPECT_STRNE(table.fGetText(key.c_str()), "etwas") << key << " in " << language;
    }
  }
  // Throws if "en" is not among the languages, since at() does not create an entry as operator[]
  // would.
  const ZAN::ZC_STRING_TABLE& english() const { return tables.at("en"); }

 private:
  // Members are destroyed in reverse order, so the tables go before the documents they were read
  // from.
  std::map<std::string, pugi::xml_document> workbooks;
  std::map<std::string, ZAN::ZC_STRING_TABLE> tables;
};

TEST(ContentCatalogues, PacksMatchTheLevelGroups) {
  const ContentTree tree;
  const Languages languages(tree);
  const pugi::xml_document packs = document(tree, kOther, "packs_description.xml");
  const std::vector<std::string> groups = protectedGroups(tree);
  std::set<std::string> levelGroups;
  for (const std::string& group : groups) {
    // rfind with position 0 can match only at the beginning, which makes this a test for the
    // prefix.
    if (group.rfind("data/share/levels/", 0) == 0) levelGroups.insert(group);
  }
  std::set<std::string> packPaths;
  int id = 0;
  for (pugi::xml_node element : packs.document_element().children("pack")) {
    game::GG_PACK_INFO pack;
    ASSERT_TRUE(pack.fLoad(element, languages.english())) << "pack " << id;
    EXPECT_EQ(pack.fGetId(), id) << "ids run from 0 without gaps";
    // Ids count from 0 but the folders from 1: pack 0 lives in pack_1.
    EXPECT_EQ(pack.fGetPath(), "data/share/levels/pack_" + std::to_string(id + 1));
    EXPECT_FALSE(tree.list(pack.fGetPath()).empty()) << pack.fGetPath();
    packPaths.insert(pack.fGetPath());
    EXPECT_GE(pack.fGetPrice(), 0);
    EXPECT_GE(pack.fGetStarsToPass(), 0);
    languages.expectKey(pack.fGetKey());
    // A pack may have no background; an empty file name skips the image check.
    if (ZAN::G_SPRITE* background = pack.fGetBackground(); !background->fGetFile().empty()) {
      expectImage(tree, background->fGetFile());
    }
    ++id;
  }
  // Comparing whole sets catches both directions: a pack whose group is not protected and a level
  // group that no pack uses.
  EXPECT_EQ(packPaths, levelGroups) << "each pack's group is mounted, and each level group is a pack's";
  // The loop above visited only elements called "pack", while this counts all children, so any
  // other node makes the numbers differ.
  EXPECT_EQ(std::distance(packs.document_element().begin(), packs.document_element().end()), id) << "no other elements";
}

// Compares three sources: the pack descriptions, the player's progress records and the level files
// in each pack's group. Equal counts together with every file name being found tie each record to
// an existing level.
TEST(ContentCatalogues, TheTemplatePlayerHoldsEveryLevelOfEveryPack) {
  const ContentTree tree;
  const Languages languages(tree);
  const pugi::xml_document packs = document(tree, kOther, "packs_description.xml");
  const pugi::xml_document profile = document(tree, kOther, "player.xml");
  const game::GG_PLAYER player(profile.document_element());
  int count = 0;
  for (pugi::xml_node element : packs.document_element().children()) {
    game::GG_PACK_INFO pack;
    ASSERT_TRUE(pack.fLoad(element, languages.english()));
    const game::GG_PACK_PROGRESS* record = player.fFindPack(pack.fGetId());
    ASSERT_NE(record, nullptr) << "pack " << pack.fGetId();
    const std::vector<std::string> files = tree.list(pack.fGetPath());
    EXPECT_EQ(record->fGetLevelCount(), static_cast<int>(files.size())) << pack.fGetPath();
    for (int i = 0; i < record->fGetLevelCount(); ++i) {
      // Ids run on within a pack and never repeat across packs; a new
      // player may play the first level only.
      const game::GG_LEVEL_PROGRESS* level = record->fGetLevelAt(i);
      // The pack's id takes the hundreds, so level 3 of pack 2 has id 203. The scheme keeps ids
      // apart as long as a pack has no more than 100 levels.
      EXPECT_EQ(level->fGetId(), pack.fGetId() * 100 + i) << pack.fGetPath();
      EXPECT_EQ(level->fIsUnlocked(), pack.fGetId() == 0 && i == 0) << pack.fGetPath() << " " << i;
      const std::string file = level->fGetFile();
      EXPECT_NE(std::find(files.begin(), files.end(), file), files.end()) << pack.fGetPath() << " " << file;
    }
    ++count;
  }
  // Ids run from 0, so count is the first id after the last described pack, where a leftover
  // record would sit.
  EXPECT_EQ(player.fFindPack(count), nullptr) << "no record without a description";
}

TEST(ContentCatalogues, StoreOffersEveryStepWithItsTextAndIcon) {
  const ContentTree tree;
  const Languages languages(tree);
  const pugi::xml_document store = document(tree, kOther, "store.xml");
  game::gStoreCatalogue catalogue;
  ASSERT_TRUE(catalogue.fLoadCatalogue(store.document_element()));
  struct Case {
    const char* key;
    int owned;
    int price;  // 0: nothing left to buy
  };
  // The number already owned selects the step: with 2 start hints the next costs 150, with 3 it
  // costs 300, and with 4 there is none. The refills still have an offer at 9 owned.
  const Case cases[] = {{"start_hint", 2, 150}, {"start_hint", 3, 300}, {"start_hint", 4, 0},
                        {"errors", 3, 200},     {"errors", 4, 400},     {"errors", 5, 0},
                        {"refill_hint", 9, 50}, {"health", 5, 300},     {"health", 6, 500},
                        {"health", 7, 0},       {"refill_health", 9, 100}};
  for (const Case& c : cases) {
    const game::gStoreItem* item = catalogue.fFindBuyable(c.key, c.owned);
    // No item counts as price 0, so one table can hold both the offers and the points where they
    // run out.
    EXPECT_EQ(item ? item->fGetPrice() : 0, c.price) << c.key << " owning " << c.owned;
    if (!item) continue;
    languages.expectKey(item->fGetAnnotation());
    expectImage(tree, item->fGetImage());
  }
  // Two offers match the two priced steps above, so there is no further step that the cases fail
  // to reach.
  EXPECT_EQ(catalogue.fCountOffers("start_hint"), 2);
  EXPECT_EQ(catalogue.fCountOffers("errors"), 2);
}

TEST(ContentCatalogues, EveryDesktopTrophyCanBeWonAndIsDescribed) {
  const ContentTree tree;
  const Languages languages(tree);
  ZAN::ZC_REPOSITORY repository;
  // The trophy list takes just a "group entry" name, so the repository that resolves it has to be
  // mounted and reachable through this global first.
  ZAN::zcAPP_REPOSITORY = &repository;
  ASSERT_EQ(repository.fMount(kOther, tree.password().c_str()), ZAN::RC_OK);
  game::gTrophyList trophies;
  ASSERT_TRUE(trophies.fLoad(std::string(kOther) + " trophies.xml"));
  // The repository keeps released documents until a collect; give them back
  // before it goes.
  repository.fCollect();
  // The repository is a local of this test, and the global must not keep pointing at it
  // afterwards.
  ZAN::zcAPP_REPOSITORY = nullptr;

  // One trophy per pack, then the desktop set.
  std::set<std::string> desktop = {"tr_stars_1",     "tr_stars_2",     "tr_stars_3",     "pc_tr_without_hint",
                                   "tr_without_error", "pc_tr_hint_use", "tr_bronze_coin", "tr_silver_coin",
                                   "tr_gold_coin",   "tr_all_trophy"};
  // As with the folders, the names count from 1: pack 0 has tr_pack_1.
  for (const PackGroup& pack : packGroups(tree)) desktop.insert("tr_pack_" + std::to_string(pack.id + 1));
  // With the counts equal, finding every expected name below also rules out a trophy that is not
  // on the list.
  ASSERT_EQ(trophies.fGetCount(), static_cast<int>(desktop.size()));
  // Nothing is won from the start, and the highest values win everything:
  // each trophy holds exactly one condition that the game's events reach.
  const game::gTrophyEvent nothing;
  game::gTrophyEvent everything;
  // Each value type has a field of its own, so all four are raised to satisfy a condition of
  // whichever type a trophy uses.
  everything.bool_value = true;
  everything.float_value = 1.0f;
  everything.int_value = INT32_MAX;
  everything.uint_value = UINT32_MAX;
  for (const std::string& name : desktop) {
    game::gTrophy* trophy = trophies.fFindTrophy(name);
    ASSERT_NE(trophy, nullptr) << name;
    EXPECT_FALSE(trophy->fCheck(nothing)) << name;
    EXPECT_TRUE(trophy->fCheck(everything)) << name;
    EXPECT_GT(trophy->fGetBonus(), 0) << name;
    languages.expectKey(name);
    languages.expectKey(trophy->fGetDescription());
    expectImage(tree, trophy->fGetImageOpen());
    expectImage(tree, trophy->fGetImageClose());
  }

  // The reader takes unknown types and operators for others: the file holds none.
  const pugi::xml_document file = document(tree, kOther, "trophies.xml");
  const std::set<std::string> types = {"bool", "float", "int", "uint"};
  const std::set<std::string> operators = {">", "<", "==", "!=", ">=", "<="};
  for (pugi::xml_node trophy : file.child("trophies").children()) {
    for (pugi::xml_node condition : trophy.children()) {
      // A trophy may hold nothing but conditions. A missing attribute reads as an empty string in
      // pugixml, which is in neither set and so fails as well.
      EXPECT_STREQ(condition.name(), "condition") << trophy.attribute("name").value();
      EXPECT_TRUE(types.count(condition.attribute("value_type").value())) << trophy.attribute("name").value();
      EXPECT_TRUE(operators.count(condition.attribute("operator").value())) << trophy.attribute("name").value();
    }
  }
}

}  // namespace
}  // namespace content::test
