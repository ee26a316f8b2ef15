// Damaged files of saved players: every whole record before the damage is
// kept, nothing half read is added, the file is copied aside and the player
// told.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "players_fixture.h"

namespace game::test {
namespace {

// Where the fields of the fixture lie, found by a walker of its own that
// follows the file layout (current version) rather than the list's reader.
struct ZS_RECORD_AT {
  // Every member is a byte offset into the fixture, not a size or a count; end is one past the
  // record's last byte. A levelCount of 0 means no pack has been met yet, which cannot clash with
  // a real place because offset 0 holds the flag byte of the file.
  size_t start = 0, end = 0, nameLength = 0, itemCount = 0, pendingCount = 0, packCount = 0, levelCount = 0;
};
struct ZS_LAYOUT {
  // The offset at which the number of players is stored, so that a test can overwrite it; the
  // number itself is records.size().
  size_t playerCount = 0;
  std::vector<ZS_RECORD_AT> records;
};

class ZC_WALKER {
 public:
  // Keeps a reference, not a copy, so the string has to outlive the walker.
  explicit ZC_WALKER(const std::string& bytes) : bytes(bytes) {}
  uint32_t fU32() {
    uint32_t value = 0;
    // Puts the lowest byte first. The cast to unsigned char keeps a byte such as 0xd0 from being
    // sign extended and setting the higher bits of the value.
    for (int i = 0; i < 4; ++i) value |= uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    at += 4;
    return value;
  }
  // fU32 has already moved the position past the length when the length is added, so a string
  // takes 4 bytes plus its own: "Ann" moves the walker by 7.
  void fString() { at += fU32(); }
  void fSkip(size_t count) { at += count; }
  size_t at = 0;

 private:
  const std::string& bytes;
};

ZS_LAYOUT fWalk(const std::string& bytes) {
  ZS_LAYOUT layout;
  ZC_WALKER walk(bytes);
  // The name of the current player is there only when the flag byte is not 0. With a name of three
  // letters the player count lies at 1 + 4 + 3 = 8, without a name at 1.
  if (bytes[walk.at++] != 0) walk.fString();
  layout.playerCount = walk.at;
  const uint32_t players = walk.fU32();
  for (uint32_t p = 0; p < players; ++p) {
    ZS_RECORD_AT record;
    // A record has no header of its own: it begins with the length of its name, so both offsets
    // are the same.
    record.start = record.nameLength = walk.at;
    walk.fString();
    walk.fSkip(4 + 4 + 1 + 1);
    record.itemCount = walk.at;
    for (uint32_t items = walk.fU32(); items > 0; --items) {
      walk.fString();
      walk.fSkip(4);
    }
    walk.fSkip(1 + 4 + 8 + 4);
    record.pendingCount = walk.at;
    // The argument reads the count and steps over it before the skip is made, so one pending entry
    // moves the walker by 4 + 4 bytes and none by 4.
    walk.fSkip(4 * walk.fU32());
    walk.fSkip(4 * 11);
    record.packCount = walk.at;
    for (uint32_t packs = walk.fU32(); packs > 0; --packs) {
      walk.fSkip(4);
      // Keeps the place of the first pack's level count; later packs of the same record leave it
      // alone.
      if (record.levelCount == 0) record.levelCount = walk.at;
      for (uint32_t levels = walk.fU32(); levels > 0; --levels) {
        walk.fSkip(4 + 1 + 4 + 4 + 4);
        walk.fString();
      }
    }
    record.end = walk.at;
    layout.records.push_back(record);
  }
  return layout;
}

// Returns an empty string when the file cannot be opened. The character is held in an int so that
// a 0xff byte is not taken for EOF, which would end the reading early.
std::string fFixture() {
  std::FILE* file = std::fopen(NONOGRAM_SOURCE_DIR "/tests/game/app/fixtures/three_players.save", "rb");
  std::string bytes;
  for (int c; file && (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
  if (file) std::fclose(file);
  return bytes;
}

// Overwrites four bytes in place, lowest first, so the size stays the same and the offsets found
// by fWalk still hold: 2000 is written as d0 07 00 00.
void fPutU32(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// A player's record as the list writes it.
std::string fRecordOf(const ZC_SAVE_FOLDER& folder, const GG_PLAYER& player) {
  const std::string path = folder.fPath("record.bin");
  // Each call uses the same file name, so the file of the call before is removed first and the
  // bytes read back belong to this player alone. The name differs from "players.save", which
  // leaves the list's own file untouched.
  std::remove(path.c_str());
  ZAN::ZC_BINARY_STREAM stream;
  stream.fOpen(path);
  player.fWriteBinary(stream);
  stream.fClose();
  return folder.fRead("record.bin");
}

class PlayerListDamage : public testing::Test {
 protected:
  void SetUp() override {
    fSetSaveVersion(SAVE_VERSION_CURRENT);
    fixture = fFixture();
    layout = fWalk(fixture);
    // The tests index records 0 to 2 and expect three names. A fatal failure here keeps the test
    // body from running.
    ASSERT_EQ(layout.records.size(), 3u);
    // Ties the walker to the real file: after the last record just the one byte of the terminator
    // may remain. If the layout changes and fWalk does not, this stops the tests before they
    // damage the wrong bytes.
    ASSERT_EQ(layout.records.back().end + 1, fixture.size());
  }

  // Loads the bytes as the list's file into a new list; the copies aside
  // from earlier loads are removed first.
  std::unique_ptr<ZC_LIST> fLoad(const std::string& bytes) {
    // A copy left by an earlier load would still hold the first name, and the next copy would go
    // to the one ending in ".1", while the tests look for the plain name.
    for (const char* name : {"players.save.damaged", "players.save.damaged.1"}) std::remove(folder.fPath(name).c_str());
    folder.fWrite(bytes);
    auto list = std::make_unique<ZC_LIST>();
    list->fGetNotices().fSetTexts(boxes.fTexts());
    list->fLoad(folder.fFolder());
    return list;
  }

  ZC_SAVE_FOLDER folder;
  // Lists receive a pointer to the texts inside this recorder. As a member of the fixture it
  // outlives the lists made in the test bodies.
  ZC_BOX_RECORDER boxes;
  std::string fixture;
  ZS_LAYOUT layout;
};

// The baseline for the other tests: without damage the same bytes give three players and no
// notice, so what those tests see comes from the damage they do.
TEST_F(PlayerListDamage, FixtureLoadsWhole) {
  auto list = fLoad(fixture);
  EXPECT_EQ(list->fGetPlayerNames(), (std::vector<std::wstring>{L"Ann", L"Bob", L"Cid"}));
  EXPECT_EQ(list->fGetCurrentPlayer()->fGetName(), L"Bob");
  EXPECT_FALSE(list->fGetNotices().fHasDamage());
}

TEST_F(PlayerListDamage, EveryCutKeepsTheRecordsWhollyBeforeIt) {
  const std::vector<std::wstring> names = {L"Ann", L"Bob", L"Cid"};
  // The cut is the number of bytes kept, from an empty file up to the file without its terminator.
  // The whole fixture is left out, as FixtureLoadsWhole covers it.
  for (size_t cut = 0; cut < fixture.size(); ++cut) {
    SCOPED_TRACE(cut);
    auto list = fLoad(fixture.substr(0, cut));
    // Counts the records that end at or before the cut. A cut exactly at the end of the first
    // record gives 1 and expects Ann; one byte less gives 0 and expects an empty list, though
    // nearly all of her record is there.
    size_t whole = 0;
    while (whole < 3 && layout.records[whole].end <= cut) ++whole;
    EXPECT_EQ(list->fGetPlayerNames(), std::vector<std::wstring>(names.begin(), names.begin() + whole));
    // Only the missing terminator leaves every record whole, and says nothing.
    EXPECT_EQ(list->fGetNotices().fHasDamage(), whole < 3);
    if (whole < 3) {
      EXPECT_EQ(folder.fRead("players.save.damaged"), fixture.substr(0, cut));
    }
  }
}

TEST_F(PlayerListDamage, EveryFlippedBitKeepsTheRecordsBeforeIt) {
  // The undamaged players are written out once as the reference, before the loop starts to replace
  // the list's file.
  const auto original = fLoad(fixture);
  std::vector<std::string> records;
  for (const std::wstring& name : original->fGetPlayerNames())
    records.push_back(fRecordOf(folder, *original->fFindPlayer(name)));
  for (size_t at = 0; at < fixture.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      SCOPED_TRACE(testing::Message() << "byte " << at << " bit " << bit);
      std::string bytes = fixture;
      bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
      auto list = fLoad(bytes);
      // Checks the records that end before the flipped byte and no others, since a flip may leave
      // a record readable with another value, such as a changed volume. For a flip in front of the
      // first record the loop body does not run, and the test asks no more than that the load
      // returns.
      for (size_t r = 0; r < 3 && layout.records[r].end <= at; ++r) {
        // Guards the index into the names below: a lost player ends the test here instead of
        // reading past the end of the vector.
        ASSERT_LT(r, static_cast<size_t>(list->fGetPlayerCount()));
        EXPECT_EQ(fRecordOf(folder, *list->fFindPlayer(list->fGetPlayerNames()[r])), records[r]);
      }
    }
  }
}

TEST_F(PlayerListDamage, BadCountsAndLengths) {
  struct ZS_CASE {
    const char* what;
    std::string bytes;
    std::vector<std::wstring> players;
    bool damaged;
  };
  // Works on a copy of the fixture, so each case has exactly one wrong number.
  const auto with = [this](size_t at, uint32_t value) {
    std::string bytes = fixture;
    fPutU32(bytes, at, value);
    return bytes;
  };
  const std::vector<ZS_RECORD_AT>& r = layout.records;
  // Records carry no size in front, so a bad length or count hides where the next record begins:
  // damage in Bob's loses Cid's too, though its bytes are intact. A player count that is too high
  // costs nobody, as the three records are read before the data runs out. Bytes after the
  // terminator are no damage.
  const ZS_CASE cases[] = {
      {"player count 0xFFFFFFFF", with(layout.playerCount, 0xFFFFFFFF), {L"Ann", L"Bob", L"Cid"}, true},
      {"first name length 0xFFFFFFFF", with(r[0].nameLength, 0xFFFFFFFF), {}, true},
      {"second name length 2000", with(r[1].nameLength, 2000), {L"Ann"}, true},
      {"item count 0x7FFFFFFF", with(r[1].itemCount, 0x7FFFFFFF), {L"Ann"}, true},
      {"pending count 0x7FFFFFFF", with(r[1].pendingCount, 0x7FFFFFFF), {L"Ann"}, true},
      {"pack count 0x7FFFFFFF", with(r[2].packCount, 0x7FFFFFFF), {L"Ann", L"Bob"}, true},
      {"level count 0x7FFFFFFF", with(r[2].levelCount, 0x7FFFFFFF), {L"Ann", L"Bob"}, true},
      {"garbage after the terminator", fixture + "garbage", {L"Ann", L"Bob", L"Cid"}, false},
      {"no terminator", fixture.substr(0, fixture.size() - 1), {L"Ann", L"Bob", L"Cid"}, false},
      {"an empty file", "", {}, true},
      {"1 MiB of noise", ZAN::test::fNoiseBytes(1 << 20, 7), {}, true},
  };
  for (const ZS_CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // The recorder keeps its boxes from case to case, so each case compares with the number before
    // its own load.
    const size_t boxesBefore = boxes.fBoxes().size();
    auto list = fLoad(c.bytes);
    EXPECT_EQ(list->fGetPlayerNames(), c.players);
    list->fGetNotices().fShowDamage();
    // The second call must add no box: a damaged load is told once.
    list->fGetNotices().fShowDamage();
    ASSERT_EQ(boxes.fBoxes().size(), boxesBefore + (c.damaged ? 1 : 0));
    if (!c.damaged) continue;
    const std::string copy = folder.fPath("players.save.damaged");
    // Follows the formats in the recorder's table. For the second name length of 2000 one player
    // is left, so the text starts with "restored 1, copy " and ends with the path.
    const std::string text = c.players.empty() ? "none restored, copy " + copy
                                                : "restored " + std::to_string(c.players.size()) + ", copy " + copy;
    EXPECT_EQ(boxes.fBoxes().back().caption, "Saved players");
    EXPECT_EQ(boxes.fBoxes().back().text, text);
    EXPECT_EQ(folder.fRead("players.save.damaged"), c.bytes);
  }
}

TEST_F(PlayerListDamage, StaleTemporaryFileIsNeverRead) {
  folder.fWrite("\x01\x05\0\0\0Stale", "players.save.tmp");
  auto list = fLoad(fixture);
  EXPECT_EQ(list->fGetPlayerCount(), 3);
  EXPECT_FALSE(list->fGetNotices().fHasDamage());
  ASSERT_TRUE(list->fSave(folder.fFolder()));
  // The load and the save together must give back the fixture byte for byte, so nothing of the
  // leftover file has slipped in.
  EXPECT_EQ(folder.fRead(), fixture);
  EXPECT_FALSE(folder.fExists("players.save.tmp"));
}

// The copy is made before any save can replace the damaged file, and a
// later copy never replaces an earlier one.
TEST_F(PlayerListDamage, CopiesAsideBeforeAnySave) {
  const std::string first = fixture.substr(0, 300);
  folder.fWrite(first);
  ZC_LIST list;
  list.fLoad(folder.fFolder());
  // The save puts a new file in place of the damaged one, so from here on the 300 bytes exist in
  // the copy alone.
  ASSERT_TRUE(list.fSave(folder.fFolder()));
  EXPECT_EQ(folder.fRead("players.save.damaged"), first);

  // Another length than the first, so the two copies can be told apart below.
  const std::string second = fixture.substr(0, 200);
  folder.fWrite(second);
  ZC_LIST again;
  again.fLoad(folder.fFolder());
  EXPECT_EQ(again.fGetNotices().fGetDamagedCopyPath(), folder.fPath("players.save.damaged.1"));
  EXPECT_EQ(folder.fRead("players.save.damaged"), first);
  EXPECT_EQ(folder.fRead("players.save.damaged.1"), second);
}

// Without a copy the damaged file is the only trace of the players it held:
// the run plays on with what was read, says so, and never saves over it.
TEST_F(PlayerListDamage, WithoutACopyTheDamagedFileIsNeverReplaced) {
  // The first cut lies inside the first record and restores nobody; the second lies 20 bytes into
  // the third record and restores two. Together they reach both texts for a missing copy.
  for (const size_t cut : {size_t{20}, layout.records[1].end + 20}) {
    SCOPED_TRACE(cut);
    const std::string damaged = fixture.substr(0, cut);
    folder.fWrite(damaged);
    // The copy's free name leads through the file itself, which refuses it
    // whoever runs the test (root included).
    const std::string copy = folder.fPath("players.save.damaged");
    // Clears the link made in the round before, as symlink fails on a name that exists. Removing a
    // link leaves its target alone.
    std::remove(copy.c_str());
    // The target is resolved from the link's own folder. There "players.save" is a regular file,
    // so going through it as if it were a folder fails, both when the name is looked up and when
    // it is opened.
    ASSERT_EQ(symlink("players.save/copy", copy.c_str()), 0);
    const size_t boxesBefore = boxes.fBoxes().size();
    ZC_LIST list;
    list.fGetNotices().fSetTexts(boxes.fTexts());
    // The capture surrounds the load alone, so the message must come from fLoad itself and not
    // from fShowDamage or a later save.
    testing::internal::CaptureStderr();
    list.fLoad(folder.fFolder());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(folder.fPath() + " is damaged and no copy of it could be made"), std::string::npos) << said;
    EXPECT_TRUE(list.fIsSavingRefused());
    list.fGetNotices().fShowDamage();
    ASSERT_EQ(boxes.fBoxes().size(), boxesBefore + 1);
    const int restored = list.fGetPlayerCount();
    EXPECT_EQ(boxes.fBoxes().back().text, restored ? "restored " + std::to_string(restored) + ", no copy, kept " + folder.fPath()
                                                   : "none restored, no copy, kept " + folder.fPath());

    // Play goes on: a new player, a save, another; the file stays as found
    // and no second box tells of a failed save.
    EXPECT_TRUE(list.fAddPlayer(new GG_PLAYER(L"Dee")));
    // Two attempts, because neither the first refusal nor the added player may open the way for a
    // later save.
    EXPECT_FALSE(list.fSave(folder.fFolder()));
    EXPECT_FALSE(list.fSave(folder.fFolder()));
    EXPECT_EQ(folder.fRead(), damaged);
    EXPECT_EQ(boxes.fBoxes().size(), boxesBefore + 1);
  }
}

}  // namespace
}  // namespace game::test
