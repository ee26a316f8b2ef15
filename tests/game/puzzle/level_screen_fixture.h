#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/app/game_start_fixture.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"
#include "game/puzzle/gameplay.h"
#include "support/drawn_quads.h"

namespace game::test {

using ZAN::test::fQuads;
using ZAN::test::ZS_QUAD;

// The game started in this process on the built data tree (recording
// device, the real window manager and save file), a fresh profile
// selected and a level of the shipped packs started on the level screen.
// Input reaches the level screen as the game's routing gives it.
class GG_LEVEL_SCREEN_TEST : public GG_GAME_START_TEST {
 protected:
  void SetUp() override;
  // Changes to the data tree before the game starts.
  virtual void fPrepareTree() {}
  // For fPrepareTree: the group repacked with its built entry changed, each
  // text (which must be there) replaced by its new text.
  void fRepackChanged(const std::string& group, const std::string& entry,
                      const std::vector<std::pair<std::string, std::string>>& changes);

 public:
  // Public for the tables of cases that drive the level.

  // The profile, past the tutorial unless `prepare` says otherwise, is
  // changed before the level starts by `prepare`.
  void fStartLevel(int levelId, int packId, void (*prepare)(GG_PLAYER& player) = nullptr);
  // The pointer to a logical point, as a move reports it.
  void fPointAt(int x, int y);
  void fPointAtCell(int row, int col);
  // Press on one cell, move to another, release there.
  void fDrag(int row0, int col0, int row1, int col1, int key = 1);
  // One claimed cell through the grid, as a one-cell drag claims it.
  void fClaim(int row, int col, int mode) { level->fGetGrid().fApplyLine(row, col, row, col, mode); }
  void fFrames(int count, float seconds = 1.0f / 60.0f);
  // Frames until every flight has ended; false when some still runs after
  // `maxFrames`.
  bool fRunOutEffects(int maxFrames = 1200);
  // Every filled cell in reading order, bonus flags cleared.
  std::vector<GG_ELEMENT*> fFilledCells();
  // The quads one frame draws, in order, each with its texture's name.
  std::vector<std::pair<uint32_t, ZS_QUAD>> fDrawnQuadsInAFrame();
  // The profile as the save file holds it now (read afresh each call).
  GG_PLAYER* fReadSaved();

  GG_GAMEPLAY* level = nullptr;
  GG_PLAYER* player = nullptr;
  std::unique_ptr<GG_PLAYER_LIST> saved;
};

}  // namespace game::test
