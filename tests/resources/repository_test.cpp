/*
 * Runs a repository on real files: the fixture mounts loose files, two folder groups and a
 * password-protected archive before each of its tests. A fake asset maker takes the place of the
 * decoders, so textures and sounds come from short prefixes and their removal can be observed. The
 * tests follow entries from lookup by name through loading and reference counting to a collect,
 * which frees what nobody holds. A test has to give back its references first, or the collect in
 * TearDown leaves those objects loaded.
 */
#include "engine/resources/repository.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <thread>

#include "engine/SERVICE/last_error.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/audio/sound.h"
#include "engine/render/texture.h"
#include "engine/resources/asset_maker.h"
#include "engine/resources/file_system.h"
#include "engine/resources/resource.h"
#include "support/start_folder.h"

namespace ZAN {
namespace {

namespace fs = std::filesystem;
using test::ZC_START_FOLDER;

constexpr const char* kPassword = "test-password-0001";

bool fStartsWith(const void* bytes, int size, const char* prefix) {
  // The size is needed because the bytes need not end in a null character. Searching backwards
  // from position 0 can match only at the start.
  return std::string(static_cast<const char*>(bytes), static_cast<size_t>(size)).rfind(prefix, 0) == 0;
}

// Textures are "decoded" from bytes starting with IMG, sounds from bytes
// starting with OGG; anything else fails as a bad image or stream would.
class ZC_FAKE_MAKER final : public ZC_ASSET_MAKER {
 public:
  // Registers itself as the current asset maker for as long as it lives, so two of these must not
  // overlap: the end of one would unregister the other.
  ZC_FAKE_MAKER() { fSetAssetMaker(this); }
  ~ZC_FAKE_MAKER() override { fSetAssetMaker(nullptr); }

  ZS_TEXTURE* fLoadTextureMemory(const void* bytes, int size, const char* name) override {
    EXPECT_STREQ(name, "unnamed");
    // A failed decode gives the shared default texture, not null, so callers have to compare
    // pointers to notice it.
    if (!fStartsWith(bytes, size, "IMG")) return &defaultTexture;
    auto* texture = new ZS_TEXTURE;
    // The width records the byte count, which lets a test see how much was handed over.
    texture->size = ZS_POINT(size, 1);
    return texture;
  }
  void fFreeTexture(ZS_TEXTURE* texture) override {
    // The default is a member and was not made with new, so it must be neither deleted nor
    // counted.
    if (texture == &defaultTexture) return;
    ++texturesFreed;
    delete texture;
  }
  ZS_TEXTURE* fGetDefaultTexture() override { return &defaultTexture; }
  ZC_SOUND* fCreateSound(const void* bytes, int size, int bufferCount, bool whole) override {
    if (!fStartsWith(bytes, size, "OGG")) return nullptr;
    auto* sound = new ZC_SOUND;
    // Remembers which bytes the sound reads from, since fRemoveSound has to hand them back to the
    // caller. The cast is needed because they are returned as a non-const pointer.
    soundBytes[sound] = const_cast<void*>(bytes);
    lastBufferCount = bufferCount;
    lastWhole = whole;
    return sound;
  }
  void* fRemoveSound(ZC_SOUND* sound) override {
    // Throws for a sound that was not made here or was removed before.
    void* bytes = soundBytes.at(sound);
    // The sound may still read its bytes until it is gone.
    EXPECT_EQ(static_cast<const char*>(bytes)[0], 'O');
    soundBytes.erase(sound);
    delete sound;
    return bytes;
  }

  ZS_TEXTURE defaultTexture;
  int texturesFreed = 0;
  std::map<ZC_SOUND*, void*> soundBytes;
  int lastBufferCount = 0;
  bool lastWhole = false;
};

// The loose files, two folder groups that shadow each other and a
// password-protected archive with inner paths.
void fMakeTree(const ZC_START_FOLDER& start) {
  start.fWrite("Resources/data.xml", "<loose/>");
  start.fWrite("Resources/fonts.xml", "<loose_fonts/>");
  start.fWrite("Resources/nosuchgroup x.xml", "<whole_name/>");
  start.fWrite("Resources/data/share/font/fonts.xml", "<group_fonts/>");
  // Both groups have a shared.xml with a different root element, so the root tells which file a
  // lookup chose.
  start.fWrite("Resources/data/share/font/shared.xml", "<first/>");
  start.fWrite("Resources/data/share/font/font_only.xml", "<font_only/>");
  start.fWrite("Resources/data/other/shared.xml", "<second/>");
  start.fWrite("Resources/data/other/img.png", "IMG-other");
  start.fWrite("Resources/data/other/bad.png", "not an image");
  start.fWrite("Resources/data/other/broken.xml", "<open>");
  start.fWrite("Resources/data/other/tune.ogg", "OGG-tune");
  start.fWrite("Resources/data/other/bad.ogg", "not a stream");
  // The explicit length keeps the null byte in the middle; as a plain literal the text would end
  // after the r.
  start.fWrite("Resources/data/other/raw.bin", std::string("r\0w", 3));
  // The stage folder lies beside the mounted folders, so its files can be reached only through the
  // archive.
  start.fWrite("stage/sub/a.png", "IMG-" + test::fCompressibleText(3000, 1));
  start.fWrite("stage/sub/level.xml", test::fCompressibleXml("level", 3000, 2));
  start.fWrite("stage/open.xml", "<open_entry/>");
  test::fZip(start.fResources() + "/data/packs.zip", start.fPath() + "/stage", {"-P", kPassword},
             {"sub/a.png", "sub/level.xml"});
  // Adds an entry without a password to the same archive, which then holds protected and open
  // entries side by side.
  test::fZip(start.fResources() + "/data/packs.zip", start.fPath() + "/stage", {}, {"open.xml"});
}

std::string fRoot(const pugi::xml_document* document) {
  return document ? document->document_element().name() : "(null)";
}

struct RepositoryTest : ::testing::Test {
  void SetUp() override {
    fMakeTree(start);
    ASSERT_EQ(repository.fMount("", nullptr), 1);
    // The order of these mounts matters: for a bare name found in both folders, the one mounted
    // first wins.
    ASSERT_EQ(repository.fMount("data/share/font", ""), RC_OK);
    ASSERT_EQ(repository.fMount("data/other", ""), RC_OK);
    ASSERT_EQ(repository.fMount("data/packs.zip", kPassword), RC_OK);
  }

  // Every test gives back what it took, so a collect leaves nothing loaded.
  void TearDown() override { repository.fCollect(); }

  // Gets a document and gives it back at once: what it holds, by its root.
  std::string fPeek(ZC_REPOSITORY& from, const std::string& name) {
    pugi::xml_document* document = from.fGetXml(name);
    // The name is copied before the release, because a later collect may free the document it
    // points into.
    const std::string root = fRoot(document);
    from.fReleaseXml(document);
    return root;
  }

  // Members are destroyed in reverse order, so the repository goes while the maker is still
  // registered, and the folder goes last.
  ZC_START_FOLDER start;
  ZC_FAKE_MAKER maker;
  ZC_REPOSITORY repository;
};

TEST_F(RepositoryTest, ResolvesNamesByGroupThenMountOrder) {
  const struct {
    const char* name;
    const char* root;
  } cases[] = {
      {"data/share/font fonts.xml", "group_fonts"},  // that group only, though a loose file has the name
      {"fonts.xml", "loose_fonts"},                  // loose files shadow every group
      {"shared.xml", "first"},                       // the earlier group shadows the later
      {"data/other shared.xml", "second"},
      {"font_only.xml", "font_only"},
      {"data/packs.zip sub/level.xml", "level"},     // inner paths are whole names
      {"sub/level.xml", "level"},
      {"level.xml", "(null)"},
      {"nosuchgroup x.xml", "whole_name"},           // no such group: the whole text is a bare name
      {"data/other font_only.xml", "(null)"},
      {"data/share/font ", "(null)"},                // group and blank, no entry
      {"data/share/font  fonts.xml", "(null)"},      // two blanks
      {"a b c", "(null)"},
      {"Fonts.xml", "(null)"},                       // case counts
  };
  for (const auto& c : cases) {
    pugi::xml_document* document = repository.fGetXml(c.name);
    EXPECT_EQ(fRoot(document), c.root) << '"' << c.name << '"';
    // Also called with null for the names that were not found, which must do no harm.
    repository.fReleaseXml(document);
  }
  // The loose files are not counted as a group: the three are the two folders and the archive.
  EXPECT_EQ(repository.fGetGroupCount(), 3);
}

TEST_F(RepositoryTest, MountResults) {
  // data/empty has no file of its own, just a subfolder with one, and such a folder fails to
  // mount.
  start.fWrite("Resources/data/empty/.keep/x", "");
  start.fWrite("Resources/data/notzip.dat", "plain text");
  // Begins with the signature of a ZIP entry but has no archive behind it, so looking at the first
  // four bytes alone would accept it.
  start.fWrite("Resources/data/fake.zip", std::string("PK\x03\x04 not really", 15));
  EXPECT_EQ(repository.fMount(nullptr, ""), RC_FAIL);
  EXPECT_EQ(repository.fMount("data/missing", ""), RC_FAIL);
  EXPECT_EQ(repository.fMount("data/empty", ""), RC_FAIL);
  EXPECT_EQ(repository.fMount("data/notzip.dat", ""), RC_FAIL);
  EXPECT_EQ(repository.fMount("data/fake.zip", kPassword), RC_FAIL);
  // The folder has not changed since SetUp mounted it, so the mount is skipped. With a new file in
  // it the same call would mount it again, as RemountKeepsDisplacedObjectsReachable shows.
  EXPECT_EQ(repository.fMount("data/other", ""), RC_SKIPPED);
  EXPECT_EQ(repository.fMount("data/packs.zip", kPassword), RC_SKIPPED);
  EXPECT_EQ(repository.fGetGroupCount(), 3);
  // Two protected entries and the open one: listing them does not depend on the protection.
  EXPECT_EQ(repository.fFindGroup("data/packs.zip")->fGetCount(), 3);
}

TEST(Repository, EmptyResourcesFolderBuildsNoMain) {
  ZC_START_FOLDER start;
  ZC_REPOSITORY repository;
  EXPECT_EQ(repository.fMount("", ""), 0);
  EXPECT_EQ(fGetLastError(), "Main repository is empty");
}

TEST_F(RepositoryTest, DocumentsAreCountedUntilCollected) {
  pugi::xml_document* first = repository.fGetXml("data.xml");
  // The second get returns the loaded document and adds a reference, so two releases are due.
  EXPECT_EQ(repository.fGetXml("data.xml"), first);
  ZS_RESOURCE* entry = repository.fFindEntry("data.xml");
  EXPECT_EQ(entry->references, 2);
  repository.fReleaseXml(first);
  repository.fReleaseXml(first);
  EXPECT_EQ(entry->references, 0);
  EXPECT_EQ(entry->kind, RK_XML);  // released, still loaded
  const int unreferenced = repository.fCollect();
  EXPECT_GT(unreferenced, 0);
  EXPECT_EQ(entry->kind, RK_NONE);
  EXPECT_EQ(entry->data, nullptr);
  // The entry itself outlived the collect, so the same pointer is filled again from the file and
  // its count starts over at 1.
  pugi::xml_document* again = repository.fGetXml("data.xml");
  EXPECT_EQ(fRoot(again), "loose");
  EXPECT_EQ(entry->references, 1);
  repository.fReleaseXml(again);

  EXPECT_EQ(repository.fGetXml("broken.xml"), nullptr);
  // A document that does not parse leaves its entry empty and unreferenced, so there is nothing to
  // release.
  EXPECT_EQ(repository.fFindEntry("broken.xml")->kind, RK_NONE);
  repository.fReleaseXml(nullptr);
}

TEST_F(RepositoryTest, TexturesStayWhileHeldAndMissingOnesAreDefault) {
  ZS_TEXTURE* texture = repository.fGetTexture("img.png");
  ASSERT_NE(texture, &maker.defaultTexture);
  EXPECT_EQ(texture->size.x, 9);
  // The bare name and the group name lead to one entry, which now has two references.
  EXPECT_EQ(repository.fGetTexture("data/other img.png"), texture);
  EXPECT_TRUE(repository.fReleaseTexture(texture));
  repository.fCollect();
  EXPECT_EQ(maker.texturesFreed, 0);  // one holder is left
  EXPECT_TRUE(repository.fReleaseTexture(texture));
  repository.fCollect();
  EXPECT_EQ(maker.texturesFreed, 1);

  EXPECT_EQ(repository.fGetTexture("nothing.png"), &maker.defaultTexture);
  // A missing name took no reference, so giving its default texture back reports false.
  EXPECT_FALSE(repository.fReleaseTexture(&maker.defaultTexture));
  // An undecodable image is stored as the default texture.
  EXPECT_EQ(repository.fGetTexture("bad.png"), &maker.defaultTexture);
  EXPECT_EQ(repository.fFindEntry("bad.png")->kind, RK_TEXTURE);
  // A file gone after mounting: the default texture, nothing counted.
  fs::remove("data/other/img.png");
  // The collect above freed the texture, so this get has to read the file again. The entry dates
  // from the mount and is still found, but the failed read adds neither a reference nor a load.
  ZS_RESOURCE* gone = repository.fGetTextureEntry("img.png");
  ASSERT_NE(gone, nullptr);
  EXPECT_EQ(gone->references, 0);
  EXPECT_EQ(gone->loaded, 0);
  // Without an entry there is nothing to return, whereas fGetTexture gives the default texture for
  // the same name.
  EXPECT_EQ(repository.fGetTextureEntry("nothing.png"), nullptr);
  // From the protected archive, through its inner path.
  ZS_TEXTURE* packed = repository.fGetTexture("data/packs.zip sub/a.png");
  EXPECT_NE(packed, &maker.defaultTexture);
  repository.fReleaseTexture(packed);
}

TEST_F(RepositoryTest, AnEntryKeepsTheKindItHolds) {
  pugi::xml_document* document = repository.fGetXml("data.xml");
  ASSERT_NE(document, nullptr);
  // Asking for another kind fails in the way of each getter, the default texture here and null for
  // bytes and sounds. The document stays in place.
  EXPECT_EQ(repository.fGetTexture("data.xml"), &maker.defaultTexture);
  EXPECT_EQ(repository.fGetBytes("data.xml"), nullptr);
  EXPECT_EQ(repository.fGetSound("data.xml", 2, false), nullptr);
  ZS_RESOURCE* entry = repository.fFindEntry("data.xml");
  EXPECT_EQ(entry->kind, RK_XML);
  EXPECT_EQ(entry->data, document);
  // Still 1: the three refused gets were not counted.
  EXPECT_EQ(entry->references, 1);
  repository.fReleaseXml(document);
}

TEST_F(RepositoryTest, RawBytesAndTheirFailure) {
  const char* bytes = repository.fGetBytes("raw.bin");
  ASSERT_NE(bytes, nullptr);
  ZS_RESOURCE* entry = repository.fFindEntry("raw.bin");
  EXPECT_EQ(entry->size, 3);
  EXPECT_EQ(std::string(bytes, 3), std::string("r\0w", 3));
  EXPECT_EQ(repository.fGetBytes("raw.bin"), bytes);
  repository.fReleaseBytes("raw.bin");
  // Gives back the second of the two references; bytes can be released through either method.
  repository.fReleaseByName("raw.bin");
  EXPECT_EQ(entry->references, 0);

  // Cleared so that the next checks show which failure sets a message: an unknown name leaves it
  // empty, while a mounted entry whose file is gone sets one.
  fSetLastError("");
  EXPECT_EQ(repository.fGetBytes("nothing.bin"), nullptr);
  EXPECT_EQ(fGetLastError(), "");
  fs::remove("data/other/tune.ogg");
  EXPECT_EQ(repository.fGetBytes("tune.ogg"), nullptr);
  EXPECT_EQ(fGetLastError(), "Cant load res ");
}

TEST_F(RepositoryTest, SoundsLeaveTheManagerBeforeTheirBytes) {
  ZC_SOUND* sound = repository.fGetSound("tune.ogg", 3, true);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(maker.lastBufferCount, 3);
  EXPECT_TRUE(maker.lastWhole);
  // The loaded sound is shared, although this call asks for other buffer settings.
  EXPECT_EQ(repository.fGetSound("tune.ogg", 1, false), sound);
  // True comes only with the last reference here, unlike fReleaseTexture, which returns true while
  // another holder remains.
  EXPECT_FALSE(repository.fReleaseSound(sound));
  EXPECT_TRUE(repository.fReleaseSound(sound));
  repository.fCollect();
  // An empty map shows that the collect took the sound out through fRemoveSound, where its bytes
  // were still readable.
  EXPECT_TRUE(maker.soundBytes.empty());
  EXPECT_EQ(repository.fGetSound("bad.ogg", 2, false), nullptr);
  EXPECT_EQ(repository.fFindEntry("bad.ogg")->kind, RK_NONE);
  EXPECT_FALSE(repository.fReleaseSound(nullptr));
}

TEST_F(RepositoryTest, UnmountWaitsForHeldObjects) {
  ZS_TEXTURE* texture = repository.fGetTexture("img.png");
  // True does not mean that the group is gone: the held texture keeps it, and the count below
  // stays at 3.
  EXPECT_TRUE(repository.fUnmount("data/other"));
  EXPECT_EQ(repository.fGetGroupCount(), 3);
  // Until it is really removed, the group goes on serving entries, even ones not loaded before.
  pugi::xml_document* shared = repository.fGetXml("data/other shared.xml");
  EXPECT_EQ(fRoot(shared), "second");
  repository.fReleaseXml(shared);
  repository.fReleaseTexture(texture);
  repository.fCollect();
  // A collect removes no group, so the unmount has to be asked for again once nothing is held.
  EXPECT_TRUE(repository.fUnmount("data/other"));
  EXPECT_EQ(repository.fGetGroupCount(), 2);
  EXPECT_EQ(repository.fFindEntry("data/other shared.xml"), nullptr);
  EXPECT_EQ(repository.fFindEntry("img.png"), nullptr);
  // A name that was never mounted, and null, count as already unmounted.
  EXPECT_TRUE(repository.fUnmount("data/never-mounted"));
  EXPECT_TRUE(repository.fUnmount(nullptr));
}

TEST_F(RepositoryTest, UnmountingLooseFilesDeletesThemAtCollect) {
  pugi::xml_document* held = repository.fGetXml("data.xml");
  EXPECT_FALSE(repository.fUnmount(""));
  EXPECT_NE(repository.fFindEntry("fonts.xml"), nullptr);  // marked only
  repository.fCollect();
  // With the loose file gone, the bare name no longer shadows the group's file and resolves to it.
  EXPECT_EQ(repository.fFindEntry("fonts.xml")->container, "data/share/font");
  // The held document outlives the collect and can still be got by name. That makes two
  // references, hence the two releases.
  EXPECT_EQ(repository.fGetXml("data.xml"), held);
  repository.fReleaseXml(held);
  repository.fReleaseXml(held);
  repository.fCollect();
  EXPECT_EQ(repository.fFindEntry("data.xml"), nullptr);
  EXPECT_EQ(repository.fGetGroupCount(), 3);  // groups are never removed by a collect
}

TEST_F(RepositoryTest, ProtectedGroupNeedsItsPassword) {
  ZC_REPOSITORY wrong;
  // Mounting does not test the password; a wrong one shows when a protected entry is read.
  ASSERT_EQ(wrong.fMount("data/packs.zip", "wrong-password-000"), RC_OK);
  EXPECT_EQ(wrong.fGetXml("sub/level.xml"), nullptr);
  EXPECT_EQ(fPeek(wrong, "open.xml"), "open_entry");
  // TearDown collects only the fixture's repository, so this local one has to free its document
  // itself.
  wrong.fCollect();
  ZC_REPOSITORY none;
  ASSERT_EQ(none.fMount("data/packs.zip", ""), RC_OK);
  EXPECT_EQ(none.fGetTexture("sub/a.png"), &maker.defaultTexture);
  // The password belongs to the repository that mounted with it, so the failures of the other two
  // do not affect this one.
  EXPECT_EQ(fPeek(repository, "sub/level.xml"), "level");
}

TEST_F(RepositoryTest, ReadsFollowAnArchiveRewrittenAfterMount) {
  // Entries go straight to where the mount saw them; when the archive has
  // changed since, they are looked up by name again.
  EXPECT_EQ(fPeek(repository, "open.xml"), "open_entry");
  fs::remove("data/packs.zip");
  start.fWrite("stage/first.xml", "<first_now/>");
  // The new first.xml comes ahead of open.xml and moves it away from where the mount saw it;
  // sub/a.png is left out altogether.
  test::fZip(start.fResources() + "/data/packs.zip", start.fPath() + "/stage", {}, {"first.xml", "open.xml"});
  test::fZip(start.fResources() + "/data/packs.zip", start.fPath() + "/stage", {"-P", kPassword},
             {"sub/level.xml"});
  // Frees the loaded document, since otherwise the next get would return it without reading the
  // archive.
  repository.fCollect();
  EXPECT_EQ(fPeek(repository, "open.xml"), "open_entry");
  EXPECT_EQ(fPeek(repository, "sub/level.xml"), "level");
  EXPECT_EQ(repository.fGetTexture("sub/a.png"), &maker.defaultTexture);
}

TEST_F(RepositoryTest, RemountKeepsDisplacedObjectsReachable) {
  ZS_TEXTURE* texture = repository.fGetTexture("img.png");
  start.fWrite("Resources/data/other/added.xml", "<added/>");
  // The added file makes this a real mount and not a skipped one. The group's entries are built
  // anew, while the texture is still held through the old one.
  EXPECT_EQ(repository.fMount("data/other", "ignored"), RC_OK);
  EXPECT_EQ(repository.fFindEntry("img.png")->loaded, 0);  // a new entry
  EXPECT_EQ(fPeek(repository, "added.xml"), "added");
  // The old entry can no longer be found by name, but the texture pointer still leads to it, so it
  // can be released and then freed exactly once.
  EXPECT_TRUE(repository.fReleaseTexture(texture));
  repository.fCollect();
  EXPECT_EQ(maker.texturesFreed, 1);
}

TEST_F(RepositoryTest, MergesMissingNames) {
  // Moves into the first group the entries of the second whose names it lacks. Names that both
  // have stay where they are, so no entry is lost or overwritten.
  repository.fMergeGroup("data/share/font", "data/other");
  EXPECT_NE(repository.fFindEntry("data/share/font img.png"), nullptr);
  EXPECT_EQ(fPeek(repository, "data/share/font shared.xml"), "first");
  EXPECT_EQ(fPeek(repository, "data/other shared.xml"), "second");  // the target had it
  EXPECT_EQ(repository.fFindEntry("data/other img.png"), nullptr);
  repository.fMergeIntoMain(repository.fFindGroup("data/share/font"));
  EXPECT_NE(repository.fFindEntry("font_only.xml"), nullptr);
  EXPECT_EQ(repository.fFindGroup("data/share/font")->fFind("font_only.xml"), nullptr);
  EXPECT_NE(repository.fFindGroup("data/share/font")->fFind("fonts.xml"), nullptr);  // main had it
  // Unknown groups and null are ignored.
  repository.fMergeGroup("data/missing", "data/other");
  repository.fMergeIntoMain(nullptr);
}

TEST_F(RepositoryTest, TwoThreadsCountEveryReference) {
  auto work = [this] {
    for (int i = 0; i < 300; ++i) {
      pugi::xml_document* document = repository.fGetXml(i % 2 ? "data.xml" : "sub/level.xml");
      // Never released inside the loop, so the image stays loaded through all the collects and two
      // threads of 300 rounds leave 600 references.
      repository.fGetTexture("img.png");
      repository.fReleaseXml(document);
      // Runs in rounds 0, 50 and so on up to 250, while the other thread may be holding or loading
      // the same documents.
      if (i % 50 == 0) repository.fCollect();
    }
  };
  std::thread loader(work);
  work();
  // The counts may be read only after both threads are done.
  loader.join();
  EXPECT_EQ(repository.fFindEntry("data.xml")->references, 0);
  EXPECT_EQ(repository.fFindEntry("sub/level.xml")->references, 0);
  ZS_RESOURCE* image = repository.fFindEntry("img.png");
  EXPECT_EQ(image->references, 600);
  while (image->references > 0) repository.fReleaseTexture(static_cast<ZS_TEXTURE*>(image->data));
}

}  // namespace
}  // namespace ZAN
