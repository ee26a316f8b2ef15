/*
 * Runs one flat list of steps for several levels, with stepIndex as the cursor and active as the
 * gate on input, updates and drawing. fStart finds a level's first step, and a release that the
 * step answers with DONE moves the cursor on through fNextStep. A level's steps must be adjacent,
 * because fNextStep compares only the following step's level with the running one.
 */
#include "game/puzzle/tutorial.h"

#include "game/app/game.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"

namespace game {

namespace {

// The element and every element sibling after it (text between them is no
// level and no step).
template <class VISIT>
void fForEachFrom(pugi::xml_node first, VISIT visit) {
  // Siblings are not filtered by name: an element of another name after the first is visited too.
  for (pugi::xml_node node = first; node; node = node.next_sibling()) {
    if (node.type() == pugi::node_element) visit(node);
  }
}

}  // namespace

void GG_TUTORIAL::fLoad(pugi::xml_node tutorial) {
  fForEachFrom(tutorial.child("level"), [this](pugi::xml_node levelNode) {
    const int32_t id = levelNode.attribute("id").as_int(0);
    fForEachFrom(levelNode.child("step"),
                 [this, id](pugi::xml_node step) { steps.push_back(std::make_unique<GG_TUTORIAL_STEP>(step, id)); });
  });
}

GG_TUTORIAL_STEP* GG_TUTORIAL::fGetCurrentStep() const {
  if (stepIndex < 0 || stepIndex >= static_cast<int32_t>(steps.size())) return nullptr;
  return steps[static_cast<size_t>(stepIndex)].get();
}

bool GG_TUTORIAL::fStart(int32_t levelId) {
  active = 0;
  skipRelease = 0;
  // With steps for levels 1, 1 and 2, starting level 2 sets stepIndex to 2. The search ignores the
  // old cursor, so a replayed level begins at its first step again.
  for (size_t index = 0; index < steps.size(); ++index) {
    if (steps[index]->fGetLevel() != levelId) continue;
    stepIndex = static_cast<int32_t>(index);
    steps[index]->fBegin();
    active = 1;
    level = levelId;
    return true;
  }
  return false;
}

void GG_TUTORIAL::fOnKeyDown(int key) {
  if (GG_TUTORIAL_STEP* step = active ? fGetCurrentStep() : nullptr) step->fOnKeyDown(key);
}

void GG_TUTORIAL::fOnKeyUp(int key) {
  GG_TUTORIAL_STEP* step = active ? fGetCurrentStep() : nullptr;
  if (step == nullptr) return;
  // The dropped release never reaches fCheckDone, so the step's GUI does not see it either.
  if (skipRelease) {
    skipRelease = 0;
    return;
  }
  if (step->fCheckDone(key) == GG_TUTORIAL_STEP::DONE) fNextStep();
}

void GG_TUTORIAL::fOnMouseMove() {
  if (GG_TUTORIAL_STEP* step = active ? fGetCurrentStep() : nullptr) step->fOnMouseMove();
}

void GG_TUTORIAL::fUpdate() {
  if (GG_TUTORIAL_STEP* step = active ? fGetCurrentStep() : nullptr) step->fUpdate();
}

void GG_TUTORIAL::fDraw() {
  if (GG_TUTORIAL_STEP* step = active ? fGetCurrentStep() : nullptr) step->fDraw();
}

void GG_TUTORIAL::fLoadGraphics() {
  if (graphicsLoaded) return;
  for (const auto& step : steps) step->fLoadGraphics();
  graphicsLoaded = 1;
}

void GG_TUTORIAL::fReleaseGraphics() {
  if (!graphicsLoaded) return;
  for (const auto& step : steps) step->fReleaseGraphics();
  graphicsLoaded = 0;
}

void GG_TUTORIAL::fEndStepOfType(int32_t type) {
  const GG_TUTORIAL_STEP* step = active ? fGetCurrentStep() : nullptr;
  if (step == nullptr || step->fGetType() != type) return;
  fNextStep();
  // Set after fNextStep, for the release still to come. If no step is active then, the flag stays
  // set until fStart clears it.
  skipRelease = 1;
}

void GG_TUTORIAL::fNextStep() {
  ++stepIndex;
  GG_TUTORIAL_STEP* step = fGetCurrentStep();
  if (step == nullptr) {
    fFinish();
    return;
  }
  if (step->fGetLevel() == level) {
    step->fBegin();
    return;
  }
  // The next step belongs to another level. The cursor rests on it, inactive, and the blocks are
  // lifted so the rest of this level can be played freely.
  active = 0;
  if (gGame* theGame = fGetGGame()) theGame->fSetTutorialBlocks(false, false, false, false, false);
}

void GG_TUTORIAL::fFinish() {
  active = 0;
  gGame* theGame = fGetGGame();
  if (theGame == nullptr) return;
  theGame->fSetTutorialBlocks(false, false, false, false, false);
  // Without a current player the blocks are still lifted, but nothing is marked or saved.
  if (GG_PLAYER* player = fGetPlayerList() ? fGetPlayerList()->fGetCurrentPlayer() : nullptr) {
    player->fSetPassedTutorial(true);
    theGame->fSavePlayers();
  }
}

}  // namespace game
