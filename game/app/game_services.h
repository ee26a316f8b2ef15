#pragma once

namespace ZAN {
class ZC_SOUND_BANK;
class ZC_STRING_TABLE;
class ZC_FONT_LIST;
class ZC_LEADERBOARD_TABLE;
}  // namespace ZAN

namespace game {

class gGame;

// The game's services, one each: made by fCreateGameGlobals in this order,
// gGame last so that its constructor finds the others, and deleted by
// fDestroyGameGlobals in the same order. Null outside that span.
ZAN::ZC_SOUND_BANK* fGetSoundBank();
ZAN::ZC_STRING_TABLE* fGetStringTable();
ZAN::ZC_FONT_LIST* fGetFontList();
ZAN::ZC_LEADERBOARD_TABLE* fGetLeaderboardTable();
gGame* fGetGGame();

void fCreateGameGlobals();
// gGame's shutdown, then every service is deleted.
void fDestroyGameGlobals();

}  // namespace game
