#include "game/app/game_services.h"

#include "engine/audio/sound_bank.h"
#include "engine/objects/font_list.h"
#include "engine/objects/leaderboard_table.h"
#include "engine/objects/string_table.h"
#include "game/app/game.h"

namespace game {

namespace {

ZAN::ZC_SOUND_BANK* gSoundBank = nullptr;
ZAN::ZC_STRING_TABLE* gStringTable = nullptr;
ZAN::ZC_FONT_LIST* gFontList = nullptr;
ZAN::ZC_LEADERBOARD_TABLE* gLeaderboardTable = nullptr;
gGame* gTheGame = nullptr;

template <class T>
void fDelete(T*& service) {
  delete service;
  service = nullptr;
}

}  // namespace

ZAN::ZC_SOUND_BANK* fGetSoundBank() { return gSoundBank; }
ZAN::ZC_STRING_TABLE* fGetStringTable() { return gStringTable; }
ZAN::ZC_FONT_LIST* fGetFontList() { return gFontList; }
ZAN::ZC_LEADERBOARD_TABLE* fGetLeaderboardTable() { return gLeaderboardTable; }
gGame* fGetGGame() { return gTheGame; }

void fCreateGameGlobals() {
  if (gTheGame) return;
  gSoundBank = new ZAN::ZC_SOUND_BANK;
  gStringTable = new ZAN::ZC_STRING_TABLE;
  gFontList = new ZAN::ZC_FONT_LIST;
  gLeaderboardTable = new ZAN::ZC_LEADERBOARD_TABLE;
  gTheGame = new gGame;
}

void fDestroyGameGlobals() {
  if (gTheGame) gTheGame->fShutdown();
  fDelete(gSoundBank);
  fDelete(gStringTable);
  fDelete(gFontList);
  fDelete(gLeaderboardTable);
  fDelete(gTheGame);
}

}  // namespace game
