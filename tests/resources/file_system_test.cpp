/*
 * Drives the shared file system object with real files, folders, links and zip archives. Each test
 * sets up its start folder before it asks for the file system, because the paths reported are
 * built on that folder. Fetching the file system also makes Resources the process's current
 * folder, which is why the tests mix relative names, resolved there, with start.fWrite names that
 * begin at the start folder. Reads of group entries go through the helper fRead, which checks the
 * state of the entry on success and on failure alike.
 */
#include "engine/resources/file_system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/SERVICE/last_error.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/resources/resource.h"
#include "support/start_folder.h"

namespace ZAN {
namespace {

namespace fs = std::filesystem;
using test::ZC_START_FOLDER;

constexpr const char* kPassword = "test-password-0001";

// An entry as the repository makes it for a group, read once.
struct ZS_READ {
  int result;
  std::string bytes;
  int32_t size;
};
// Loads one entry and frees it again, so a test only has to compare the returned copy. An empty
// container means a loose file directly in the resources folder; otherwise the container is a
// folder or an archive. The password is handed over even for folders, where the tests pass an
// empty one.
ZS_READ fRead(const std::string& container, const std::string& name, const std::string& password) {
  ZS_RESOURCE entry(name);
  entry.container = container;
  entry.password = password;
  const int result = ZC_FILE_SYSTEM::fGetFileSystem()->fLoadEntry(entry);
  ZS_READ read{result, "", entry.size};
  if (result == RC_OK) {
    EXPECT_EQ(entry.kind, RK_BYTES);
    // The buffer is one byte longer than the size says: a file of ten bytes has its content in
    // data[0] to data[9] and the terminator in data[10].
    EXPECT_EQ(static_cast<char*>(entry.data)[entry.size], '\0');
    // The length is given explicitly, so binary content with zero bytes inside is copied whole.
    read.bytes.assign(static_cast<char*>(entry.data), static_cast<size_t>(entry.size));
    ZC_FILE_SYSTEM::fFreeEntryData(entry);
  } else {
    // A failed load must leave nothing behind: no data to free and no kind that would make the
    // entry look loaded.
    EXPECT_EQ(entry.data, nullptr);
    EXPECT_EQ(entry.kind, RK_NONE);
  }
  return read;
}

TEST(FileSystem, MakesResourcesTheCurrentFolder) {
  ZC_START_FOLDER start;
  ZC_FILE_SYSTEM* files = ZC_FILE_SYSTEM::fGetFileSystem();
  EXPECT_EQ(files, zcFILE_SYSTEM);
  // The reported paths end with a slash while start.fPath() does not, so callers can append a name
  // directly.
  EXPECT_EQ(files->fGetRootPath(), start.fPath() + "/");
  EXPECT_EQ(files->fGetResourcesPath(), start.fPath() + "/Resources/");
  EXPECT_EQ(files->fGetCurrentPath(), files->fGetResourcesPath());
  EXPECT_EQ(fs::current_path(), fs::path(start.fResources()));
  // A plain stream knows nothing of the file system object, so the file landing in Resources
  // proves that the working directory of the process itself was changed.
  std::ofstream("relative.txt") << "x";
  EXPECT_TRUE(fs::exists(start.fResources() + "/relative.txt"));
}

TEST(FileSystem, ReportsAResourcesFolderThatCannotBeMade) {
  ZC_START_FOLDER start;
  // A dangling link: the folder reads as missing, yet cannot be created.
  fs::create_symlink(start.fPath() + "/gone/Resources", start.fPath() + "/Resources");
  ZC_FILE_SYSTEM::fGetFileSystem();
  EXPECT_EQ(fGetLastError(), "Cant create \"Resources\"directory");
  // After the failure the two notions of a current folder differ: the process stays in the start
  // folder, while fGetCurrentPath still names Resources.
  EXPECT_EQ(fs::current_path(), fs::path(start.fPath()));
  EXPECT_EQ(ZC_FILE_SYSTEM::fGetFileSystem()->fGetCurrentPath(), start.fPath() + "/Resources/");
}

TEST(FileSystem, PathKindsAndArchiveMagic) {
  ZC_START_FOLDER start;
  ZC_FILE_SYSTEM& files = *ZC_FILE_SYSTEM::fGetFileSystem();
  start.fWrite("Resources/zip", std::string("PK\x03\x04rest", 8));
  start.fWrite("Resources/png", "\x89PNG\r\n");
  start.fWrite("Resources/rar", "Rar!\x1a\x07");
  start.fWrite("Resources/pk5", "PK\x05\x06");
  start.fWrite("Resources/short", "PK");
  // Kinds are 0 for nothing there, 1 for a file and 2 for a folder. The magic is -1 when the file
  // is missing and 0 when it does not begin like a zip entry, which includes a file too short to
  // tell. For the zip the expected value is its first three bytes, low byte first: 0x50, 0x4B and
  // 0x03 make 0x034B50.
  const struct {
    const char* path;
    int kind;
    int magic;
  } cases[] = {{"zip", 1, 0x00034B50}, {"png", 1, 0}, {"rar", 1, 0}, {"pk5", 1, 0},
               {"short", 1, 0},        {".", 2, -1}, {"missing", 0, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(files.fGetPathKind(c.path), c.kind) << c.path;
    // The magic of a folder is left unchecked, so the -1 in the row for "." is only a filler.
    if (c.kind != 2) {
      EXPECT_EQ(files.fGetArchiveMagic(c.path), c.magic) << c.path;
    }
  }
}

TEST(FileSystem, ListsFoldersSortedAndFiltered) {
  ZC_START_FOLDER start;
  ZC_FILE_SYSTEM& files = *ZC_FILE_SYSTEM::fGetFileSystem();
  // Written out of alphabetical order, so the sorted result does not just repeat the order of
  // creation. The two nested names exist to make the folders sub and zed.
  for (const char* name : {"b.xml", "a.png", "c.png", "noext", "sub/inner.png", "zed/x"}) start.fWrite(std::string("Resources/d/") + name, "1");
  std::vector<std::string> names;
  // The third argument chooses between files (false) and folders (true). The fourth is "*" or an
  // extension without its dot, so "noext" shows up only under "*". Neither listing descends:
  // inner.png is never named.
  files.fListFolder("d", names, false, "*");
  EXPECT_EQ(names, (std::vector<std::string>{"a.png", "b.xml", "c.png", "noext"}));
  names.clear();
  files.fListFolder("d", names, true, "*");
  EXPECT_EQ(names, (std::vector<std::string>{"sub", "zed"}));
  names.clear();
  files.fListFolder("d", names, false, "png");
  EXPECT_EQ(names, (std::vector<std::string>{"a.png", "c.png"}));
  names.clear();
  files.fListFolder("missing", names, false, "*");
  EXPECT_TRUE(names.empty());
}

TEST(FileSystem, ListsArchiveNamesInArchiveOrder) {
  ZC_START_FOLDER start;
  ZC_FILE_SYSTEM& files = *ZC_FILE_SYSTEM::fGetFileSystem();
  // A name of 300 bytes: minizip alone would cut it to 260 without a terminator.
  const std::string longName = std::string(150, 'd') + "/" + std::string(145, 'f') + ".txt";
  start.fWrite("stage/b.txt", "b");
  start.fWrite("stage/sub/a.txt", "a");
  start.fWrite("stage/" + longName, "long");
  ASSERT_TRUE(test::fZip(start.fResources() + "/g.zip", start.fPath() + "/stage", {}, {"b.txt", "sub/", "sub/a.txt", longName}));
  std::vector<std::string> names;
  files.fListArchive("g.zip", "", names);
  // The long name starts with 'd' and would come second in a sorted list; here it stays last, as
  // it was packed. The folder's own entry is listed too and keeps its slash.
  EXPECT_EQ(names, (std::vector<std::string>{"b.txt", "sub/", "sub/a.txt", longName}));
  EXPECT_EQ(fRead("g.zip", longName, "").bytes, "long");
  names.clear();
  // The right first bytes do not make an archive. This file begins with the zip magic but has no
  // directory to list, and it yields no names, just like a missing file.
  start.fWrite("Resources/fake.zip", std::string("PK\x03\x04 this is no archive", 24));
  files.fListArchive("fake.zip", "", names);
  files.fListArchive("missing.zip", "", names);
  EXPECT_TRUE(names.empty());
}

TEST(FileSystem, FolderEntryCountsTheFileNotItsTerminator) {
  ZC_START_FOLDER start;
  start.fWrite("Resources/group/ten.bin", "0123456789");
  start.fWrite("Resources/loose.txt", "abc");
  ZC_FILE_SYSTEM::fGetFileSystem();
  const ZS_READ ten = fRead("group", "ten.bin", "");
  EXPECT_EQ(ten.result, RC_OK);
  EXPECT_EQ(ten.size, 10);
  EXPECT_EQ(ten.bytes, "0123456789");
  EXPECT_EQ(fRead("", "loose.txt", "").bytes, "abc");
  // The two failures are told apart: RC_MISSING when the group folder exists but the file does
  // not, RC_FAIL when the group itself is absent.
  EXPECT_EQ(fRead("group", "missing.bin", "").result, RC_MISSING);
  EXPECT_EQ(fRead("nogroup", "ten.bin", "").result, RC_FAIL);
}

TEST(FileSystem, ReadsEncryptedAndPlainArchiveEntries) {
  ZC_START_FOLDER start;
  const test::ZS_MIXED_ARCHIVE archive = test::fMakeMixedArchive(start, "Resources/mixed.zip", kPassword);
  // With an empty map the loops below would pass without checking anything.
  ASSERT_FALSE(archive.contents.empty());
  ZC_FILE_SYSTEM::fGetFileSystem();
  for (const auto& [name, bytes] : archive.contents) {
    const ZS_READ read = fRead("mixed.zip", name, kPassword);
    EXPECT_EQ(read.result, RC_OK) << name;
    EXPECT_EQ(read.size, static_cast<int32_t>(bytes.size())) << name;
    // Compared inside EXPECT_TRUE, so a mismatch prints the entry's name and not its whole
    // content.
    EXPECT_TRUE(read.bytes == bytes) << name;
  }
  // Plain entries open without the password and with a wrong one; encrypted
  // ones never hand out their cipher text.
  for (const std::string& password : {std::string(), std::string("wrong-password-000")}) {
    for (const std::string& name : archive.plain) EXPECT_TRUE(fRead("mixed.zip", name, password).bytes == archive.contents.at(name)) << name;
    // Both an absent and a wrong password give RC_STOP, which keeps them distinct from the RC_FAIL
    // of a name that cannot be found.
    for (const std::string& name : archive.encrypted) EXPECT_EQ(fRead("mixed.zip", name, password).result, RC_STOP) << name << " with '" << password << "'";
  }
  // In an archive an unknown name gives RC_FAIL, unlike the RC_MISSING of a folder group.
  EXPECT_EQ(fRead("mixed.zip", "nosuch.txt", kPassword).result, RC_FAIL);
  EXPECT_EQ(fRead("mixed.zip", "sub", kPassword).result, RC_FAIL);
}

TEST(FileSystem, ReadsArchivesOfTheProjectPacker) {
  ZC_START_FOLDER start;
  start.fWrite("in/text.xml", test::fCompressibleXml("a", 9000, 7));
  start.fWrite("in/noise.bin", test::fNoiseBytes(1500, 8));
  // The files are passed with their folder, yet the entries are found below as plain text.xml and
  // noise.bin.
  ASSERT_TRUE(test::fPack(start, "Resources/packed.zip", kPassword, {"in/text.xml", "in/noise.bin"}));
  ZC_FILE_SYSTEM& files = *ZC_FILE_SYSTEM::fGetFileSystem();
  for (const char* name : {"text.xml", "noise.bin"}) {
    EXPECT_TRUE(fRead("packed.zip", name, kPassword).bytes == start.fRead(std::string("in/") + name)) << name;
    EXPECT_EQ(fRead("packed.zip", name, "wrong-password-000").result, RC_STOP) << name;
  }
  EXPECT_EQ(files.fCheckArchivePassword("packed.zip", kPassword), 0);
  EXPECT_NE(files.fCheckArchivePassword("packed.zip", "wrong-password-000"), 0);
  // Zero is the only good answer. The value for an absent archive is nonzero as well, so a caller
  // who must tell it from a wrong password has to compare with -1000.
  EXPECT_EQ(files.fCheckArchivePassword("missing.zip", kPassword), -1000);
}

// Byte offset of the first central directory record's uncompressed size.
size_t fCentralSizeOffset(const std::string& archive) {
  return archive.find(std::string("PK\x01\x02", 4)) + 24;
}

TEST(FileSystem, RefusesFalseAndOversizedEntries) {
  ZC_START_FOLDER start;
  const std::string text = test::fCompressibleText(4000, 9);
  start.fWrite("stage/a.txt", text);
  ASSERT_TRUE(test::fZip(start.fResources() + "/good.zip", start.fPath() + "/stage", {"-P", kPassword}, {"a.txt"}));
  const std::string good = start.fRead("Resources/good.zip");
  // Returns a copy of the good archive in which only the size claimed by the central directory
  // differs. Zip stores numbers low byte first, so 5000, which is 0x1388, is written as 88 13 00
  // 00.
  auto withSize = [&](uint32_t size) {
    std::string bytes = good;
    for (int i = 0; i < 4; ++i) bytes[fCentralSizeOffset(bytes) + i] = static_cast<char>(size >> (8 * i));
    return bytes;
  };
  start.fWrite("Resources/huge.zip", withSize(0xFFFFFFF0u));
  start.fWrite("Resources/small.zip", withSize(100));
  start.fWrite("Resources/large.zip", withSize(5000));
  start.fWrite("Resources/truncated.zip", good.substr(0, good.size() / 2));
  ZC_FILE_SYSTEM& files = *ZC_FILE_SYSTEM::fGetFileSystem();
  // A claimed size of 0xFFFFFFF0 does not fit the signed 32-bit size of an entry and gives
  // RC_FAIL. Claims of 100 and 5000 for a text of 4000 bytes are plausible but false, one too
  // small and one too large, and both end in RC_STOP.
  EXPECT_EQ(fRead("huge.zip", "a.txt", kPassword).result, RC_FAIL);
  EXPECT_EQ(fRead("small.zip", "a.txt", kPassword).result, RC_STOP);
  EXPECT_EQ(fRead("large.zip", "a.txt", kPassword).result, RC_STOP);
  // The central directory lies at the end of a zip, so half a file has lost it and cannot be
  // opened as an archive.
  EXPECT_EQ(fRead("truncated.zip", "a.txt", kPassword).result, RC_FAIL);
  // The limit is inclusive: with 3999 the text of 4000 bytes is refused, with 4000 it is read. It
  // holds for files in folders as well as for archive entries.
  files.fSetEntrySizeLimit(3999);
  EXPECT_EQ(fRead("good.zip", "a.txt", kPassword).result, RC_FAIL);
  start.fWrite("Resources/folder/big.txt", text);
  EXPECT_EQ(fRead("folder", "big.txt", "").result, RC_FAIL);
  files.fSetEntrySizeLimit(4000);
  EXPECT_EQ(fRead("good.zip", "a.txt", kPassword).bytes, text);
}

// Entries are read through an archive kept open from read to read: one put
// in its place or written over must be read afresh, not from the old file.
TEST(FileSystem, AnArchiveReplacedOrWrittenOverIsReadAfresh) {
  ZC_START_FOLDER start;
  // Leaves the finished archive in Resources under its own name and also returns its bytes. The
  // test needs both: the bytes to write over g.zip, and first.zip itself to rename later.
  auto archiveOf = [&](const std::string& name, const std::string& text) {
    start.fWrite("stage/a.txt", text);
    EXPECT_TRUE(test::fZip(start.fResources() + "/" + name, start.fPath() + "/stage", {"-P", kPassword}, {"a.txt"}));
    return start.fRead("Resources/" + name);
  };
  const std::string first = archiveOf("first.zip", "the first text");
  const std::string second = archiveOf("second.zip", test::fCompressibleText(3000, 4));
  start.fWrite("Resources/g.zip", first);
  EXPECT_EQ(fRead("g.zip", "a.txt", kPassword).bytes, "the first text");
  // A handle or directory kept from the read above would now describe content that is gone.
  start.fWrite("Resources/g.zip", second);  // the same file, written over
  EXPECT_EQ(fRead("g.zip", "a.txt", kPassword).bytes, test::fCompressibleText(3000, 4));
  // On POSIX a rename replaces only the name, so a handle kept open would go on reading the old
  // file without any error.
  fs::rename(start.fResources() + "/first.zip", start.fResources() + "/g.zip");  // another file in its place
  EXPECT_EQ(fRead("g.zip", "a.txt", kPassword).bytes, "the first text");
}

TEST(FileSystem, MakesFoldersAndTruncatesFiles) {
  ZC_START_FOLDER start;
  ZC_FILE_SYSTEM& files = *ZC_FILE_SYSTEM::fGetFileSystem();
  EXPECT_TRUE(files.fMakeFolders("a/b/c/"));
  // The standard library resolves this relative name against the process's current folder, which
  // is Resources here.
  EXPECT_TRUE(fs::is_directory("a/b/c"));
  // An absolute path is accepted too, a backslash counts as a separator, and the last part is made
  // even without a slash behind it.
  EXPECT_TRUE(files.fMakeFolders(start.fPath() + "/abs\\made"));
  EXPECT_TRUE(fs::is_directory(start.fPath() + "/abs/made"));
  start.fWrite("Resources/file", "x");
  // A plain file stands where a folder is needed, so nothing can be made below it.
  EXPECT_FALSE(files.fMakeFolders("file/sub/"));

  // The result speaks of the file and not of the folders: t/u is created on the way, but a file
  // that is not there is neither created nor reported as truncated.
  EXPECT_FALSE(files.fTruncateFile("t/u/missing.txt"));
  EXPECT_TRUE(fs::is_directory("t/u"));
  EXPECT_FALSE(fs::exists("t/u/missing.txt"));
  start.fWrite("Resources/t/full.txt", "content");
  EXPECT_TRUE(files.fTruncateFile("t/full.txt"));
  EXPECT_EQ(fs::file_size("t/full.txt"), 0u);
  EXPECT_FALSE(files.fTruncateFile("noslash.txt"));
}

TEST(FileSystem, ReadsWritesAndMovesFiles) {
  ZC_START_FOLDER start;
  ZC_FILE_SYSTEM& files = *ZC_FILE_SYSTEM::fGetFileSystem();
  EXPECT_EQ(files.fWriteFile("f.bin", "abcd", 4), RC_OK);
  char buffer[4] = {};
  EXPECT_EQ(files.fReadFile("f.bin", buffer, 4), RC_OK);
  EXPECT_EQ(std::string(buffer, 4), "abcd");
  // The length must be available in full: asking for 5 bytes of a file of 4 is a failure, not a
  // short read.
  EXPECT_EQ(files.fReadFile("f.bin", buffer, 5), RC_FAIL);
  EXPECT_EQ(files.fReadFile("f.bin", nullptr, 4), RC_FAIL);
  // Writing does not create missing folders, in contrast to fTruncateFile.
  EXPECT_EQ(files.fWriteFile("nofolder/f.bin", "abcd", 4), RC_FAIL);

  start.fWrite("Resources/other.bin", "other");
  // The destination comes first and the source second. An existing destination is not overwritten,
  // so other.bin must keep its content and f.bin stays for the next move.
  EXPECT_FALSE(files.fMoveFile("other.bin", "f.bin"));
  EXPECT_EQ(start.fRead("Resources/other.bin"), "other");
  EXPECT_TRUE(files.fMoveFile("moved.bin", "f.bin"));
  EXPECT_FALSE(fs::exists("f.bin"));
  EXPECT_EQ(start.fRead("Resources/moved.bin"), "abcd");
  EXPECT_FALSE(files.fMoveFile(nullptr, "moved.bin"));
}

TEST(FileSystem, CopiesAndDeletesTreesWithoutFollowingLinks) {
  ZC_START_FOLDER start;
  ZC_FILE_SYSTEM& files = *ZC_FILE_SYSTEM::fGetFileSystem();
  start.fWrite("outside/keep.txt", "keep");
  start.fWrite("Resources/tree/a.txt", "a");
  start.fWrite("Resources/tree/sub/b.txt", "b");
  // Both links lead out of the tree, one to a folder and one to a file, so following either would
  // touch outside/keep.txt.
  fs::create_directory_symlink(start.fPath() + "/outside", "tree/link");
  fs::create_symlink(start.fPath() + "/outside/keep.txt", "tree/sub/file-link");

  EXPECT_TRUE(files.fCopyTree("copy", "tree"));
  EXPECT_EQ(start.fRead("Resources/copy/sub/b.txt"), "b");
  // Links are copied as links. If the folder behind them were copied instead, the copy would hold
  // its own keep.txt.
  EXPECT_TRUE(fs::is_symlink("copy/link"));
  EXPECT_TRUE(fs::is_symlink("copy/sub/file-link"));
  EXPECT_FALSE(files.fCopyTree("x", "missing"));

  EXPECT_TRUE(files.fDeleteTree("tree"));
  EXPECT_TRUE(files.fDeleteTree("copy"));
  EXPECT_FALSE(fs::exists("tree"));
  EXPECT_FALSE(fs::exists("copy"));
  // Two trees with links to this file have been deleted by now; only the links may have gone with
  // them.
  EXPECT_EQ(start.fRead("outside/keep.txt"), "keep");
  // A tree that is already gone counts as a failure, so deleting twice is not silently accepted.
  EXPECT_FALSE(files.fDeleteTree("tree"));
  EXPECT_FALSE(files.fDeleteTree(nullptr));
}

TEST(FileSystem, AppDataFolderFollowsTheDataHome) {
  ZC_START_FOLDER start;
  ZC_FILE_SYSTEM& files = *ZC_FILE_SYSTEM::fGetFileSystem();
  setenv("XDG_DATA_HOME", "/data/home", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_STREQ(files.fGetAppDataPath(), "/data/home");
  // A relative data home is ignored, as the XDG convention asks, and the folder below HOME is used
  // instead.
  setenv("XDG_DATA_HOME", "relative/home", 1);
  EXPECT_STREQ(files.fGetAppDataPath(), "/home/player/.local/share");
  unsetenv("XDG_DATA_HOME");
  // The slash at the end of HOME must not be doubled in the result.
  setenv("HOME", "/home/player/", 1);
  EXPECT_STREQ(files.fGetAppDataPath(), "/home/player/.local/share");
  unsetenv("HOME");
  const char* fromDatabase = files.fGetAppDataPath();
  ASSERT_NE(fromDatabase, nullptr);
  // Without both variables the path depends on the account that runs the test, so only its ending
  // can be compared.
  EXPECT_TRUE(std::string(fromDatabase).ends_with("/.local/share"));
}

TEST(FileSystem, EntryFileStaysOpenUntilClosed) {
  ZC_START_FOLDER start;
  start.fWrite("Resources/g/e.txt", "12345");
  ZC_FILE_SYSTEM& files = *ZC_FILE_SYSTEM::fGetFileSystem();
  ZS_RESOURCE entry("e.txt");
  entry.container = "g";
  // Set to a value other than zero, so that the reset made by closing can be seen below.
  entry.references = 2;
  EXPECT_EQ(files.fOpenEntryFile(entry), RC_OK);
  EXPECT_EQ(entry.size, 5);
  ASSERT_NE(entry.file, nullptr);
  files.fCloseEntryFile(entry);
  EXPECT_EQ(entry.file, nullptr);
  EXPECT_EQ(entry.size, 0);
  EXPECT_EQ(entry.references, 0);
  // The closed entry is used again: its fields are back to empty, and opening reports the same two
  // failures as loading does.
  entry.name = "missing.txt";
  EXPECT_EQ(files.fOpenEntryFile(entry), RC_MISSING);
  entry.container = "nogroup";
  EXPECT_EQ(files.fOpenEntryFile(entry), RC_FAIL);
}

}  // namespace
}  // namespace ZAN
