/*
 * Checks how the edition settings are read from an XML element. Most tests start from one complete
 * edition text, then cut or rename a part of it and look at what the load returns and which fields
 * it set. The last test needs no document and maps platform names to their codes directly.
 */
#include "game/app/edition_config.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// The flags are spelled differently on purpose: "1", "Yes" and "true" must read as true, "no" as
// false. Other tests edit this text by searching for exact tags, so a changed spelling here must
// be changed there too.
const char* const kFullEdition = R"(<edition type="full">
  <platform type="android"/>
  <scenes file="s windows.xml"/><store file="s store.xml"/><tutorial file="s tutorial.xml"/>
  <trophies file="s trophies.xml"/><ad file="s ads.xml"/><player file="s player.xml"/>
  <leaderboard file="s boards.xml"/>
  <url_file param="site.url"/><exe_file param="more.exe"/>
  <heart param="1"/><pack_logic_stars param="no"/><store_button param="Yes"/><default_player param="true"/>
</edition>)";

// The returned node is only a handle into the document, so the caller owns the document and must
// keep it alive while using the node.
pugi::xml_node fParse(pugi::xml_document& document, const std::string& text) {
  EXPECT_TRUE(document.load_string(text.c_str()));
  return document.document_element();
}

TEST(EditionConfigTest, ReadsEveryFieldFromItsAttribute) {
  pugi::xml_document document;
  GG_EDITION_CONFIG edition;
  ASSERT_TRUE(edition.fLoad(fParse(document, kFullEdition)));
  EXPECT_EQ(edition.platform, 3);
  EXPECT_EQ(edition.scenes, "s windows.xml");
  EXPECT_EQ(edition.store, "s store.xml");
  EXPECT_EQ(edition.tutorial, "s tutorial.xml");
  EXPECT_EQ(edition.trophies, "s trophies.xml");
  EXPECT_EQ(edition.ad, "s ads.xml");
  EXPECT_EQ(edition.player, "s player.xml");
  EXPECT_EQ(edition.leaderboard, "s boards.xml");
  EXPECT_EQ(edition.url_file, "site.url");
  EXPECT_EQ(edition.exe_file, "more.exe");
  EXPECT_TRUE(edition.heart);
  EXPECT_FALSE(edition.pack_logic_stars);
  EXPECT_TRUE(edition.store_button);
  EXPECT_TRUE(edition.default_player);
}

TEST(EditionConfigTest, LeaderboardAndAttributesMayBeMissing) {
  std::string text = kFullEdition;
  // The leaderboard element goes entirely, while heart stays and loses only its attribute: a
  // required child may lack its value, which then reads as false.
  text.replace(text.find("<leaderboard"), std::string("<leaderboard file=\"s boards.xml\"/>").size(), "");
  text.replace(text.find("<heart param=\"1\"/>"), std::string("<heart param=\"1\"/>").size(), "<heart/>");
  pugi::xml_document document;
  GG_EDITION_CONFIG edition;
  ASSERT_TRUE(edition.fLoad(fParse(document, text)));
  EXPECT_EQ(edition.leaderboard, "");
  EXPECT_FALSE(edition.heart);
}

// Each required child, when missing, fails the whole read before any field
// is set, and is the one reported.
TEST(EditionConfigTest, EachRequiredChildIsRequired) {
  for (const char* child : {"scenes", "store", "tutorial", "trophies", "ad", "platform", "heart", "pack_logic_stars",
                            "store_button", "player", "default_player", "url_file", "exe_file"}) {
    pugi::xml_document document;
    // Parsed anew in each round, because removing a child changes the document.
    pugi::xml_node element = fParse(document, kFullEdition);
    element.remove_child(child);
    GG_EDITION_CONFIG edition;
    std::string missing;
    EXPECT_FALSE(edition.fLoad(element, &missing)) << child;
    EXPECT_EQ(missing, child);
    EXPECT_EQ(edition.scenes, "") << child;
  }
}

TEST(EditionConfigTest, TheElementMustBeAnEdition) {
  std::string text = kFullEdition;
  // Both tags are renamed so that the text still parses and only the name's case is wrong.
  // Position 1 follows the opening bracket, and the last eight characters are the closing name and
  // its bracket.
  text.replace(1, 7, "Edition");
  text.replace(text.size() - 8, 7, "Edition");
  pugi::xml_document document;
  GG_EDITION_CONFIG edition;
  EXPECT_FALSE(edition.fLoad(fParse(document, text)));
}

TEST(EditionConfigTest, PlatformFromTheFirstLetter) {
  // The case of the letter does not matter. Code 0 serves "W" as well as an empty or unknown name.
  const std::pair<const char*, int> cases[] = {{"Android", 3}, {"a", 3}, {"iOS", 2}, {"ipad", 2}, {"OSX", 1},
                                               {"osx", 1},    {"W", 0}, {"", 0},    {"x", 0}};
  for (const auto& [type, code] : cases) EXPECT_EQ(GG_EDITION_CONFIG::fParsePlatform(type), code) << type;
}

}  // namespace
}  // namespace game
