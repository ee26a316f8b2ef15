#include "engine/resources/binary_stream.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/start_folder.h"

namespace ZAN {
namespace {

namespace fs = std::filesystem;
using test::ZC_START_FOLDER;

std::string fHex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string hex;
  for (unsigned char byte : bytes) {
    if (!hex.empty()) hex += ' ';
    hex += digits[byte >> 4];
    hex += digits[byte & 15];
  }
  return hex;
}

TEST(BinaryStream, WritesGoldenBytes) {
  ZC_START_FOLDER start;
  const struct {
    const char* what;
    void (*write)(ZC_BINARY_STREAM&);
    const char* bytes;
  } cases[] = {
      {"int 1, true, \"ab\"",
       [](ZC_BINARY_STREAM& s) {
         const int32_t one = 1;
         const bool yes = true;
         const std::string ab = "ab";
         s.fWriteInt(&one);
         s.fWriteBool(&yes);
         s.fWriteString(&ab);
       },
       "01 00 00 00 01 02 00 00 00 61 62"},
      {"float 1.0, double 1.0",
       [](ZC_BINARY_STREAM& s) {
         const float f = 1.0f;
         const double d = 1.0;
         s.fWriteFloat(&f);
         s.fWriteDouble(&d);
       },
       "00 00 80 3F 00 00 00 00 00 00 F0 3F"},
      {"empty string, end of line",
       [](ZC_BINARY_STREAM& s) {
         const std::string empty;
         s.fWriteString(&empty);
         s.fWriteEndl();
       },
       "00 00 00 00 0A"},
      {"negative long, uint, int64",
       [](ZC_BINARY_STREAM& s) {
         const int32_t minusTwo = -2;
         const uint32_t big = 0x80000001u;
         const int64_t wide = -0x0102030405060708;
         s.fWriteLong(&minusTwo);
         s.fWriteUInt(&big);
         s.fWriteInt64(&wide);
       },
       "FE FF FF FF 01 00 00 80 F8 F8 F9 FA FB FC FD FE"},
  };
  int index = 0;
  for (const auto& c : cases) {
    const std::string path = "golden" + std::to_string(index++);
    ZC_BINARY_STREAM stream;
    ASSERT_TRUE(stream.fOpen(path));
    c.write(stream);
    stream.fClose();
    EXPECT_EQ(fHex(start.fRead(path)), c.bytes) << c.what;
  }
}

TEST(BinaryStream, ReadsBackWhatItWrote) {
  ZC_START_FOLDER start;
  ZC_BINARY_STREAM stream;
  ASSERT_TRUE(stream.fOpen("values"));
  const bool yes = true;
  const int32_t number = -123456;
  const uint32_t count = 7;
  const int64_t time = 1700000000123;
  const float ratio = 0.25f;
  const double precise = 3.141592653589793;
  const std::string name = std::string("pl\0ayer", 7);
  stream.fWriteBool(&yes);
  stream.fWriteInt(&number);
  stream.fWriteUInt(&count);
  stream.fWriteInt64(&time);
  stream.fWriteFloat(&ratio);
  stream.fWriteDouble(&precise);
  stream.fWriteString(&name);
  stream.fWriteBytes("xyz", 3);
  ASSERT_TRUE(stream.fOpen("values"));
  bool b = false;
  int32_t i = 0;
  uint32_t u = 0;
  int64_t l = 0;
  float f = 0;
  double d = 0;
  std::string s;
  char raw[3] = {};
  stream.fReadBool(&b);
  stream.fReadInt(&i);
  stream.fReadUInt(&u);
  stream.fReadInt64(&l);
  stream.fReadFloat(&f);
  stream.fReadDouble(&d);
  stream.fReadString(&s);
  stream.fReadBytes(raw, 3);
  EXPECT_TRUE(b);
  EXPECT_EQ(i, number);
  EXPECT_EQ(u, count);
  EXPECT_EQ(l, time);
  EXPECT_EQ(f, ratio);
  EXPECT_EQ(d, precise);
  EXPECT_EQ(s, name);
  EXPECT_EQ(std::string(raw, 3), "xyz");
  EXPECT_FALSE(stream.fIsEof());
}

TEST(BinaryStream, RewritesInPlaceWithoutShortening) {
  ZC_START_FOLDER start;
  start.fWrite("save", std::string(100, 'o'));
  ZC_BINARY_STREAM stream;
  ASSERT_TRUE(stream.fOpen("save"));
  stream.fWriteBytes("0123456789", 10);
  stream.fClose();
  EXPECT_EQ(start.fRead("save"), "0123456789" + std::string(90, 'o'));
}

TEST(BinaryStream, CreatesOnlyAMissingFile) {
  ZC_START_FOLDER start;
  ZC_BINARY_STREAM stream;
  EXPECT_TRUE(stream.fOpen("new"));
  stream.fClose();
  EXPECT_TRUE(fs::exists("new"));
  EXPECT_EQ(fs::file_size("new"), 0u);
  // An open that fails for another reason than a missing file creates
  // nothing; then every read and write does nothing.
  fs::create_directory("folder");
  EXPECT_FALSE(stream.fOpen("folder"));
  EXPECT_FALSE(stream.fOpen("nofolder/file"));
  EXPECT_FALSE(fs::exists("nofolder"));
  int32_t value = 42;
  stream.fWriteInt(&value);
  stream.fReadInt(&value);
  EXPECT_EQ(value, 42);
}

TEST(BinaryStream, OpenForReadingOnlyReads) {
  ZC_START_FOLDER start;
  ZC_BINARY_STREAM stream;
  EXPECT_FALSE(stream.fOpenForReading("missing"));
  EXPECT_FALSE(fs::exists("missing"));
  start.fWrite("kept", std::string("\x2a\0\0\0", 4));
  fs::permissions("kept", fs::perms::owner_read);
  ASSERT_TRUE(stream.fOpenForReading("kept"));
  int32_t value = 0;
  stream.fReadInt(&value);
  EXPECT_EQ(value, 42);
  stream.fWriteInt(&value);
  stream.fWriteEndl();
  EXPECT_TRUE(stream.fHasFailed());
  stream.fClose();
  EXPECT_EQ(fs::file_size("kept"), 4u);
}

TEST(BinaryStream, NeverOpenedStreamTouchesNothing) {
  ZC_START_FOLDER start;
  ZC_BINARY_STREAM stream;
  std::string text = "kept";
  double number = 2.5;
  stream.fReadString(&text);
  stream.fReadDouble(&number);
  stream.fWriteString(&text);
  stream.fWriteEndl();
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(number, 2.5);
  EXPECT_TRUE(fs::is_empty(start.fPath()));
}

TEST(BinaryStream, ReadsCutShortLeaveTheirTargets) {
  ZC_START_FOLDER start;
  const struct {
    const char* what;
    std::string file;
    bool readsString;
  } cases[] = {
      {"value cut", std::string("\x05\x00", 2), false},
      {"string bytes cut", std::string("\x0A\x00\x00\x00" "abc", 7), true},
      {"absurd string length", std::string("\xFF\xFF\xFF\xFF" "abc", 7), true},
      {"string length cut", std::string("\x02\x00", 2), true},
  };
  for (const auto& c : cases) {
    start.fWrite("cut", c.file);
    ZC_BINARY_STREAM stream;
    ASSERT_TRUE(stream.fOpen("cut"));
    int32_t number = 9;
    std::string text = "old";
    if (c.readsString) {
      stream.fReadString(&text);
    } else {
      stream.fReadInt(&number);
    }
    EXPECT_EQ(number, 9) << c.what;
    EXPECT_EQ(text, "old") << c.what;
    EXPECT_TRUE(stream.fIsEof()) << c.what;
    EXPECT_TRUE(stream.fHasFailed()) << c.what;
    // Every later read does nothing, even one that would fit.
    start.fWrite("cut", std::string(16, '\x01'));
    stream.fReadInt(&number);
    EXPECT_EQ(number, 9) << c.what;
  }
}

TEST(BinaryStream, ReplaceSwapsTheWholeFileAtCommit) {
  ZC_START_FOLDER start;
  start.fWrite("players.save", std::string(50, 'o'));
  ZC_BINARY_STREAM stream;
  ASSERT_TRUE(stream.fOpenReplace("players.save"));
  stream.fWriteBytes("new", 3);
  EXPECT_EQ(start.fRead("players.save"), std::string(50, 'o'));
  EXPECT_TRUE(stream.fCommit());
  EXPECT_EQ(start.fRead("players.save"), "new");
  EXPECT_FALSE(fs::exists("players.save.tmp"));

  // Closed without a commit: the old file stays and nothing is left behind.
  ASSERT_TRUE(stream.fOpenReplace("players.save"));
  stream.fWriteBytes("abandoned", 9);
  stream.fClose();
  EXPECT_EQ(start.fRead("players.save"), "new");
  EXPECT_FALSE(fs::exists("players.save.tmp"));
  EXPECT_FALSE(stream.fOpenReplace("nofolder/players.save"));
  EXPECT_FALSE(stream.fCommit());
}

TEST(BinaryStream, ReplaceSurvivesACrashBeforeTheRename) {
  ZC_START_FOLDER start;
  start.fWrite("players.save", "whole old save");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ZC_BINARY_STREAM stream;
    if (stream.fOpenReplace("players.save")) {
      stream.fWriteBytes("half a new s", 12);
      stream.fWriteEndl();
    }
    _exit(0);  // dies before the commit, destructors unrun
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(start.fRead("players.save"), "whole old save");
  EXPECT_TRUE(fs::exists("players.save.tmp"));
  ZC_BINARY_STREAM stream;
  ASSERT_TRUE(stream.fOpenReplace("players.save"));
  stream.fWriteBytes("next", 4);
  ASSERT_TRUE(stream.fCommit());
  EXPECT_EQ(start.fRead("players.save"), "next");
}

}  // namespace
}  // namespace ZAN
