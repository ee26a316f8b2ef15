#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/SERVICE/callback.h"
#include "engine/math/vector.h"
#include "engine/objects/base_list.h"
#include "engine/objects/sprite.h"
#include "engine/windows/window.h"
#include "game/puzzle/level_result.h"

namespace game {

// "GP_Finish", over a won level: the result's time, hints used, errors and
// coins, the balance, the best time and the level's number, and up to three
// stars that pop in one after another. Control 1 goes on to the next level
// (the pack browser after the pack's last), 2 asks to play the level again,
// 3 goes back to the level browser.
class GG_WINDOW_FINISH : public ZAN::G_WINDOW {
 public:
  static constexpr const char* NAME = "GP_Finish";
  static constexpr int NEXT = 1;
  static constexpr int RESTART = 2;
  static constexpr int LEVELS = 3;

  // Reads `settings`: `star_sprite` (a sprite element with a `shift` "x y")
  // and `star_effect` (time, amplitude, frequency, decay).
  explicit GG_WINDOW_FINISH(pugi::xml_node root);
  ~GG_WINDOW_FINISH() override;

  // Keeps a copy of the result and writes the labels.
  void fFill(const GG_LEVEL_RESULT& newResult);
  const GG_LEVEL_RESULT& fGetResult() const { return result; }
  // The next waiting star appears; false when none is waiting.
  bool fShowNextStar();

  void fOnNextLevel();
  void fOnRestart();
  void fOnMenu();
  void fOnRestartAnswer(bool yes);
  void fGoToLevels();
  void fGoToPacks();

  void fOnOpened() override;
  void fOnLoad() override;
  void fOnUnload() override;
  void fOnDrawOver() override;
  void fOnCommand(int id) override;

  // In order of appearance.
  const std::deque<std::unique_ptr<ZAN::G_SPRITE>>& fGetShownStars() const { return shown; }
  bool fHasRunningStarEffects() const { return !animators.objects.empty(); }

 private:
  static int fOnStarEffectDone(void* window);
  void fReadSettings(pugi::xml_node settings);
  void fSetLabel(int id, const std::wstring& text);
  int32_t fGetStars() const { return fStarsFor(result.errors); }

  ZAN::ZC_BASE_LIST animators;
  std::wstring levelFormat;
  ZAN::G_SPRITE starTemplate;
  ZAN::ZS_VECTOR2 shift;
  GG_LEVEL_RESULT result;
  std::deque<std::unique_ptr<ZAN::G_SPRITE>> waiting;
  std::deque<std::unique_ptr<ZAN::G_SPRITE>> shown;
  ZAN::ZS_CALLBACK nextStar;
  float effectTime = 1.0f;
  float effectAmplitude = 2.0f;
  float effectFrequency = 4.0f;
  float effectDecay = 1.0f;
};

}  // namespace game
