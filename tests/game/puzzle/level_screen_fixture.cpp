#include "game/puzzle/level_screen_fixture.h"

#include "engine/SERVICE/result_codes.h"
#include "engine/platform/input.h"
#include "game/app/game.h"
#include "game/app/game_main.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"

namespace game::test {

void GG_LEVEL_SCREEN_TEST::SetUp() {
  GG_GAME_START_TEST::SetUp();
  fPrepareTree();
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  ASSERT_TRUE(fRunUntilLoaded());
  level = gLevelScreen;
  ASSERT_NE(level, nullptr);
}

void GG_LEVEL_SCREEN_TEST::fStartLevel(int levelId, int packId, void (*prepare)(GG_PLAYER& player)) {
  if (player == nullptr) {
    player = fGetGGame()->fCreatePlayer(L"tester");
    ASSERT_NE(player, nullptr);
    player->fSetPassedTutorial(true);
    fGetGGame()->fSelectPlayer(player);
  }
  if (prepare != nullptr) prepare(*player);
  ASSERT_TRUE(fGetGGame()->fStartLevel(levelId, packId));
}

void GG_LEVEL_SCREEN_TEST::fPointAt(int x, int y) {
  ZAN::zcMOUSE_POSITION->x = x;
  ZAN::zcMOUSE_POSITION->y = y;
  fGetGGame()->fOnMouseMove();
}

void GG_LEVEL_SCREEN_TEST::fPointAtCell(int row, int col) {
  const GG_ELEMENT* cell = level->fGetGrid().fGetCell(row, col);
  ASSERT_NE(cell, nullptr) << row << " " << col;
  fPointAt(static_cast<int>(cell->fGetCentreX()), static_cast<int>(cell->fGetCentreY()));
}

void GG_LEVEL_SCREEN_TEST::fDrag(int row0, int col0, int row1, int col1, int key) {
  fPointAtCell(row0, col0);
  fGetGGame()->fOnKeyDown(key);
  fPointAtCell(row1, col1);
  fGetGGame()->fOnKeyUp(key);
}

void GG_LEVEL_SCREEN_TEST::fFrames(int count, float seconds) {
  for (int i = 0; i < count; ++i) fFrame(seconds);
}

bool GG_LEVEL_SCREEN_TEST::fRunOutEffects(int maxFrames) {
  for (int i = 0; i < maxFrames && level->fGetEffectCount() != 0; ++i) fFrame();
  return level->fGetEffectCount() == 0;
}

std::vector<GG_ELEMENT*> GG_LEVEL_SCREEN_TEST::fFilledCells() {
  std::vector<GG_ELEMENT*> cells = level->fGetGrid().fGetFilledCells();
  for (GG_ELEMENT* cell : cells) cell->fSetBonus(false);
  return cells;
}

GG_PLAYER* GG_LEVEL_SCREEN_TEST::fReadSaved() {
  saved = std::make_unique<GG_PLAYER_LIST>();
  saved->fLoad(fUserFolder());
  return saved->fFindPlayer(L"tester");
}

}  // namespace game::test
