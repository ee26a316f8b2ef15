#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/SERVICE/callback.h"
#include "engine/objects/animation.h"
#include "engine/objects/base_list.h"
#include "engine/objects/effect_queue.h"
#include "engine/objects/gameplay.h"
#include "engine/objects/particles.h"
#include "engine/objects/sprite.h"
#include "game/app/trophy_condition.h"
#include "game/puzzle/ambient.h"
#include "game/puzzle/cell_state.h"
#include "game/puzzle/control_panel.h"
#include "game/puzzle/effect_bonus.h"
#include "game/puzzle/grid_owner.h"
#include "game/puzzle/level_layout.h"
#include "game/puzzle/level_result.h"
#include "game/puzzle/process.h"
#include "game/screens/shop_rules.h"

namespace game {

class GG_LEVEL_PROGRESS;
class GG_PACK_PROGRESS;
class GG_PLAYER;

// The level screen: the one object that runs a puzzle level. It loads a
// level file into the grid, turns presses, moves and releases into dragged
// lines, keeps the level's counters and applies the rules of claims,
// currency, hints, the win and the loss. One instance for the whole run.
class GG_GAMEPLAY : public ZAN::G_GAMEPLAY, public GG_GRID_OWNER, public GG_HINT_REFILLS {
 public:
  static constexpr const char* SETTINGS_FILE = "data/share/main/GameProcess settings.xml";
  static constexpr const char* EFFECTS_FILE = "data/share/main/GameProcess effects.xml";
  static constexpr const char* FINISH_WINDOW = "GP_Finish";
  static constexpr const char* RESTART_WINDOW = "Confirm_Restart_Finish";
  static constexpr const char* NO_HEALTH_WINDOW = "Confirm_Restart_NoHealth";
  // How often the finish window asks again whether the flights are over.
  static constexpr float kEffectsRetestSeconds = 0.12f;

  GG_GAMEPLAY();
  ~GG_GAMEPLAY() override;

  // The level screen's part of the engine's scene.
  bool fLoadLevel(const std::string& levelName) override;
  bool fUnloadLevel() override;
  int fUpdate() override;
  void fDraw() override;
  void fOnKeyUp(int key) override { fReleaseKey(key); }
  void fOnKeyDown(int key) override { fPressKey(key); }
  void fOnMouseMove() override;
  void fOnEvent(const std::string& name, const std::string& parameter) override;
  void fUnusedHook() override {}
  void fPause() override { paused = true; }
  void fResume() override;
  void fRestart() override;
  void fLoadGraphics() override;
  void fReleaseGraphics() override;

  // -109 when a drag started, -1 when the hovered position has no cell, else 0.
  int fPressKey(int key);
  // Always 0.
  int fReleaseKey(int key);

  bool fLoadSettings();
  bool fLoadEffects();
  void fSetErrorsAllowed(int32_t count);
  // A listener told when one of the level's controls is used.
  void fAddControlListener(cControlDelegate* listener) { controls.fAddListener(listener); }
  // The drop on the reset-selection zone: the drag ends without a claim.
  void fCancelSelection();
  // Presses and releases are ignored for that long; nothing calls it.
  void fLockInputFor(float seconds);
  // Takes one value and does nothing; nothing calls it.
  void fUnusedOption(int32_t) {}

  // The grid's questions (the level rules).
  void fOnCorrectClaim(GG_ELEMENT* cell) override;
  void fOnWrongClaim(GG_ELEMENT* cell) override;
  void fCheckWin() override;
  void fPlaySound(const std::string& name) override;
  void fEndLevel(bool won);
  void fUseHint();
  void fOnHintArrived(GG_ELEMENT* cell);
  // A coin from a rightly claimed bonus cell to the counter; nothing for null.
  void fLaunchBonus(GG_ELEMENT* cell);
  void fOnBonusArrived(GG_EFFECT_BONUS* coin);
  void fRemoveBonus(GG_EFFECT_BONUS* coin);
  bool fCanRefillHints() const override;
  void fOnLevelEffectsDone();
  void fRestoreMusic();
  void fOnRestartAnswer(bool yes);
  void fOnNoHealthAnswer(bool yes);
  void fLeaveLevel(bool restart);
  void fReturnToLevels();

  // The cell index along one axis under a pointer `offset` pixels from the
  // grid origin, by the same block rule that placed the cells: a pointer in
  // a gap goes to the nearer cell.
  static int32_t fMapToCell(int32_t offset, float cellSize, int32_t shift, int32_t block);

  const GG_LEVEL_RESULT& fGetResult() const { return result; }
  const GG_PROCESS& fGetGrid() const { return grid; }
  GG_PROCESS& fGetGrid() { return grid; }
  GG_CONTROL_PANEL& fGetControls() { return controls; }
  const GG_LEVEL_LAYOUT& fGetLayout() const { return layout; }
  GG_AMBIENT& fGetAmbient() { return ambient; }
  const std::vector<GG_ELEMENT*>& fGetSelection() const { return selection; }
  GG_GRID_POSITION fGetHoverCell() const { return hoverCell; }
  GG_GRID_POSITION fGetDragStart() const { return dragStart; }
  bool fIsDragging() const { return dragging != 0; }
  bool fIsInputLocked() const { return inputLocked != 0; }
  bool fIsLevelOver() const { return levelOver != 0; }
  int32_t fGetMode() const { return mode; }
  int32_t fGetErrorsAllowed() const { return errorsAllowed; }
  uint32_t fGetMaxHints() const { return maxHints; }
  int32_t fGetTolmenOne() const { return tolmenOne; }
  int32_t fGetTolmenBonus() const { return tolmenBonus; }
  float fGetEndSpeed() const { return endSpeed; }
  float fGetRevealStep() const { return revealStep; }
  size_t fGetEffectCount() const { return effects.effects.size(); }
  const ZAN::G_ANIMATION& fGetHintSprite() const { return hintSprite; }
  const ZAN::G_PARTICLES& fGetHintFinishParticles() const { return hintFinish; }
  const ZAN::G_PARTICLES& fGetHintFollowParticles() const { return hintFollow; }
  const std::vector<std::unique_ptr<GG_EFFECT_BONUS>>& fGetFlyingCoins() const { return flyingCoins; }
  const std::string& fGetLevelName() const { return levelName; }

 private:
  // Everything that belongs to one run of a level and must not outlive it:
  // the drag, the flights, the timers, the music's lowered volume.
  void fStopLevelActivity();
  // The layout's sprites whose textures load and go with the level's.
  std::array<ZAN::G_SPRITE*, 7> fLayoutSprites();
  void fRecomputeHover(int32_t x, int32_t y);
  void fRebuildSelection();
  void fDrawSelection();
  void fShowHintCount();
  void fOnLevelWon();
  void fOnLevelLost();
  void fOpenConfirmation(const char* name, void (*answer)(void* data, bool yes));
  void fCheckTrophy(const std::string& name, gTrophyEvent event);
  void fAddTimer(float seconds, const ZAN::ZS_CALLBACK* callback);
  void fStartHintFlight(GG_ELEMENT* target);
  void fEndHintFlight();
  void fUpdateEffects();
  void fDrawEffects();
  void fLoadEffectGraphics();
  void fReleaseEffectGraphics();
  // Every flight stopped and its coins deleted, so none outlives its level.
  void fDeleteEffects();

  int32_t errorsAllowed = 6;
  uint32_t maxHints = 4;
  int32_t tolmenOne = 0;
  int32_t tolmenBonus = 0;
  int32_t mode = GG_CONTROL_PANEL::TOOL_FILL;
  uint8_t inputLocked = 0;
  GG_PACK_PROGRESS* packProgress = nullptr;
  GG_LEVEL_PROGRESS* levelProgress = nullptr;
  GG_PLAYER* player = nullptr;
  std::string levelName;
  std::unique_ptr<ZAN::ZS_CALLBACK> effectsDoneCallback;
  std::unique_ptr<ZAN::ZS_CALLBACK> restoreMusicCallback;
  GG_LEVEL_RESULT result;
  GG_LEVEL_LAYOUT layout;
  ZAN::ZC_BASE_LIST timers;
  ZAN::ZC_EFFECT_LIST effects;
  GG_PROCESS grid{this};
  GG_AMBIENT ambient;
  GG_CONTROL_PANEL controls{this, [](GG_GAMEPLAY* level) { level->fUseHint(); }, this,
                            [](GG_GAMEPLAY* level) { level->fCancelSelection(); }};
  std::vector<GG_ELEMENT*> selection;
  ZAN::ZC_BITMAP_FONT* selectionFont = nullptr;
  ZAN::G_SPRITE background;
  uint8_t hovering = 0;
  uint8_t dragging = 0;
  uint8_t levelOver = 0;
  uint8_t musicLowered = 0;
  GG_GRID_POSITION dragStart;
  GG_GRID_POSITION hoverCell;
  ZAN::G_ANIMATION hintSprite;
  ZAN::G_PARTICLES hintFinish;
  ZAN::G_PARTICLES hintFollow;
  int32_t deflection1 = 0;
  int32_t deflection2 = 0;
  float hintSpeed = 0.0f;
  // Where every hint of the run starts: the hint sprite's place at the first.
  ZAN::ZS_VECTOR3 hintStart;
  uint8_t hintStartFixed = 0;
  ZAN::G_ANIMATION endAnimation;
  float endSpeed = GG_PROCESS::kDefaultWaveSpeed;
  float revealStep = 0.0f;
  GG_EFFECT_BONUS bonusTemplate;
  std::vector<std::unique_ptr<GG_EFFECT_BONUS>> flyingCoins;
};

}  // namespace game
