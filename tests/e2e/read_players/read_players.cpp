// Prints what the per-user "players.save" in FOLDER holds for "Ann", for
// the end-to-end tests to check what the game saved:
//   read_players FOLDER
// gives one line "hearts <count> pack0 <pattern>", the pattern in the
// seed's notation: '.' a locked level, '0' to '3' an open one with that
// many stars.
#include <cstdio>
#include <string>

#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/level_progress.h"
#include "game/app/pack_progress.h"
#include "game/app/player_list.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: read_players FOLDER\n");
    return 2;
  }
  game::GG_PLAYER_LIST players;
  players.fLoad(argv[1]);
  const game::GG_PLAYER* player = players.fFindPlayer(L"Ann");
  if (!player) {
    std::fprintf(stderr, "read_players: no Ann in %s\n", argv[1]);
    return 1;
  }
  std::string pattern;
  const game::GG_PACK_PROGRESS* pack = player->fFindPack(0);
  for (int i = 0; pack && i < pack->fGetLevelCount(); ++i) {
    const game::GG_LEVEL_PROGRESS* level = pack->fGetLevelAt(i);
    pattern += level->fIsUnlocked() ? static_cast<char>('0' + level->fGetStars()) : '.';
  }
  std::printf("hearts %d pack0 %s\n", player->fGetHearts().fGetCount(), pattern.c_str());
  return 0;
}
