/*
 * Starts the game, puts a player on a level, and drives it with pointer moves, keys and frames
 * through the game object. SetUp has to succeed first, because the other methods work on the level
 * screen it picks up after loading. fStartLevel comes next, and then the input and frame methods
 * in whatever order a test needs. Results are read from the level itself, from the recording
 * device or from the save file.
 */
#include "game/puzzle/level_screen_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/SERVICE/result_codes.h"
#include "engine/platform/input.h"
#include "engine/render/renderer.h"
#include "game/app/game.h"
#include "game/app/game_main.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"
#include "support/recording_device.h"

namespace game::test {

void GG_LEVEL_SCREEN_TEST::SetUp() {
  GG_GAME_START_TEST::SetUp();
  fPrepareTree();
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  ASSERT_TRUE(fRunUntilLoaded());
  level = gLevelScreen;
  ASSERT_NE(level, nullptr);
}

// Changes apply in order, each to the first match in the text as the earlier ones left it. An
// entry that cannot be read gives an empty text, so its first change fails.
void GG_LEVEL_SCREEN_TEST::fRepackChanged(const std::string& group, const std::string& entry,
                                          const std::vector<std::pair<std::string, std::string>>& changes) {
  std::ifstream built(fBuiltEntry(group, entry));
  std::string text((std::istreambuf_iterator<char>(built)), std::istreambuf_iterator<char>());
  for (const auto& [from, to] : changes) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  fRepackGroup(group, entry, {{entry, text}});
}

void GG_LEVEL_SCREEN_TEST::fStartLevel(int levelId, int packId, void (*prepare)(GG_PLAYER& player)) {
  if (player == nullptr) {
    player = fGetGGame()->fCreatePlayer(L"tester");
    ASSERT_NE(player, nullptr);
    player->fSetPassedTutorial(true);
    fGetGGame()->fSelectPlayer(player);
  }
  // Runs on each call, also when the player already exists, and after the tutorial flag is set, so
  // it can take that flag back.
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

// The count is read again after the loop, so effects that end in the very last frame still count
// as finished.
bool GG_LEVEL_SCREEN_TEST::fRunOutEffects(int maxFrames) {
  for (int i = 0; i < maxFrames && level->fGetEffectCount() != 0; ++i) fFrame();
  return level->fGetEffectCount() == 0;
}

// These are the running level's own cells, so clearing the flags changes the level being played.
std::vector<GG_ELEMENT*> GG_LEVEL_SCREEN_TEST::fFilledCells() {
  std::vector<GG_ELEMENT*> cells = level->fGetGrid().fGetFilledCells();
  for (GG_ELEMENT* cell : cells) cell->fSetBonus(false);
  return cells;
}

std::vector<std::pair<uint32_t, ZS_QUAD>> GG_LEVEL_SCREEN_TEST::fDrawnQuadsInAFrame() {
  auto* device = static_cast<ZAN::ZC_RECORDING_DEVICE*>(ZAN::zcRENDERER->fGetDevice());
  device->recordData = true;
  device->fForget();
  fFrame();
  std::vector<std::pair<uint32_t, ZS_QUAD>> drawn;
  for (const auto& draw : device->draws) {
    if (draw.stream != ZAN::ZE_STREAM::VERTICES) continue;
    std::vector<ZAN::ZS_VERTEX> vertices;
    // Six indices make one quad. Its four corners are taken as the vertex of the first index and
    // the three after it: 12 indices give 8 vertices.
    for (size_t i = 0; i + 5 < draw.indices.size(); i += 6) {
      for (int corner = 0; corner < 4; ++corner) vertices.push_back(draw.vertices[draw.indices[i] + corner]);
    }
    for (const ZS_QUAD& quad : fQuads(vertices)) drawn.emplace_back(draw.texture, quad);
  }
  device->recordData = false;
  device->fForget();
  return drawn;
}

// The player belongs to the list in `saved`, which the next call replaces, so do not keep the
// pointer across calls.
GG_PLAYER* GG_LEVEL_SCREEN_TEST::fReadSaved() {
  saved = std::make_unique<GG_PLAYER_LIST>();
  saved->fLoad(fUserFolder());
  return saved->fFindPlayer(L"tester");
}

}  // namespace game::test
