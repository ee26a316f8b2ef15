/*
 * Checks ZipWriter and the packer tool by letting a separate program, Info-ZIP's unzip, read what
 * they produce. A test adds entries to a writer, takes the archive bytes from finish, saves them
 * in a folder of its own and compares unzip's exit code and output. Name rules and repeatable
 * output are checked on the writer directly, and the packer is run as a separate process on real
 * files.
 */
#include "tools/zippack/zip_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include <unistd.h>

#include "support/program.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using ZAN::test::fRunProgram;

const std::string kPassword = "test-password-0018";

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// The seed is fixed and the standard defines mt19937's sequence, so the bytes are the same on each
// run and platform. Random bytes do not shrink under deflate, which leads the writer to store
// them.
std::vector<std::uint8_t> noise(std::size_t count) {
  std::mt19937 random(42);
  std::vector<std::uint8_t> bytes(count);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

class ZipWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder.
    folder = fs::temp_directory_path() / ("zip_writer_" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Writes to the same name each time, so a second save in one test replaces the first. The stream
  // closes when the function returns, so the archive is complete on disk before unzip opens it.
  std::string save(const std::vector<std::uint8_t>& archive) {
    const fs::path path = folder / "group";
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
    return path.string();
  }

  fs::path folder;
};

// The entries of a protected group come back whole through Info-ZIP's unzip,
// listed in name order whatever the order they were added in.
TEST_F(ZipWriterTest, InfoZipReadsEveryEntryWithThePassword) {
  std::string text;
  // 200 copies of a 16-byte line make 3200 very repetitive bytes, which deflate shrinks well.
  for (int i = 0; i < 200; ++i) text += "<c type=\"101\"/>\n";
  const std::map<std::string, std::vector<std::uint8_t>> entries = {
      {"level.xml", bytesOf(text)},   // deflated
      {"noise.bin", noise(5000)},      // incompressible: stored
      {"empty.txt", {}},
  };
  ZipWriter writer(kPassword);
  for (const char* name : {"noise.bin", "level.xml", "empty.txt"}) writer.add(name, entries.at(name));
  const std::string path = save(writer.finish());

  std::string listing;
  // -Z1 prints bare names, one a line, in the order of the archive's directory. It needs no
  // password because the directory itself is not encrypted.
  ASSERT_EQ(fRunProgram({"unzip", "-Z1", path}, &listing), 0);
  EXPECT_EQ(listing, "empty.txt\nlevel.xml\nnoise.bin\n");
  for (const auto& [name, data] : entries) {
    std::string output;
    // -p sends only the entry's content to the output, so it can be compared byte for byte, the
    // empty entry included.
    ASSERT_EQ(fRunProgram({"unzip", "-P", kPassword, "-p", path, name}, &output), 0) << name;
    EXPECT_EQ(bytesOf(output), data) << name;
  }
  std::string report;
  // -t unpacks the entries and compares their checksums without writing files.
  EXPECT_EQ(fRunProgram({"unzip", "-P", kPassword, "-t", path}, &report), 0) << report;
}

TEST_F(ZipWriterTest, WrongPasswordOpensNothing) {
  ZipWriter writer(kPassword);
  writer.add("strings.xml", bytesOf("<Workbook/>"));
  const std::string path = save(writer.finish());
  std::string output;
  EXPECT_NE(fRunProgram({"unzip", "-P", "another-password-1", "-p", path, "strings.xml"}, &output), 0);
  // Besides the failing exit code, none of the entry's readable text may reach the output.
  EXPECT_EQ(output.find("Workbook"), std::string::npos);
  EXPECT_NE(fRunProgram({"unzip", "-P", "", "-p", path, "strings.xml"}, &output), 0) << "no password";
}

TEST_F(ZipWriterTest, WithoutPasswordWritesPlainEntries) {
  ZipWriter writer("");
  writer.add("a.txt", bytesOf("plain text, plain text, plain text"));
  const std::vector<std::uint8_t> archive = writer.finish();
  // A local header starts with a 4-byte signature and a 2-byte version, so byte 6 is the low byte
  // of the flags, and its bit 0 marks encryption.
  EXPECT_EQ(archive[6] & 1, 0) << "the encryption flag of the first entry";
  std::string output;
  ASSERT_EQ(fRunProgram({"unzip", "-p", save(archive), "a.txt"}, &output), 0);
  EXPECT_EQ(output, "plain text, plain text, plain text");
}

TEST_F(ZipWriterTest, EqualContentGivesEqualBytes) {
  auto build = [](bool reversed) {
    ZipWriter writer(kPassword);
    const std::vector<std::string> names = reversed ? std::vector<std::string>{"b", "a"} : std::vector<std::string>{"a", "b"};
    for (const std::string& name : names) writer.add(name, bytesOf("content of " + name));
    return writer.finish();
  };
  // The order of adding must not show in the result, and nothing random may enter the archive, not
  // even through the encryption.
  EXPECT_EQ(build(false), build(true));
  ZipWriter other("other-password-018");
  other.add("a", bytesOf("content of a"));
  other.add("b", bytesOf("content of b"));
  // Same names and contents under another password: the bytes must differ, which proves that the
  // password takes part in them.
  EXPECT_NE(other.finish(), build(false));
}

TEST(ZipWriter, RefusesNamesTheGameCannotFind) {
  ZipWriter writer(kPassword);
  writer.add("taken.png", {});
  // In turn: an empty name, a blank, a tab, one character too many, and a name already added.
  for (const std::string& name : {std::string(), std::string("with blank.png"), std::string("tab\t.png"),
                                  std::string(260, 'n'), std::string("taken.png")}) {
    EXPECT_THROW(writer.add(name, {}), ZipError) << name.substr(0, 20);
  }
  // 259 characters is the longest name accepted. This also shows that refused names leave the
  // writer usable.
  EXPECT_NO_THROW(writer.add(std::string(259, 'n'), {}));
}

// The packer tool itself: the password comes from a file, and the folder
// form replaces whatever the group held before.
TEST_F(ZipWriterTest, PackerStagesArchivesAndFolders) {
  const std::string packer = NONOGRAM_TEST_BINARY_DIR "/tools/zippack/zippack";
  const fs::path passwordFile = folder / "password";
  // The temporary stream closes at the end of the statement, so the file is written before the
  // packer starts. The line break is not part of the password: unzip opens the archive below
  // without it.
  std::ofstream(passwordFile) << kPassword << "\n";
  const fs::path source = folder / "cursor.png";
  std::ofstream(source) << "not really a picture";
  // The data folder does not exist yet, so the packer has to create the parent folders of its
  // output.
  const fs::path group = folder / "data" / "gui";

  ASSERT_EQ(fRunProgram({packer, "--password-file", passwordFile.string(), "--output", group.string(), source.string()}), 0);
  std::string output;
  ASSERT_EQ(fRunProgram({"unzip", "-P", kPassword, "-p", group.string(), "cursor.png"}, &output), 0);
  EXPECT_EQ(output, "not really a picture");

  ASSERT_EQ(fRunProgram({packer, "--folder", "--output", group.string(), source.string()}), 0);
  ASSERT_TRUE(fs::is_directory(group)) << "the folder form takes the archive's place";
  // A leftover the next run must clear away, since the folder may hold only what was packed last.
  std::ofstream(group / "removed.png") << "x";
  ASSERT_EQ(fRunProgram({packer, "--folder", "--output", group.string(), source.string()}), 0);
  EXPECT_TRUE(fs::exists(group / "cursor.png"));
  EXPECT_FALSE(fs::exists(group / "removed.png"));

  std::ofstream(passwordFile, std::ios::trunc) << "";
  EXPECT_NE(fRunProgram({packer, "--password-file", passwordFile.string(), "--output", group.string(), source.string()}), 0)
      << "an empty password file is refused";
}

}  // namespace
}  // namespace tools
