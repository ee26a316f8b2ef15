#pragma once

namespace game {

// The keys of the game's item counts in a profile.
struct GG_PLAYER_ITEM {
  // Hints a level grants at its start, and what a bought refill adds.
  static constexpr const char* START_HINT = "start_hint";
  // The shop item that refills the hints of the running level.
  static constexpr const char* REFILL_HINT = "refill_hint";
  // The most hearts the player can hold.
  static constexpr const char* HEALTH = "health";
  // The shop item offered while hearts refill.
  static constexpr const char* REFILL_HEALTH = "refill_health";
  // The errors a level allows.
  static constexpr const char* ERRORS = "errors";
};

}  // namespace game
