// content_check on copies of the built data tree: each row turns one group
// into a plain folder (a form the game reads as well as an archive), breaks
// one thing in it, and expects a failing exit with the line naming the file
// and the fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <pugixml.hpp>

#include "support/program.h"
#include "support/start_folder.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so archives can be read here too. A file that cannot be
// opened gives an empty string, not an error.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Only the first occurrence changes. If the text is not there, the fatal assertion leaves just
// this function with the file untouched, so the caller has to look for the failure itself.
void replaceText(const fs::path& path, const std::string& from, const std::string& to) {
  std::string text = readFile(path);
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << path << " holds no " << from;
  text.replace(at, from.size(), to);
  writeFile(path, text);
}

// Two filled cells on a diagonal: the anti-diagonal has the same clues.
void makeAmbiguous(const fs::path& path) {
  // Turns every cell of a level into one of two types and saves the file in place, leaving the
  // rest of the level as it was.
  pugi::xml_document level;
  ASSERT_TRUE(level.load_file(path.c_str()));
  int columns = 0;
  // Only the leading number of the grid attribute is read; it is the length of a row in the cell
  // list.
  ASSERT_EQ(std::sscanf(level.child("level").child("settings").attribute("grid").value(), "%d", &columns), 1);
  int index = 0;
  for (pugi::xml_node cell : level.child("level").child("gElements").children()) {
    // With cells listed row by row, index columns + 1 is one row down and one to the right. In a
    // grid 5 wide, 0 and 6 are filled: each of the first two rows and columns has a single cell,
    // and filling 1 and 5 instead would give those same clues.
    cell.attribute("type").set_value(index == 0 || index == columns + 1 ? 100 : 101);
    ++index;
  }
  ASSERT_TRUE(level.save_file(path.c_str()));
}

// The group is the path inside the tree and also the start of the expected line. The line is
// looked for as a part of the output, so it may stop early, as the row for elSize does where the
// rest depends on the level.
struct BrokenTree {
  const char* what;
  const char* group;
  std::function<void(const fs::path& group)> breakIt;
  const char* line;
};

// Rows are named by what they break, in the test's name and its messages.
void PrintTo(const BrokenTree& row, std::ostream* out) { *out << row.what; }

// A row should break one thing only and keep the file readable, unless the missing file is the
// fault itself. The end of each line, in brackets, names what needs the broken thing, which is
// often in another group than the one changed.
const BrokenTree kBrokenTrees[] = {
    {"a German key", "data/de",
     [](const fs::path& group) {
       // The key is renamed, not removed, so the table stays well formed and only the lookup of
       // opt_music fails.
       replaceText(group / "strings.xml",
                   "<Row><Cell><Data ss:Type=\"String\">opt_music</Data></Cell>", "<Row><Cell><Data ss:Type=\"String\">opt_musik</Data></Cell>");
     },
     "data/de strings.xml: no text for \"opt_music\" (data/share/main/windows Options.xml)"},
    {"a glyph", "data/share/font",
     [](const fs::path& group) { replaceText(group / "small.xml", "<char id=\"252\" ", "<char id=\"65252\" "); },
     "data/share/font small.xml: no glyphs for \"\u00fc\" (the string tables and typed names)"},
    {"an image", "data/share/image/gui", [](const fs::path& group) { fs::remove(group / "pack_tile.png"); },
     "data/share/image/gui pack_tile.png: missing image (data/share/main/windows packs.xml)"},
    {"a mapped sound", "data/share/main/other",
     [](const fs::path& group) {
       replaceText(group / "sound.xml", "<sound name=\"buttonclick\"", "<sound name=\"buttonklick\"");
     },
     "data/share/main/other sound.xml: no sound \"buttonclick\" in group \"sounds\" (data/share/main/windows Options.xml)"},
    {"a level's uniqueness", "data/share/levels/pack_1", [](const fs::path& group) { makeAmbiguous(group / "p1_01.xml"); },
     "data/share/levels/pack_1 p1_01.xml: not one solution: the clues fit several pictures (data/share/main/other player.xml)"},
    {"a file the edition names", "data/share/main/other", [](const fs::path& group) { fs::remove(group / "store.xml"); },
     "data/share/main/other store.xml: missing or invalid, so the content does not load (the game)"},
    {"a _type", "data/share/main/windows",
     [](const fs::path& group) {
       replaceText(group / "Credits.xml", "_type=\"G_WINDOW_SIMPLE\"", "_type=\"G_WINDOW_PLAIN\"");
     },
     "data/share/main/windows Credits.xml: unknown _type \"G_WINDOW_PLAIN\" (data/share/main/other windows.xml)"},
    {"%i for %s", "data/de",
     [](const fs::path& group) { replaceText(group / "strings.xml", "Paket für %s", "Paket für %i"); },
     "data/de strings.xml: \"confirm_buy_pack\" converts \"%i\" where its caller gives \"%s\" "
     "(data/share/main/windows Confirm_Buy_Pack.xml)"},
    {"a second strings.xml", "data/share/main/windows",
     [](const fs::path& group) {
       // The copy comes from the staged German group, so its content is valid and only its place
       // is wrong. copy_file throws if the target exists, so the group must not hold a strings.xml
       // already.
       fs::copy_file(fs::path(NONOGRAM_TEST_GROUPS_DIR) / "data_de" / "strings.xml", group / "strings.xml");
     },
     "data/share/main/windows strings.xml: a second \"strings.xml\": the game finds it by bare name "
     "(data/share/main/windows)"},
    {"an elSize", "data/share/levels/pack_1",
     [](const fs::path& group) { replaceText(group / "p1_02.xml", "elSize=\"", "elSize=\"1"); },
     "data/share/levels/pack_1 p1_02.xml: elSize "},
    {"exe_file", "data/share/main/other",
     [](const fs::path& group) {
       replaceText(group / "editions.xml", "<exe_file param=\"\"/>", "<exe_file param=\"run.sh\"/>");
     },
     "data/share/main/other editions.xml: exe_file must be empty, not \"run.sh\" (data/share/main/other editions.xml)"},
    {"a negative price", "data/share/main/other",
     [](const fs::path& group) { replaceText(group / "store.xml", "price=\"50\" endless", "price=\"-50\" endless"); },
     "data/share/main/other store.xml: \"refill_hint\" has a negative price (data/share/main/other store.xml)"},
    {"a negative pack price", "data/share/main/other",
     [](const fs::path& group) { replaceText(group / "packs_description.xml", "price=\"250\"", "price=\"-250\""); },
     "data/share/main/other packs_description.xml: pack 1 has a negative price (data/share/main/other packs_description.xml)"},
    {"a name limit", "data/share/main/windows",
     [](const fs::path& group) { replaceText(group / "Players_EditBox.xml", "MAXLEN=\"15\"", "MAXLEN=\"16\""); },
     "data/share/main/windows Players_EditBox.xml: the name entry's MAXLEN is \"16\", not the game's limit 15 (the game)"},
    {"a splash path with ..", "data/share/main/other",
     [](const fs::path& group) {
       // Only the first FILE entry changes: data/splash_studio.png becomes
       // ../Resources/data/splash_studio.png, the path the expected line quotes.
       replaceText(group / "screen_loading.xml", "<FILE>data/", "<FILE>../Resources/data/");
     },
     "data/share/main/other screen_loading.xml: splash path \"../Resources/data/splash_studio.png\" must stay inside "
     "the data tree (data/share/main/other screen_loading.xml)"},
};

// A copy of the built tree, in a start folder of its own.
class ContentCheckCopy {
 protected:
  // Runs for each test, since the fixture is built anew for each; what one row breaks is never
  // seen by another.
  ContentCheckCopy() { fs::copy(NONOGRAM_TEST_RESOURCES_DIR, start.fResources(), fs::copy_options::recursive); }

  // The group as the plain folder of its staged files.
  fs::path unpack(const std::string& group) const {
    const fs::path target = fs::path(start.fResources()) / group;
    std::string id = group;
    // Staged folders are named by the group's path with underscores: data/share/font is found
    // under data_share_font.
    for (char& c : id) c = c == '/' ? '_' : c;
    // The target may be an archive file or a folder. It has to go first: a folder cannot be copied
    // onto a file, and the copy refuses to overwrite files that are already there.
    fs::remove_all(target);
    fs::copy(fs::path(NONOGRAM_TEST_GROUPS_DIR) / id, target, fs::copy_options::recursive);
    return target;
  }

  // Returns the program's exit status and puts what it printed into output. The tests expect 0 for
  // a sound tree and 1 for a broken one.
  int check(std::string& output) const {
    return ZAN::test::fRunProgram({NONOGRAM_CONTENT_CHECK, start.fResources()}, &output);
  }

  ZAN::test::ZC_START_FOLDER start;
};

// The shared part does not derive from a gtest class, so each fixture can add the base it needs,
// with or without a parameter, and still have just one ::testing::Test in it.
class ContentCheckTest : public ContentCheckCopy, public ::testing::TestWithParam<BrokenTree> {};
class ContentCheckFolderTest : public ContentCheckCopy, public ::testing::Test {};

// Every archive as a folder (a tree built as folders already is one): the
// development form passes as the release form does.
TEST_F(ContentCheckFolderTest, AnUntouchedCopyPassesWithEveryGroupAFolder) {
  // The archives are collected before any is unpacked, because unpacking removes and adds entries
  // in the very tree the iterator walks.
  std::vector<std::string> archives;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(start.fResources())) {
    // Archives are known by their first bytes, not by a file extension. rfind with position 0
    // compares at the start only, and a file shorter than the signature does not match.
    if (entry.is_regular_file() && readFile(entry.path()).rfind("PK\x03", 0) == 0)
      archives.push_back(fs::relative(entry.path(), start.fResources()).string());
  }
  for (const std::string& group : archives) unpack(group);
  std::string output;
  EXPECT_EQ(check(output), 0) << output;
}

TEST_P(ContentCheckTest, FailsNamingTheFileAndTheFault) {
  const BrokenTree& row = GetParam();
  const fs::path group = unpack(row.group);
  // A fatal failure inside breakIt returns from the helper only. Without this check the test would
  // go on with an unbroken tree and report a misleading exit status.
  ASSERT_NO_FATAL_FAILURE(row.breakIt(group));
  std::string output;
  // Not fatal, so that a wrong status still lets the next check print the whole output.
  EXPECT_EQ(check(output), 1) << row.what;
  EXPECT_NE(output.find(row.line), std::string::npos) << row.what << ": no line\n  " << row.line << "\nin\n" << output;
}

INSTANTIATE_TEST_SUITE_P(BrokenTrees, ContentCheckTest, ::testing::ValuesIn(kBrokenTrees),
                         [](const ::testing::TestParamInfo<BrokenTree>& info) {
                           std::string name;
                           // gtest does not take spaces or signs in a test name, so only letters
                           // and digits are kept: "%i for %s" becomes "ifors". Two rows whose
                           // texts differ only in the dropped characters would clash, as names
                           // must be unique.
                           for (const char* c = info.param.what; *c; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

}  // namespace
