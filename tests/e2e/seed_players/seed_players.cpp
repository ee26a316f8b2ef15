// Writes the per-user "players.save" of one current player "Ann" made from
// the template profile and past the tutorial, for the end-to-end tests to
// start the game with:
//   seed_players FOLDER TEMPLATE BALANCE HEARTS PATTERN...
// Pattern n gives pack n's levels in order: '.' locked, '0' to '3' open
// with that many stars; levels past its end stay as the template has them.
// Her highest balance is the balance, at least 1 once a level is won.
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/app/game_player.h"
#include "game/app/level_progress.h"
#include "game/app/pack_progress.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: seed_players FOLDER TEMPLATE BALANCE HEARTS PATTERN...\n");
    return 2;
  }
  pugi::xml_document document;
  if (!document.load_file(argv[2])) {
    std::fprintf(stderr, "seed_players: cannot read %s\n", argv[2]);
    return 1;
  }
  auto* player = new game::GG_PLAYER(document.document_element());
  player->fSetName(L"Ann");
  player->fSetPassedTutorial(true);
  player->fGetStatistics().score = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10));
  const int hearts = std::atoi(argv[4]);
  while (player->fGetHearts().fGetCount() > hearts && player->fGetHearts().fSpend()) {
  }
  bool won = false;
  for (int pack = 0; pack + 5 < argc; ++pack) {
    game::GG_PACK_PROGRESS* record = player->fFindPack(pack);
    const std::string pattern = argv[pack + 5];
    for (int i = 0; record && i < record->fGetLevelCount() && i < static_cast<int>(pattern.size()); ++i) {
      game::GG_LEVEL_PROGRESS* level = record->fGetLevelAt(i);
      level->fSetLocked(pattern[i] == '.');
      if (pattern[i] > '0' && pattern[i] <= '3') level->fRaiseStars(pattern[i] - '0');
      won = won || (pattern[i] > '0' && pattern[i] <= '3');
    }
  }
  // A won level paid coins: such a player has held some, and the first
  // coins' trophy is hers already.
  game::GG_STATISTICS& statistics = player->fGetStatistics();
  statistics.maxScore = std::max(statistics.score, won ? 1u : 0u);
  game::GG_PLAYER_LIST players;
  players.fAddPlayer(player);
  return players.fSave(argv[1]) ? 0 : 1;
}
