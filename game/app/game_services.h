#pragma once

namespace ZAN {
template <class T>
class ZT_PLAYER_LIST;
class ZC_SOUND_BANK;
class ZC_STRING_TABLE;
class ZC_FONT_LIST;
class ZC_LEADERBOARD_TABLE;
class G_WINDOW_MANAGER;
}  // namespace ZAN

namespace game {

class gGame;
class GG_PLAYER;
class gStoreCatalogue;
class gTrophyList;
using GG_PLAYER_LIST = ZAN::ZT_PLAYER_LIST<GG_PLAYER>;

// The game's services, one each: made by fCreateGameGlobals in this order,
// gGame last so that its constructor finds the others, and deleted by
// fDestroyGameGlobals in the same order. Null outside that span.
ZAN::ZC_SOUND_BANK* fGetSoundBank();
gStoreCatalogue* fGetStoreCatalogue();
ZAN::ZC_STRING_TABLE* fGetStringTable();
GG_PLAYER_LIST* fGetPlayerList();
ZAN::ZC_FONT_LIST* fGetFontList();
ZAN::G_WINDOW_MANAGER* fGetWindowManager();
gTrophyList* fGetTrophyList();
ZAN::ZC_LEADERBOARD_TABLE* fGetLeaderboardTable();
gGame* fGetGGame();

void fCreateGameGlobals();
// gGame's shutdown, then every service is deleted.
void fDestroyGameGlobals();

}  // namespace game
