/*
 * Drives the real game in a virtual X display for the tour tests: starts it with a save folder of
 * its own, clicks and types as a player would, and judges the result by counting colours in
 * screenshots. fLaunch sets game and fStartAtTheTitle then finds window, which the clicks and
 * counts rely on. fShows and fClick put the newest screenshot in shot before they ask their
 * condition, so conditions read shot and need no argument. A trophy pop-up that opens meanwhile is
 * handled through trophyPopup. Level data is read from the game's own archives and turned into
 * cell centres and drags.
 */
#include "e2e/tour/tour_run.h"

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/message_box.h"
#include "support/wait.h"

namespace ZAN::test {

namespace {

namespace fs = std::filesystem;

// Appended to the test's start folder; "user" is what fLaunch passes as XDG_DATA_HOME. The closing
// slash lets callers add a file name directly.
const char* const kSaveFolder = "/user/Gridwork Games/Nonogram/";
// The title's Quit.
const int kQuitX = 512, kQuitY = 614;
// The trophy pop-up: the top of its plate, its OK, and its plate on either
// side of OK, where the finish window has buttons and the title its
// backdrop (both also have cream above and a button there).
const uint32_t kPopupPlateColor = 0xFDFBF6;
const ZS_LOGICAL_BOX kPopupPlate = {300, 180, 724, 240};
const ZS_LOGICAL_BOX kPopupOk = {450, 544, 574, 570};
// Left and right of OK, each with 30 pixels left out between it and kPopupOk.
const ZS_LOGICAL_BOX kPopupBesideOk[] = {{300, 544, 420, 570}, {604, 544, 724, 570}};
const int kPopupOkX = 512, kPopupOkY = 556;

// A file that cannot be opened reads as an empty string, without an error.
std::string fReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// One axis of a level's grid as the level screen lays it out: the cells
// `size` apart, the blocks of `block` cells drawn `shift` closer together
// (a negative shift opens a gap), the whole area centred on `position`.
std::vector<int> fCellCentres(int cells, int block, float size, int shift, float position) {
  // With no blocks (0) the whole axis counts as one block, and no cell is shifted against another.
  const int span = block != 0 ? block : cells;
  // Rounded up, and the area takes a partly filled last block at full size: 7 cells in blocks of 5
  // are centred as 10.
  const int blocks = block != 0 ? (cells + block - 1) / block : 1;
  // Ten cells of 30 in blocks of 5 with shift -4: 5 * 30 * 2 + 3 * 4 = 312, a gap of 4 at both
  // ends and between the blocks.
  const int area = static_cast<int>(static_cast<float>(span) * size * static_cast<float>(blocks) -
                                    static_cast<float>((blocks + 1) * shift));
  // In that example, around position 512, first is 512 - 156 + 4 = 360.
  const float first = position - static_cast<float>(area / 2) - static_cast<float>(shift);
  std::vector<int> centres;
  for (int i = 0; i < cells; ++i) {
    // Blocks wholly before this cell, each adding one shift: in the example cell 0 is centred at
    // 375 and cell 5 at 360 + 15 + 150 + 4 = 529.
    const int passed = block != 0 ? i / block : 0;
    centres.push_back(static_cast<int>(first + size / 2 + static_cast<float>(i) * size -
                                       static_cast<float>(passed * shift)));
  }
  return centres;
}

}  // namespace

// Covers each filled cell with exactly one drag of button 1: first the vertical runs of column 0,
// then horizontal runs of what is left. One blank cell, if there is one, gets button 3.
std::vector<ZS_CELL_DRAG> fWinningDrags(const ZS_TOUR_LEVEL& level) {
  std::vector<bool> open(level.filled.size(), false);
  std::vector<ZS_CELL_DRAG> drags;
  const auto isOpen = [&](int row, int column) { return open[static_cast<size_t>(row * level.columns + column)]; };
  for (int row = 0; row < level.rows; ++row) {
    // Only the top cell of a run starts a drag. Column 0 filled in rows 0, 1 and 3 gives the drags
    // 0 to 1 and 3 to 3.
    if (!level.fIsFilled(row, 0) || (row > 0 && level.fIsFilled(row - 1, 0))) continue;
    int end = row;
    while (end + 1 < level.rows && level.fIsFilled(end + 1, 0)) ++end;
    drags.push_back({1, row, 0, end, 0});
    for (int r = row; r <= end; ++r) open[static_cast<size_t>(r * level.columns)] = true;
  }
  for (int row = 0; row < level.rows; ++row) {
    for (int column = 0; column < level.columns; ++column) {
      // Column 0 is fully dealt with by now, so a row filled in columns 0 to 2 gives a drag from 1
      // to 2 here.
      if (!level.fIsFilled(row, column) || isOpen(row, column)) continue;
      int end = column;
      while (end + 1 < level.columns && level.fIsFilled(row, end + 1) && !isOpen(row, end + 1)) ++end;
      drags.push_back({1, row, column, row, end});
      // Jumps past the run, which is why this pass need not mark its cells in open.
      column = end;
    }
  }
  for (size_t i = 0; i < level.filled.size(); ++i) {
    if (level.filled[i]) continue;
    const int row = static_cast<int>(i) / level.columns, column = static_cast<int>(i) % level.columns;
    // Goes before the last drag, so that a filled run is still to be opened when the blank cell is
    // marked. This needs a level with at least one filled cell.
    drags.insert(drags.end() - 1, {3, row, column, row, column});
    break;
  }
  return drags;
}

void ZC_TOUR_TEST::SetUp() {
  ASSERT_TRUE(server.fIsRunning()) << "Xvfb did not start";
  // The game opens a trophy's pop-up when it is ready to, over whatever is
  // on the screen: OK once it rests, until it has gone.
  trophyPopup.shows = [&](const ZS_IMAGE& image) { return shot = image, fTrophyPopupShown(); };
  // The counter gives each answered pop-up a screenshot of its own.
  trophyPopup.answer = [&] {
    fWriteImage(fScreenshotPath("tour_trophy_" + std::to_string(++trophyPopups) + ".png"), shot);
    return fClickUntil(window, kPopupOkX, kPopupOkY, fScreenshotPath("tour_trophy_answered.png"),
                       [&](const ZS_IMAGE& image) { return shot = image, !fTrophyPopupShown(); }, shot);
  };
  start.fWrite("user/.keep", "");
  // A backend that does not exist: OpenAL Soft finds no device at all.
  start.fWrite("no-device.conf", "[general]\ndrivers = no-such-backend\n");
}

// Call it before fLaunch: both the game and fReadTreeFile take their files from gameFolder. The
// copy comes first because it still reads the old folder.
void ZC_TOUR_TEST::fUseCopyOfTree() {
  fs::copy(gameFolder + "/Resources", start.fResources(), fs::copy_options::recursive);
  gameFolder = start.fPath();
}

void ZC_TOUR_TEST::fLaunch() {
  game = std::make_unique<ZC_PROGRAM>(
      std::vector<std::string>{TOUR_GAME}, gameFolder,
      std::vector<std::string>{"XDG_DATA_HOME=" + start.fPath() + "/user",
                               "ALSOFT_CONF=" + start.fPath() + "/no-device.conf"},
      start.fPath() + "/game.log");
  ASSERT_TRUE(game->fIsStarted());
  // The configured backend does not exist, so the warning about sound is expected at each start
  // and has to be answered.
  ASSERT_TRUE(fDismissMessageBox(kNoSoundWarning)) << game->fOutput();
}

void ZC_TOUR_TEST::fStartAtTheTitle(const std::string& shotName) {
  fLaunch();
  // A failed ASSERT in fLaunch returns from fLaunch alone; this check stops the caller too.
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(fWaitForCaption(game->fPid(), "Nonogram", window)) << game->fOutput();
  ASSERT_TRUE(fShowsTheTitleAtRest(shotName)) << game->fOutput();
}

// At rest means two shots in a row with the same pixels. The first shot can't pass, since previous
// is still empty.
bool ZC_TOUR_TEST::fShowsTheTitleAtRest(const std::string& name) {
  std::vector<uint8_t> previous;
  return fShows(name, [&] {
    const bool still = fAtTheTitle() && shot.rgb == previous;
    previous = shot.rgb;
    return still;
  });
}

// Returns the game's exit status, or -1 if the question did not appear or the game did not end in
// time.
int ZC_TOUR_TEST::fQuitFromTheTitle() {
  // Taken while the process still runs, as its figures go with it.
  fTakePeakMemory();
  const auto asked = [&] { return !fAtTheTitle(); };
  if (!fClick(kQuitX, kQuitY, "quit_question", asked)) return -1;
  int status = -1;
  fWaitUntil(
      [&] {
        // Each try moves to a point 4 pixels off before clicking, then gives the game half a
        // second to end; -1 means try again.
        return fMoveTo(window, kYesX + 4, kAnswerY + 4) && fClickAt(window, kYesX, kAnswerY) &&
               (status = game->fWaitForExit(500)) != -1;
      },
      kWindowBoundMs, 0);
  return status;
}

bool ZC_TOUR_TEST::fShows(const std::string& name, const std::function<bool()>& condition, int timeoutMs) {
  // The comma matters: shot is assigned before the condition runs, or fCount would judge the
  // previous frame.
  return fShootUntil(fScreenshotPath("tour_" + name + ".png"),
                     [&](const ZS_IMAGE& image) { return shot = image, condition(); }, shot, timeoutMs, trophyPopup);
}

bool ZC_TOUR_TEST::fClick(int x, int y, const std::string& name, const std::function<bool()>& condition,
                          int button) {
  return fClickUntil(window, x, y, fScreenshotPath("tour_" + name + ".png"),
                     [&](const ZS_IMAGE& image) { return shot = image, condition(); }, shot, button, &trophyPopup);
}

bool ZC_TOUR_TEST::fTrophyPopupShown() const {
  // Each threshold is under half its box, for example 10000 of 424 * 60 = 25440 pixels, but the
  // four must hold together.
  return fCount(kPopupPlate, kPopupPlateColor) > 10000 && fCount(kPopupOk, kButtonColor) > 1000 &&
         fCount(kPopupBesideOk[0], kPopupPlateColor, 12) > 1500 && fCount(kPopupBesideOk[1], kPopupPlateColor, 12) > 1500;
}

int ZC_TOUR_TEST::fCount(const ZS_LOGICAL_BOX& box, uint32_t color, int tolerance) const {
  return fCountIn(shot, window, box, color, tolerance);
}

void ZC_TOUR_TEST::fType(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    ASSERT_TRUE(fPressKeys(window, {key}));
    // A condition that is never true makes this a plain pause between keys.
    fWaitUntil([] { return false; }, 250, 50);
  }
}

void ZC_TOUR_TEST::fEnterName(const std::vector<std::string>& keys, const std::string& name,
                              const std::function<bool()>& then) {
  ASSERT_TRUE(fShows(name + "_entry", [&] { return fEntryRests(); }));
  fWaitUntil([] { return false; }, 300, 100);
  fType(keys);
  // OK is clicked only once its face shows the button colour.
  ASSERT_TRUE(fShows(name + "_typed", [&] { return fCount(kEntryOkFace, kButtonColor) > 30; }));
  ASSERT_TRUE(fClick(kEntryOkX, kEntryButtonY, name + "_entered", then));
}

void ZC_TOUR_TEST::fSkipTheTutorial(const std::string& name) {
  // No tutorial within four seconds is not a failure: there is nothing to skip.
  if (!fShows(name + "_tutorial", [&] { return fCount(kSkipTutorial, kButtonColor) > 1000; }, 4000)) return;
  ASSERT_TRUE(fClick(kSkipTutorialX, kSkipTutorialY, name + "_skip_question",
                     [&] { return fCount(kSkipYes, kButtonColor) > 500; }));
  ASSERT_TRUE(fClick(kSkipYesX, kSkipYesY, name + "_tutorial_skipped",
                     [&] { return fCount(kSkipTutorial, kButtonColor) < 100 && fCount(kSkipYes, kButtonColor) < 100; }));
}

void ZC_TOUR_TEST::fTakePeakMemory() {
  // Keeps the highest value over several launches in one test; does nothing before the first.
  if (game) peakResidentKb = std::max(peakResidentKb, fPeakResidentKb(game->fPid()));
}

std::string ZC_TOUR_TEST::fSaveFolder() const { return start.fPath() + kSaveFolder; }

std::string ZC_TOUR_TEST::fSaveBytes() const { return fReadFile(fSaveFolder() + "players.save"); }

// Reads the disk anew at each call, so the result is a snapshot that later saves don't change.
std::unique_ptr<ZC_SAVED_PLAYERS> ZC_TOUR_TEST::fLoadSave() const {
  auto players = std::make_unique<ZC_SAVED_PLAYERS>();
  players->fLoad(fSaveFolder());
  return players;
}

std::string ZC_TOUR_TEST::fReadTreeFile(const std::string& group, const std::string& entry) const {
  // Line ends after the password in its file are not part of it.
  std::string password = fReadFile(TOUR_ARCHIVE_PASSWORD_FILE);
  while (!password.empty() && (password.back() == '\n' || password.back() == '\r')) password.pop_back();
  std::string bytes;
  // A failure is recorded but doesn't stop the test; the caller still gets bytes as it stands.
  EXPECT_TRUE(fUnzipEntry(gameFolder + "/Resources/" + group, password, entry, bytes)) << group << " " << entry;
  return bytes;
}

ZS_TOUR_LEVEL ZC_TOUR_TEST::fReadLevel(int packId, const std::string& file) const {
  pugi::xml_document packs;
  packs.load_string(fReadTreeFile("data/share/main/other", "packs_description.xml").c_str());
  std::string path;
  for (pugi::xml_node pack : packs.document_element().children("pack")) {
    // The default of -1 keeps a pack without an id from passing for pack 0.
    if (pack.attribute("id").as_int(-1) == packId) path = pack.attribute("path").value();
  }
  EXPECT_FALSE(path.empty()) << "pack " << packId;
  pugi::xml_document document;
  document.load_string(fReadTreeFile(path, file).c_str());
  const pugi::xml_node settings = document.child("level").child("settings");
  // Two numbers from one attribute, horizontal first. A missing attribute gives 0 and 0, which for
  // "block" means no blocks.
  const auto numbers = [&](const char* name) {
    std::istringstream text(settings.attribute(name).value());
    float a = 0, b = 0;
    text >> a >> b;
    return std::pair{a, b};
  };
  ZS_TOUR_LEVEL level;
  const auto [columns, rows] = numbers("grid");
  const auto [cellWidth, cellHeight] = numbers("elSize");
  const auto [blockX, blockY] = numbers("block");
  const auto [shiftX, shiftY] = numbers("shiftBlock");
  const auto [x, y] = numbers("position");
  level.columns = static_cast<int>(columns);
  level.rows = static_cast<int>(rows);
  level.centreX = fCellCentres(level.columns, static_cast<int>(blockX), cellWidth, static_cast<int>(shiftX), x);
  level.centreY = fCellCentres(level.rows, static_cast<int>(blockY), cellHeight, static_cast<int>(shiftY), y);
  // Cells are taken in document order as row * columns + column, the index fWinningDrags uses.
  for (pugi::xml_node cell : document.child("level").child("gElements").children())
    level.filled.push_back(cell.attribute("type").as_int() == 100);
  EXPECT_EQ(level.filled.size(), static_cast<size_t>(level.columns * level.rows)) << file;
  return level;
}

std::string ZC_TOUR_TEST::fReadString(const std::string& key) const {
  pugi::xml_document table;
  table.load_string(fReadTreeFile("data/en", "strings.xml").c_str());
  // Matches by local name, so a namespace prefix on the elements doesn't matter. The key stands in
  // single quotes and so can't contain one.
  const pugi::xpath_node row =
      table.select_node(("//*[local-name()='Row'][*[local-name()='Cell'][1]/*[local-name()='Data']='" + key + "']")
                            .c_str());
  if (!row) return {};
  int cell = 0;
  for (pugi::xml_node child : row.node().children()) {
    // The first child holds the key, the second the text.
    if (++cell == 2) return child.first_child().text().get();
  }
  return {};
}

// Doesn't wait for the game to show anything, so the caller checks the outcome. The drag's rows
// and columns must lie inside the level, as they index its centres directly.
void ZC_TOUR_TEST::fDrag(const ZS_TOUR_LEVEL& level, const ZS_CELL_DRAG& drag) {
  ASSERT_TRUE(fButtonDownAt(window, level.centreX[drag.column0], level.centreY[drag.row0], drag.button));
  ASSERT_TRUE(fMoveTo(window, level.centreX[drag.column1], level.centreY[drag.row1]));
  ASSERT_TRUE(fButtonUp(drag.button));
}

}  // namespace ZAN::test
