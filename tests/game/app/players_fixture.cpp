/*
 * Builds the same player twice, as fixed bytes and through the game's own classes, so that tests
 * can hold a save against the one and a load against the other. The folder helper reads and writes
 * raw files under a temporary root without going through the player list. Message boxes are caught
 * by a plain function that fills a vector at file scope, and the hearts clock is replaced in the
 * same way while a player is built. Both replacements are undone afterwards: the clock inside
 * fMakeAnn, the services when the recorder is destroyed.
 */
#include "players_fixture.h"

#include <sys/stat.h>

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

#include "engine/resources/file_system.h"

namespace game::test {

namespace {

// The spaces separate groups for the reader and are dropped by fFromHex. A group must have an even
// number of digits.
const char kAnnHex[] =
    "01 03000000 416e6e 01000000 03000000 416e6e 00004842 0000a042 00 01 01000000"
    " 06000000 6572726f7273 03000000 01 04000000 0000000000c08240 08070000"
    " 01000000 00f15365 00000000 19000000 00000000 01000000 01000000 01000000"
    " 01000000 00000000 00000000 00000000 19000000 01000000 00000000 01000000"
    " 00000000 00 00000000 03000000 00002a42 07000000 6c30312e786d6c 0a";

// The offset of the highest balance in those bytes.
constexpr size_t kMaxScoreOffset = 0x70;

// The clock is installed as a plain function without an argument for state, so the time it returns
// has to live outside it.
int32_t gClockNow = 0;
int32_t fTestClock() { return gClockNow; }

// Shared by all recorders, since the box function cannot know which one is alive. The texts are
// copied into strings, so they stay valid after the caller's buffers are gone.
std::vector<ZC_BOX_RECORDER::ZS_BOX> gBoxes;
void fRecordBox(const char* caption, const char* text) { gBoxes.push_back({caption, text}); }

// Each format prints its arguments in plain view, so a test can compare the whole text of a box,
// count and path included.
const char kTextsXml[] = R"(<Workbook><Worksheet><Table>
<Row><Cell><Data>save_caption</Data></Cell><Cell><Data>Saved players</Data></Cell></Row>
<Row><Cell><Data>save_damaged_some</Data></Cell><Cell><Data>restored %i, copy %s</Data></Cell></Row>
<Row><Cell><Data>save_damaged_none</Data></Cell><Cell><Data>none restored, copy %s</Data></Cell></Row>
<Row><Cell><Data>save_damaged_some_uncopied</Data></Cell><Cell><Data>restored %i, no copy, kept %s</Data></Cell></Row>
<Row><Cell><Data>save_damaged_none_uncopied</Data></Cell><Cell><Data>none restored, no copy, kept %s</Data></Cell></Row>
<Row><Cell><Data>save_failed</Data></Cell><Cell><Data>not saved in %s</Data></Cell></Row>
</Table></Worksheet></Workbook>)";

}  // namespace

// Takes the words between the spaces and turns each pair of digits into one byte: "416e6e" gives
// "Ann".
std::string fFromHex(const std::string& hex) {
  std::string bytes;
  std::istringstream in(hex);
  std::string word;
  while (in >> word) {
    for (size_t i = 0; i + 1 < word.size(); i += 2)
      bytes += static_cast<char>(std::stoi(word.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

std::string fAnnBytes() { return fFromHex(kAnnHex); }

std::string fAnnBytesFirstVersion() { return fAnnBytes().erase(kMaxScoreOffset, 4); }

std::unique_ptr<GG_PLAYER> fPlayerFromXml(const std::string& xml) {
  pugi::xml_document document;
  document.load_string(xml.c_str());
  return std::make_unique<GG_PLAYER>(document.document_element());
}

std::unique_ptr<GG_PLAYER> fMakeAnn() {
  auto ann = fPlayerFromXml(R"(<player name="Ann" sound_volume="50" music_volume="80" passed_tutorial="0"
      game_cursor="1"><playeritems><item name="errors" count="3"/></playeritems>
      <packs><pack id="0"><level id="0" lock="0" stars="3" best_time="42.5" file="l01.xml"/></pack></packs>
    </player>)");
  // Ann holds no "health" item, so her refill is taken from a player with
  // room for hearts, who spent one 1200 s ago.
  auto donor = fPlayerFromXml(R"(<player><playeritems><item name="health" count="5"/></playeritems>
      <health count="5" time_refill_heart="1800"/></player>)");
  // The clock stands still except where it is moved here, so the result does not depend on when
  // the test runs. The heart is spent at 1700000000, which takes 5 down to 4; 1200 s later the
  // update leaves 1800 - 1200 = 600 s to the next.
  const ZT_UNIX_CLOCK previous = fSetHeartsClock(fTestClock);
  gClockNow = 1700000000;
  donor->fGetHearts().fSpend();
  gClockNow += 1200;
  donor->fGetHearts().fUpdate();
  // Puts the former clock back before returning, so later code does not run on the fixed time.
  fSetHeartsClock(previous);
  ann->fGetHearts() = donor->fGetHearts();
  GG_STATISTICS& statistics = ann->fGetStatistics();
  // Raises the balance and with it the highest balance, both to 25 from a new player's 0.
  statistics.fAddScore(25);
  statistics.withoutHint = statistics.withoutHintMax = 1;
  statistics.withoutError = statistics.withoutErrorMax = 1;
  return ann;
}

// Just forms the path. The folder is made by the first fWrite or by a save, so a new object stands
// for a player without any saved file.
ZC_SAVE_FOLDER::ZC_SAVE_FOLDER() : folder(start.fPath() + "/user/nonogram/") {}

// A file that cannot be opened gives an empty string, the same as an empty file; fExists tells the
// two apart.
std::string ZC_SAVE_FOLDER::fReadPath(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void ZC_SAVE_FOLDER::fWrite(const std::string& bytes, const std::string& name) const {
  ZAN::ZC_FILE_SYSTEM::fGetFileSystem()->fMakeFolders(folder);
  // The temporary stream is closed at the end of the statement, so the bytes are in the file when
  // the caller goes on.
  std::ofstream(fPath(name), std::ios::binary | std::ios::trunc) << bytes;
}

bool ZC_SAVE_FOLDER::fExists(const std::string& name) const {
  struct stat info;
  // stat follows links, so a link whose target cannot be reached counts as missing.
  return stat(fPath(name).c_str(), &info) == 0;
}

ZC_BOX_RECORDER::ZC_BOX_RECORDER() {
  // The vector outlives each recorder, so boxes of an earlier test are dropped here.
  gBoxes.clear();
  ZAN::ZS_APP_SERVICES services;
  services.fMessageBox = fRecordBox;
  previous = ZAN::fSetAppServices(services);
  pugi::xml_document document;
  document.load_string(kTextsXml);
  texts.fReadXml(document, 0, 0);
}

// Restores what was set when this recorder was made, so recorders that overlap have to end in the
// reverse order of their making.
ZC_BOX_RECORDER::~ZC_BOX_RECORDER() { ZAN::fSetAppServices(previous); }

const std::vector<ZC_BOX_RECORDER::ZS_BOX>& ZC_BOX_RECORDER::fBoxes() const { return gBoxes; }

}  // namespace game::test
