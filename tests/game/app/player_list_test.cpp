// The list's rules: unique names, the current player, loading order.
#include <gtest/gtest.h>

#include "players_fixture.h"

namespace game::test {
namespace {

// Lowest byte first, as the saved file stores its numbers.
void fAppendU32(std::string& bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A file of default players with the given names, stored as raw bytes.
std::string fFile(const ZC_SAVE_FOLDER& folder, const std::string& current, const std::vector<std::string>& names) {
  // A real save supplies the part of a record after the name, so this helper need not know its
  // fields. The names are then put in as bytes, which allows duplicates and broken UTF-8 that a
  // list would not write itself. The save leaves its own "players.save" in the folder; the caller
  // has to write the returned bytes over it.
  ZC_LIST nameless;
  nameless.fAddPlayer(new GG_PLAYER());
  nameless.fSave(folder.fFolder());
  const std::string saved = folder.fRead();
  // has_current, the empty current name and the count come before the
  // record's empty name; the terminator after the record.
  const std::string afterName = saved.substr(9 + 4, saved.size() - 9 - 4 - 1);
  // An empty current name stands for no current player: the flag is 0 and neither length nor name
  // follows.
  std::string bytes(1, current.empty() ? '\0' : '\1');
  if (!current.empty()) {
    fAppendU32(bytes, static_cast<uint32_t>(current.size()));
    bytes += current;
  }
  fAppendU32(bytes, static_cast<uint32_t>(names.size()));
  for (const std::string& name : names) {
    fAppendU32(bytes, static_cast<uint32_t>(name.size()));
    bytes += name + afterName;
  }
  return bytes + "\n";
}

// Follows one list through its changes. The first player added becomes current, later ones do not
// change that, and a refused call leaves the list and the current player as they were.
TEST(PlayerList, AddRemoveSelect) {
  ZC_LIST list;
  auto* first = new GG_PLAYER(L"Ann");
  ASSERT_TRUE(list.fAddPlayer(first));
  EXPECT_EQ(list.fGetCurrentPlayer(), first);
  auto* second = new GG_PLAYER(L"Bob");
  ASSERT_TRUE(list.fAddPlayer(second));
  EXPECT_EQ(list.fGetCurrentPlayer(), first);

  // Lives on the stack, so the refused add must not take ownership of it: deleting it with the
  // list would be an error.
  GG_PLAYER same(L"Ann");
  EXPECT_FALSE(list.fAddPlayer(&same));
  EXPECT_FALSE(list.fAddPlayer(nullptr));
  EXPECT_EQ(list.fGetPlayerNames(), (std::vector<std::wstring>{L"Ann", L"Bob"}));
  // Names are compared with their case, so "ann" does not find "Ann".
  EXPECT_EQ(list.fFindPlayer(L"ann"), nullptr);

  EXPECT_TRUE(list.fSelectPlayer(second));
  EXPECT_EQ(list.fGetCurrentPlayer(), second);
  EXPECT_FALSE(list.fSelectPlayerByName(L"Cid"));
  EXPECT_EQ(list.fGetCurrentPlayer(), second);
  EXPECT_FALSE(list.fSelectPlayer(nullptr));

  EXPECT_FALSE(list.fRemovePlayer(L"Cid"));
  EXPECT_TRUE(list.fRemovePlayer(L"Bob"));
  // Bob was the current player. Removing him leaves nobody current, although Ann is still in the
  // list.
  EXPECT_EQ(list.fGetCurrentPlayer(), nullptr);
  EXPECT_EQ(list.fGetPlayerCount(), 1);
}

TEST(PlayerList, LoadPicksCurrentAndDropsDuplicates) {
  struct ZS_CASE {
    const char* what;
    std::string current;
    std::vector<std::string> names;
    std::vector<std::wstring> loaded;
    std::wstring expectedCurrent;
  };
  // A missing or unknown current name falls back to the first player. Of the records Ann, Ann, Cid
  // the second is dropped and reading goes on, so Cid is still found and current. In the last case
  // the literal is split because the b would otherwise be read as part of the hex escape; the
  // stray ff and the unfinished e2 82 each become one U+FFFD.
  const ZS_CASE cases[] = {
      {"no current: the first", "", {"Ann", "Bob"}, {L"Ann", L"Bob"}, L"Ann"},
      {"the second named", "Bob", {"Ann", "Bob"}, {L"Ann", L"Bob"}, L"Bob"},
      {"an unknown name", "Eve", {"Ann", "Bob"}, {L"Ann", L"Bob"}, L"Ann"},
      {"a duplicate keeps the records after it", "Cid", {"Ann", "Ann", "Cid"}, {L"Ann", L"Cid"}, L"Cid"},
      {"names in UTF-8", "J\xc3\xbcrgen", {"J\xc3\xbcrgen"}, {L"J\u00fcrgen"}, L"J\u00fcrgen"},
      {"bad UTF-8 is replaced", "", {"a\xff" "b\xe2\x82"}, {L"a\ufffdb\ufffd"}, L"a\ufffdb\ufffd"},
  };
  for (const ZS_CASE& c : cases) {
    SCOPED_TRACE(c.what);
    ZC_SAVE_FOLDER folder;
    // The argument is evaluated first, so the save inside fFile is done before its result replaces
    // the file.
    folder.fWrite(fFile(folder, c.current, c.names));
    fSetSaveVersion(SAVE_VERSION_CURRENT);
    ZC_LIST list;
    // A dropped duplicate, an unknown current name or replaced characters do not make the load
    // fail.
    EXPECT_TRUE(list.fLoad(folder.fFolder()));
    EXPECT_EQ(list.fGetPlayerNames(), c.loaded);
    ASSERT_NE(list.fGetCurrentPlayer(), nullptr);
    EXPECT_EQ(list.fGetCurrentPlayer()->fGetName(), c.expectedCurrent);
  }
}

TEST(PlayerList, MissingFileLeavesTheListEmpty) {
  ZC_SAVE_FOLDER folder;
  ZC_LIST list;
  // A missing file is reported by the return value alone; the list stays usable and empty.
  EXPECT_FALSE(list.fLoad(folder.fFolder()));
  EXPECT_EQ(list.fGetPlayerCount(), 0);
  EXPECT_EQ(list.fGetCurrentPlayer(), nullptr);
}

}  // namespace
}  // namespace game::test
