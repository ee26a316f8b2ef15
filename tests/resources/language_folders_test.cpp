/*
 * Chooses a language folder, mounts it as a group and reads its strings, then checks which groups
 * stay mounted when the language is missing, switched or dropped. The language object is given no
 * repository; the fixture puts its own into zcAPP_REPOSITORY before each test. The language
 * objects live inside the test bodies, so they are destroyed while that pointer is still set.
 */
#include "engine/resources/language_folders.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/SERVICE/game.h"
#include "engine/resources/repository.h"
#include "engine/resources/resource.h"
#include "support/start_folder.h"

namespace ZAN {
namespace {

using test::ZC_START_FOLDER;

struct LanguageFoldersTest : ::testing::Test {
  void SetUp() override {
    start.fWrite("Resources/data/en/strings.xml", "<en/>");
    start.fWrite("Resources/data/fr/strings.xml", "<fr/>");
    start.fWrite("Resources/data/fr/extra.xml", "<extra/>");
    zcAPP_REPOSITORY = &repository;
  }
  void TearDown() override {
    repository.fCollect();
    zcAPP_REPOSITORY = nullptr;
  }

  static std::string fRoot(const pugi::xml_document* document) {
    // A missing document becomes readable text, so a failed lookup shows as a mismatch and not as
    // a crash.
    return document ? document->document_element().name() : "(null)";
  }

  ZC_START_FOLDER start;
  // Declared after the start folder and therefore destroyed before it, while the files still
  // exist.
  ZC_REPOSITORY repository;
};

TEST_F(LanguageFoldersTest, FallsBackToTheDefaultLanguage) {
  ZC_LANGUAGE_FOLDERS languages("en", "data/", "");
  // There is no folder for "de", so the default is mounted, and the current language names what
  // was really mounted, not what was asked for.
  pugi::xml_document* strings = languages.fGetStrings("de");
  EXPECT_EQ(fRoot(strings), "en");
  EXPECT_EQ(languages.fGetCurrentLanguage(), "en");
  EXPECT_NE(repository.fFindGroup("data/en"), nullptr);
  // The empty language is the default one, already mounted: nothing new.
  EXPECT_EQ(languages.fGetStrings(""), strings);
  EXPECT_EQ(languages.fGetStrings("en"), strings);
  EXPECT_EQ(repository.fGetGroupCount(), 1);
  // Three requests leave one reference, so a repeated request does not take another. The key is
  // the group, a space and the file name.
  EXPECT_EQ(repository.fFindEntry("data/en strings.xml")->references, 1);
}

TEST_F(LanguageFoldersTest, SwitchingUnmountsTheOldLanguage) {
  ZC_LANGUAGE_FOLDERS languages("en", "data/", "");
  languages.fGetStrings("en");
  EXPECT_EQ(fRoot(languages.fGetStrings("fr")), "fr");
  EXPECT_EQ(repository.fFindGroup("data/en"), nullptr);
  EXPECT_NE(repository.fFindGroup("data/fr"), nullptr);
  EXPECT_EQ(repository.fGetGroupCount(), 1);
}

TEST_F(LanguageFoldersTest, WithoutAnyLanguageFolderNothingIsMounted) {
  // Neither the language asked for nor the default has a folder here.
  ZC_LANGUAGE_FOLDERS languages("xx", "data/", "");
  EXPECT_EQ(languages.fGetStrings("yy"), nullptr);
  EXPECT_EQ(languages.fGetCurrentLanguage(), "");
  EXPECT_EQ(repository.fGetGroupCount(), 0);
  EXPECT_FALSE(languages.fMountFirstAvailable("zz"));
}

TEST_F(LanguageFoldersTest, DestructionUnmountsAndReleases) {
  {
    ZC_LANGUAGE_FOLDERS languages("fr", "data/", "");
    ASSERT_NE(languages.fGetStrings(""), nullptr);
  }
  EXPECT_EQ(repository.fGetGroupCount(), 0);
}

}  // namespace
}  // namespace ZAN
