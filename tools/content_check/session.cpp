/*
 * Runs the real game without a visible screen or audible sound, so that a check can see what its
 * content does. The constructor prepares the process (current folder, environment, replaced
 * services), start() brings the game through its loading, and drive() then visits windows, packs,
 * trophies and levels. Time moves only through frames(), which fires the draw slot with a fixed
 * step. Message boxes gather in a list shared by the whole process. The destructor undoes the
 * services and removes the user folder, after the game has shut down.
 */
#include "tools/content_check/session.h"

#include <AL/alext.h>

#include <cstdlib>
#include <filesystem>

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/audio/sound_manager.h"
#include "engine/platform/timer.h"
#include "engine/render/renderer.h"
#include "engine/resources/lookup_log.h"
#include "engine/resources/repository.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_config.h"
#include "game/app/game_main.h"
#include "game/app/game_services.h"
#include "game/app/level_progress.h"
#include "game/app/loader_screen.h"
#include "game/app/pack_info.h"
#include "game/app/pack_progress.h"
#include "game/app/player_list.h"
#include "game/app/start_fault.h"
#include "game/app/trophy_list.h"
#include "game/puzzle/window_finish.h"
#include "support/recording_services.h"
#include "tools/content_check/report.h"

namespace tools {

namespace {

namespace fs = std::filesystem;

// Waits below are counted in these steps: 20 frames are a third of a second of game time, however
// long they take to run.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Upper limit for loading, so a load that does not finish ends as a fault instead of a hang.
constexpr int kLoadFrames = 4000;
const ZAN::ZS_POINT kDesktop{1280, 1024};

// Global because the message box callback is a plain function pointer and can carry no object.
// Nothing here empties it, so boxes add up across sessions.
std::vector<std::string> gBoxes;

void keepMessageBox(const char* caption, const char* text) { gBoxes.push_back(std::string(caption) + ": " + text); }

ALCdevice* openLoopbackDevice() {
  // The opener belongs to an OpenAL extension and is looked up at run time. Without the extension
  // the lookup gives null and no device is opened.
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  return open ? open(nullptr) : nullptr;
}

// A device that renders only when asked, which nothing here asks: sounds
// load and play as in the game, and nothing is heard.
bool createSoundManager() {
  ZAN::ZS_AUDIO_DEVICE_OPENER opener;
  opener.fOpenDevice = openLoopbackDevice;
  // Pairs of attribute and value, ended by the 0. A loopback context has no hardware format to
  // take over, so channels, sample type and frequency must be given.
  opener.contextAttributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                              ALC_FREQUENCY, 44100, 0};
  ZAN::zcAPP_SOUND = new ZAN::ZC_SOUND_MANAGER(opener);
  return ZAN::zcAPP_SOUND->fOpen() == ZAN::RC_OK;
}

// The game's own note of what kept it from starting, as a fault line.
void reportStartFault(Report& report, const char* failed) {
  std::string text = game::fGetStartFaultText();
  // For example, "Cannot start: a.xml: not well-formed." loses its prefix and full stop, then
  // splits at the first ": " into the resource "a.xml" and "not well-formed, so the content does
  // not load". Text without a colon names no resource, so the failed step takes that place.
  const std::string prefix = "Cannot start: ";
  if (text.rfind(prefix, 0) == 0) text.erase(0, prefix.size());
  if (!text.empty() && text.back() == '.') text.pop_back();
  const std::size_t colon = text.find(": ");
  if (colon == std::string::npos) {
    report.fault(failed, text.empty() ? "no reason given" : text, "the game");
  } else {
    report.fault(text.substr(0, colon), text.substr(colon + 2) + ", so " + failed, "the game");
  }
}

ZAN::G_WINDOW_MANAGER& windows() { return *game::fGetWindowManager(); }

// Frames of a fixed step, as the draw slot gets them.
void frames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    ZAN::zcFRAME_DELTA.store(kFrameSeconds);
    ZAN::zcAPP_RENDERER->fBeginFrame();
    ZAN::fFire(ZAN::zcON_DRAW);
    ZAN::zcAPP_RENDERER->fEndFrame();
  }
}

// The "_name" of every file of the edition's window list, in list order.
std::vector<std::string> listedWindows() {
  std::vector<std::string> names;
  ZAN::ZC_REPOSITORY& repository = *ZAN::zcAPP_REPOSITORY;
  const pugi::xml_document* list = repository.fGetXml(game::fGetEditionConfig().scenes);
  if (!list) return names;
  for (pugi::xml_node child : list->document_element().children()) {
    const pugi::xml_document* window = repository.fGetXml(child.attribute("file").value());
    if (!window) continue;
    // The name is copied into the vector before the release, since the attribute's value points
    // into the document.
    names.push_back(window->document_element().attribute("_name").value());
    repository.fReleaseXml(window);
  }
  repository.fReleaseXml(list);
  return names;
}

// The first levels of the first pack won, some currency: the browsers then
// show won, open and locked tiles alike.
void giveProgress(game::gGame& theGame) {
  game::GG_PLAYER* player = game::fGetPlayerList()->fGetCurrentPlayer();
  // A new user folder may hold no player yet, so one is made before progress can be given.
  if (!player) player = theGame.fCreatePlayer(L"Checker");
  if (!player) return;
  theGame.fSelectPlayer(player);
  player->fGetStatistics().fAddScore(500);
  if (game::GG_PACK_PROGRESS* pack = player->fFindPack(0)) {
    // Stars fall with the position: the first three levels get 3, 2 and 1. A shorter pack stops at
    // its own level count.
    for (int32_t position = 0; position < pack->fGetLevelCount() && position < 3; ++position) {
      game::GG_LEVEL_PROGRESS* level = pack->fGetLevelAt(position);
      level->fSetLocked(false);
      level->fRaiseStars(3 - position);
    }
  }
}

// Every tutorial step of the running level, each shown for a while.
void walkTutorial(game::gGame& theGame, int32_t levelId) {
  game::GG_TUTORIAL& tutorial = theGame.fGetTutorial();
  // The step count bounds the walk, and the other two tests are repeated because a step may end
  // the tutorial or leave it on another level.
  for (size_t step = 0; step < tutorial.fGetStepCount() && tutorial.fIsActive() && tutorial.fGetLevel() == levelId;
       ++step) {
    tutorial.fNextStep();
    frames(20);
  }
}

// The finish window over the running level, filled as a win fills it.
void showResult(int32_t packId, int32_t levelId) {
  // The cast gives null for a window of another class, and then there is nothing to fill.
  auto* finish = dynamic_cast<game::GG_WINDOW_FINISH*>(windows().fOpenWindow("GP_Finish", true));
  if (!finish) return;
  game::GG_LEVEL_RESULT result;
  result.packId = packId;
  result.levelId = levelId;
  result.elapsed = 42.0f;
  result.errors = 1;
  result.currencyEarned = 15;
  finish->fFill(result);
  frames(20);
}

// Each trophy's pop-up, one after the other, as winning it shows it.
void showTrophyPopups(game::gGame& theGame) {
  const std::string file = game::fGetEditionConfig().trophies;
  const pugi::xml_document* list = ZAN::zcAPP_REPOSITORY->fGetXml(file);
  if (!list) return;
  // Without a delay the pop-up can appear within the short wait below.
  theGame.fSetTrophyPopupDelay(0.0f);
  for (pugi::xml_node element : list->document_element().children()) {
    game::gTrophy* trophy = game::fGetTrophyList()->fFindTrophy(element.attribute("name").value());
    if (!trophy) continue;
    const ZAN::ZC_MISS_ASKER asker(file);
    theGame.fAwardTrophy(trophy);
    // Waits frame by frame for the pop-up, 30 at most, so a trophy whose window stays away does
    // not stop the round.
    for (int frame = 0; frame < 30 && !windows().fIsOpen("Trophy_Get"); ++frame) frames(1);
    frames(10);
    windows().fCloseAll();
    frames(5);
  }
  ZAN::zcAPP_REPOSITORY->fReleaseXml(list);
}

}  // namespace

const std::vector<std::string>& shownBoxes() { return gBoxes; }

Session::Session(const std::string& resourcesFolder) {
  // Made absolute before the parent is taken: a bare relative name has an empty parent, which
  // cannot become the current folder.
  const fs::path resources = fs::absolute(resourcesFolder);
  fs::current_path(resources.parent_path());
  // mkdtemp writes the chosen name over the X's, so this has to be a modifiable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/content-check-XXXXXX";
  if (const char* made = mkdtemp(pattern)) userFolder = made;
  setenv("XDG_DATA_HOME", userFolder.c_str(), 1);
  // The loopback device needs no system backend, whose probing would start
  // threads of the sound server's library for nothing.
  setenv("ALSOFT_DRIVERS", "null", 1);
  // Starts from the recording services and swaps just the message box and the sound manager. The
  // previous set is kept for the destructor.
  ZAN::ZS_APP_SERVICES services = ZAN::test::fRecordingServices(&kDesktop);
  services.fMessageBox = &keepMessageBox;
  services.fCreateSoundManager = &createSoundManager;
  previous = ZAN::fSetAppServices(services);
}

Session::~Session() {
  // The order matters: shutdown still runs on the replaced services and may still use the user
  // folder, so both go only afterwards. The error code keeps a failed removal from throwing out of
  // the destructor.
  if (started) ZAN::fFire(ZAN::zcON_SHUTDOWN);
  ZAN::fSetAppServices(previous);
  std::error_code error;
  if (!userFolder.empty()) fs::remove_all(userFolder, error);
}

bool Session::start(Report& report) {
  // Set before anything can fail, so the destructor also shuts down a game that stopped halfway
  // through its start.
  started = true;
  game::fInstallGameCallbacks();
  const int result = ZAN::zcGAME->fStartUp("");
  ZAN::zcGAME->running = true;
  if (result < 0) {
    reportStartFault(report, "the game does not start");
    return false;
  }
  for (int frame = 0; frame < kLoadFrames && game::gAppState == 0; ++frame) {
    // The job's own length is waited for, not a time.
    if (game::gLoaderScreen && !game::gLoaderScreen->fHasSplashLeft() && game::gLoaderScreen->thread)
      game::gLoaderScreen->thread->fJoin();
    frames(1);
  }
  // State 0 is waited on above and 1 is the only success. Running out of frames leaves 0, so a
  // load that takes too long is reported here too.
  if (game::gAppState != 1 || game::fHasLoadingFailed()) {
    reportStartFault(report, "the content does not load");
    return false;
  }
  return true;
}

// Needs a start() that returned true. Progress is given first, so the windows and browsers opened
// afterwards have a player and mixed tiles to show.
void Session::drive() {
  game::gGame& theGame = *game::fGetGGame();
  const std::vector<std::string> windowNames = listedWindows();
  giveProgress(theGame);
  frames(30);
  for (const std::string& name : windowNames) {
    windows().fLoadWindow(name);
    windows().fRefreshWindow(name);
    windows().fOpenWindow(name, true);
    frames(20);
    windows().fCloseAll();
    frames(10);
  }
  theGame.fOpenPacks();
  frames(30);
  // Ids are taken to run from 0 to the count less one, here and in the level loop below.
  for (int32_t id = 0; id < theGame.fGetPacks().fGetCount(); ++id) {
    theGame.fOpenLevels(id, true);
    frames(20);
  }
  windows().fCloseAll();
  game::gGame::fOpenTrophies();
  frames(30);
  windows().fCloseAll();
  windows().fOpenWindow("Shop", true);
  frames(30);
  windows().fCloseAll();
  frames(10);
  showTrophyPopups(theGame);

  for (int32_t packId = 0; packId < theGame.fGetPacks().fGetCount(); ++packId) {
    const game::GG_PACK_INFO* pack = theGame.fFindPack(packId);
    // The default player's record serves as the list of levels, so the walk does not depend on the
    // progress given above.
    const game::GG_PACK_PROGRESS* record = theGame.fGetDefaultPlayer().fFindPack(packId);
    if (!pack || !record) continue;
    for (int32_t position = 0; position < record->fGetLevelCount(); ++position) {
      const game::GG_LEVEL_PROGRESS* level = record->fGetLevelAt(position);
      const ZAN::ZC_MISS_ASKER asker(pack->fGetPath() + " " + level->fGetFile());
      if (theGame.fStartLevel(level->fGetId(), packId)) {
        frames(60);
        walkTutorial(theGame, level->fGetId());
        showResult(packId, level->fGetId());
      }
      // Runs after a failed start as well, so the next level begins without leftovers from this
      // one.
      theGame.fUnloadLevel();
      windows().fCloseAll();
      frames(5);
    }
  }
}

}  // namespace tools
