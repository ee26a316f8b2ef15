#pragma once

#include <cstdint>
#include <string>

namespace game {

class gStoreItem;

// The level screen's answer to the shop: whether a bought "refill_hint"
// would give the running level its hints again.
class GG_HINT_REFILLS {
 public:
  virtual bool fCanRefillHints() const = 0;

 protected:
  ~GG_HINT_REFILLS() = default;
};

// Whether a balance pays the price. A price below nothing is a fault of the
// store file and is never paid: it would give the player coins.
bool fCanAfford(uint32_t balance, int32_t price);

// What the shop asks of the game and tells the running level.
// The first offer of the article that the current player can still buy;
// null without a current player.
const gStoreItem* fFindBuyableStoreItem(const std::string& article);
// A level screen exists and a level runs on it.
bool fIsLevelActive();
// The level screen's answer; false without one.
bool fCanRefillHints();
// Resumes a paused level; a screen without a level is left alone.
void fResumeLevel();
void fSendLevelEvent(const std::string& name, const std::string& parameter);

}  // namespace game
