/*
 * Loads the game's content in a fixed order, then passes frames, input and player changes on to
 * the level scene, the tutorial, the windows and the sound bank. The fRead helpers borrow an XML
 * document from the repository, hand it to its reader and give it back before they return. Later
 * load steps lean on earlier ones: new players are copied from the template player, and the packs
 * are read with the string table.
 */
#include "game/app/game.h"

#include <pugixml.hpp>

#include "engine/SERVICE/game.h"
#include "engine/audio/sound_bank.h"
#include "engine/objects/font_list.h"
#include "engine/objects/gameplay.h"
#include "engine/objects/leaderboard_table.h"
#include "engine/objects/string_table.h"
#include "engine/platform/posix/thread.h"
#include "engine/platform/window.h"
#include "engine/resources/repository.h"
#include "engine/windows/window_manager.h"
#include "game/app/game_config.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"
#include "game/app/store_catalogue.h"
#include "game/app/trophy_list.h"
#include "game/app/screen_bars.h"
#include "game/app/start_fault.h"

namespace game {

namespace {

const char* const FONTS_FILE = "data/share/font fonts.xml";
const char* const STRINGS_FILE = "strings.xml";
const char* const SOUND_FILE = "data/share/main/other sound.xml";
const char* const PACKS_FILE = "data/share/main/other packs_description.xml";
const char* const CURSOR_FILE = "data/share/main/other gCursor.xml";
const char* const INVALID = "missing or invalid";
const float MUSIC_GAP_SECONDS = 2.5f;

// A step of the content load: its fault names the file.
bool fStep(bool done, const std::string& file) {
  if (!done) fNoteStartFault(file, INVALID);
  return done;
}

bool fReadTutorial(GG_TUTORIAL& tutorial, const std::string& file) {
  const pugi::xml_document* document = ZAN::zcAPP_REPOSITORY->fGetXml(file);
  if (!document) return false;
  const pugi::xml_node root = document->child("tutorial");
  if (root) tutorial.fLoad(root);
  ZAN::zcAPP_REPOSITORY->fReleaseXml(document);
  // Tests the handle's own pointer, which the release does not change; no node is read here.
  return static_cast<bool>(root);
}

bool fReadStrings() {
  const pugi::xml_document* document = ZAN::zcAPP_REPOSITORY->fGetXml(STRINGS_FILE);
  if (!document) return false;
  fGetStringTable()->fReadXml(*document, 1, 2);
  ZAN::zcAPP_REPOSITORY->fReleaseXml(document);
  return true;
}

bool fReadSounds() {
  const pugi::xml_document* document = ZAN::zcAPP_REPOSITORY->fGetXml(SOUND_FILE);
  if (!document) return false;
  const pugi::xml_node sound = document->child("sound");
  if (sound) fGetSoundBank()->fReadXml(sound);
  ZAN::zcAPP_REPOSITORY->fReleaseXml(document);
  if (!sound) return false;
  fGetSoundBank()->fLoadGroup("music");
  fGetSoundBank()->fLoadGroup("sounds");
  return true;
}

bool fReadTemplatePlayer(GG_PLAYER& player, const std::string& file) {
  const pugi::xml_document* document = ZAN::zcAPP_REPOSITORY->fGetXml(file);
  if (!document) return false;
  const bool read = player.fLoadXml(document->document_element());
  ZAN::zcAPP_REPOSITORY->fReleaseXml(document);
  return read;
}

bool fReadStore(const std::string& file) {
  const pugi::xml_document* document = ZAN::zcAPP_REPOSITORY->fGetXml(file);
  if (!document) return false;
  const bool read = fGetStoreCatalogue()->fLoadCatalogue(document->document_element());
  ZAN::zcAPP_REPOSITORY->fReleaseXml(document);
  return read;
}

}  // namespace

// The stop test stands before the step in each condition, so a requested stop returns false
// without running the step or noting a fault. After a failed step the later ones do not run.
bool gGame::fLoad() {
  const GG_EDITION_CONFIG& edition = fGetEditionConfig();
  const auto stopped = [] { return ZAN::fStopRequested(); };
  GG_PLAYER_LIST& players = *fGetPlayerList();
  // The result is dropped: without a folder or a readable save the load goes on, and the player
  // count further down decides whether a default player is made.
  if (fCheckUserFolder()) players.fLoad(fGetUserFolder());
  if (stopped() || !fStep(fGetFontList()->fLoad(FONTS_FILE), FONTS_FILE)) return false;
  if (stopped() || !fStep(fReadStrings(), STRINGS_FILE)) return false;
  if (stopped() || !fStep(fReadTemplatePlayer(templatePlayer, edition.player), edition.player)) return false;
  // Only made here: selecting it touches the window, which is the main
  // thread's; the end of loading selects the current player.
  if (edition.default_player && players.fGetPlayerCount() == 0) fCreatePlayer(L"player");
  if (stopped() || !fStep(fReadTutorial(tutorial, edition.tutorial), edition.tutorial)) return false;
  if (stopped() || !fStep(fReadSounds(), SOUND_FILE)) return false;
  if (stopped() || !fStep(fReadStore(edition.store), edition.store)) return false;
  if (stopped() || !fStep(fGetTrophyList()->fLoad(edition.trophies), edition.trophies)) return false;
  if (!edition.leaderboard.empty()) fGetLeaderboardTable()->fLoad(edition.leaderboard.c_str());
  if (stopped() || !fStep(fLoadPacks(), PACKS_FILE)) return false;
  if (!fIsMobilePlatform() && (stopped() || !fStep(cursor.fLoad(CURSOR_FILE), CURSOR_FILE))) return false;
  // A stop request that arrives while the scenes load is not seen here, so the load can still
  // answer true.
  return !stopped() && fStep(fGetWindowManager()->fLoadScenes(edition.scenes), edition.scenes);
}

bool gGame::fLoadPacks() { return packs.fLoad(PACKS_FILE, *fGetStringTable()); }

// An accepted copy is left to the list; a refused one still belongs here and is deleted.
GG_PLAYER* gGame::fCreatePlayer(const std::wstring& name) {
  auto* player = new GG_PLAYER(templatePlayer);
  player->fSetName(name);
  if (fGetPlayerList()->fAddPlayer(player)) return player;
  delete player;
  return nullptr;
}

void gGame::fSelectPlayer(GG_PLAYER* player) {
  // The choice holds first, nobody included: what follows sets up the
  // chosen one, never what is left of the one before.
  if (player) {
    fGetPlayerList()->fSelectPlayer(player);
  } else {
    fGetPlayerList()->fSelectNone();
  }
  if (!fIsMobilePlatform()) {
    // The game's cursor and the window's are opposites: without a player the game's is on; with a
    // player whose fGetGameCursor is false the window's is shown and the game's disabled.
    const bool ownCursor = !player || player->fGetGameCursor();
    if (ZAN::zcAPP_WINDOW) ZAN::zcAPP_WINDOW->fShowCursor(!ownCursor);
    cursor.fSetEnabled(ownCursor);
  }
  fApplyVideoMode();
  const GG_PLAYER& source = player ? *player : templatePlayer;
  fGetSoundBank()->fSetGroupVolume("music", source.fGetMusicVolume());
  fGetSoundBank()->fSetGroupVolume("sounds", source.fGetSoundVolume());
  fRecheckTrophies(player);
  // Comes last, so the windows refresh with the new player, cursor and volumes in place.
  fGetWindowManager()->fRefreshAll();
}

void gGame::fSavePlayers() {
  // savingAllowed starts false, so a shutdown before it is set writes nothing; testing it first
  // also spares the warning about a missing folder.
  if (!savingAllowed || !fCheckUserFolder()) return;
  // The settings name the save's version: they follow a save that was made.
  if (fGetPlayerList()->fSave(fGetUserFolder())) fSaveUserSettings();
}

// The level goes first, then the windows, fonts and sounds. The level is reached through scene, so
// that pointer must still be valid, or null, when this runs.
void gGame::fShutdown() {
  if (!fIsMobilePlatform()) cursor.fReleaseTexture();
  fUnloadLevel();
  fReleaseLevelGraphics();
  fUnloadWindows();
  fGetWindowManager()->fUnloadAll(true);
  fGetFontList()->fReleaseTextures();
  for (const char* group : {"music", "sounds"}) {
    fGetSoundBank()->fUnloadGroup(group);
    fGetSoundBank()->fClearGroup(group);
  }
  // Saved at the end, so whatever the releases above change in a player still reaches the save.
  fSavePlayers();
}

void gGame::fPauseLevel() {
  if (scene) scene->fPause();
}

void gGame::fResumeLevel() {
  if (scene) scene->fResume();
}

void gGame::fSendLevelEvent(const std::string& name, const std::string& parameter) {
  if (scene) scene->fOnEvent(name, parameter);
}

void gGame::fUnloadLevel() {
  if (scene) scene->fUnloadLevel();
}

void gGame::fReleaseLevelGraphics() {
  // Guards the tutorial too: without a scene its graphics are not released here.
  if (!scene) return;
  scene->fReleaseGraphics();
  tutorial.fReleaseGraphics();
}

void gGame::fStartMusic() { fGetSoundBank()->fStartSequence("music", MUSIC_GAP_SECONDS); }

void gGame::fPlaySound(const std::string& name) { fGetSoundBank()->fPlay("sounds", name); }

void gGame::fPlaySoundDelayed(const std::string& name, float seconds) {
  fGetSoundBank()->fPlayDelayed("sounds", name, seconds);
}

void gGame::fPlayMusicTrack(const std::string& name) { fGetSoundBank()->fPlay("music", name); }

int gGame::fUpdate() {
  // The level and tutorial update whether or not the level is active; the flag holds back their
  // drawing and the tutorial's input.
  if (scene) {
    scene->fUpdate();
    tutorial.fUpdate();
  }
  fGetWindowManager()->fUpdate();
  fShowTrophyPopups();
  // Asked for after the windows have updated, so a player selected there is the one updated in
  // this frame.
  if (GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer()) player->fUpdate();
  return 1;
}

// Draws from back to front: level, tutorial, windows, then the cursor over them.
int gGame::fDraw() {
  if (scene && scene->active) {
    scene->fDraw();
    tutorial.fDraw();
  }
  fGetWindowManager()->fDraw();
  if (!fIsMobilePlatform()) cursor.fDraw();
  return 1;
}

// The tutorial sees a press before the level and a release after it, so
// that a step's freed cells are claimed by the line that ends the step.
int gGame::fOnKeyDown(int key) {
  if (scene) {
    if (scene->active) tutorial.fOnKeyDown(key);
    scene->fOnKeyDown(key);
  }
  fGetWindowManager()->fOnKeyDown(key);
  return 1;
}

int gGame::fOnKeyUp(int key) {
  if (scene) {
    scene->fOnKeyUp(key);
    // The flag is read after the level has handled the release, so a release that makes the level
    // inactive does not reach the tutorial.
    if (scene->active) tutorial.fOnKeyUp(key);
  }
  fGetWindowManager()->fOnKeyUp(key);
  return 1;
}

int gGame::fOnMouseMove() {
  if (scene) {
    scene->fOnMouseMove();
    if (scene->active) tutorial.fOnMouseMove();
  }
  fGetWindowManager()->fOnMouseMove();
  return 1;
}

}  // namespace game
