/*
 * Keeps a heart count in step with a replaceable clock. Spending a heart queues a refill start
 * time; fUpdate turns each start whose wait has passed into a heart and derives the countdown to
 * the next one. Between updates fTick lowers that countdown by frame time, and at its end
 * fAddHeart adds the heart and goes back to the clock for the following refill.
 */
#include "game/app/hearts.h"

#include <atomic>

#include "engine/platform/posix/clock.h"
#include "engine/platform/timer.h"
#include "engine/resources/binary_stream.h"
#include "game/app/player.h"
#include "game/app/player_items.h"
#include "game/app/save_counts.h"

namespace game {

namespace {

int32_t fSystemUnixTime() { return ZAN::fGetUnixTime(); }

// Never holds null, since fSetHeartsClock swaps null for the system clock; fNow therefore calls it
// without a check.
std::atomic<ZT_UNIX_CLOCK> gClock{fSystemUnixTime};

int32_t fNow() { return gClock.load()(); }

// a - b in 32-bit serial arithmetic: right for any two times less than 68
// years apart, across the wrap too.
int32_t fSecondsBetween(int32_t later, int32_t earlier) {
  // Unsigned subtraction wraps where signed would overflow: -2147483648 minus 2147483647 gives 1
  // second.
  return static_cast<int32_t>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}

int32_t fAddSeconds(int32_t time, int32_t seconds) {
  return static_cast<int32_t>(static_cast<uint32_t>(time) + static_cast<uint32_t>(seconds));
}

}  // namespace

ZT_UNIX_CLOCK fSetHeartsClock(ZT_UNIX_CLOCK clock) { return gClock.exchange(clock ? clock : fSystemUnixTime); }

GG_HEARTS::GG_HEARTS(const GG_HEARTS& other, const ZAN::gPlayer* newOwner) : owner(newOwner) { *this = other; }

GG_HEARTS& GG_HEARTS::operator=(const GG_HEARTS& other) {
  refilling = other.refilling;
  count = other.count;
  secondsPerHeart = other.secondsPerHeart;
  countdown = other.countdown;
  pending = other.pending;
  return *this;
}

int32_t GG_HEARTS::fGetMaximum() const { return owner ? owner->fGetItemCount(GG_PLAYER_ITEM::HEALTH) : 0; }

bool GG_HEARTS::fSpend() {
  if (count <= 0) return false;
  --count;
  // A refill starts when the one before it ends. With 600 seconds per heart, spending at 1000 and
  // 1100 queues 1000 and 1600, so the hearts return at 1600 and 2200.
  pending.push_back(pending.empty() ? fNow() : fAddSeconds(pending.back(), secondsPerHeart));
  fUpdate();
  return true;
}

bool GG_HEARTS::fUpdate() {
  // One pass per completed refill, each one a heart as fAddHeart gives it.
  for (;;) {
    if (count >= fGetMaximum()) {
      refilling = false;
      countdown = 0.0;
      return false;
    }
    // A record loaded from XML may have a countdown but no start times; its refilling flag then
    // stands and fTick finishes the wait.
    if (pending.empty()) return refilling;
    // A clock set back makes the time since the start smaller or negative,
    // which only lengthens the wait.
    const int32_t elapsed = fSecondsBetween(fNow(), pending.front());
    if (elapsed < secondsPerHeart) {
      refilling = true;
      countdown = static_cast<double>(int64_t(secondsPerHeart) - elapsed);
      return true;
    }
    fCompleteRefill();
  }
}

bool GG_HEARTS::fAddHeart() {
  if (count >= fGetMaximum()) return false;
  fCompleteRefill();
  // Sets the countdown for the next queued refill, or adds further hearts already due.
  fUpdate();
  return true;
}

void GG_HEARTS::fFill() {
  count = fGetMaximum();
  pending.clear();
  refilling = false;
  countdown = 0.0;
}

// Leaves the queue alone, unlike fAddHeart. With 3 of 5 hearts and two refills queued, a maximum
// raised to 6 gives 4 hearts now and 6 once both refills end.
void GG_HEARTS::fGainHeart() {
  if (count >= fGetMaximum()) return;
  ++count;
  fUpdate();
}

void GG_HEARTS::fCompleteRefill() {
  ++count;
  if (!pending.empty()) pending.pop_front();
  // With no start time left no refill runs, so the countdown must not bring
  // a heart that was never spent.
  if (pending.empty()) {
    refilling = false;
    countdown = 0.0;
  }
}

void GG_HEARTS::fTick() {
  if (!refilling) return;
  countdown -= ZAN::zcFRAME_DELTA.load();
  if (countdown <= 0.0) fAddHeart();
}

void GG_HEARTS::fLoadXml(const pugi::xml_node& element) {
  refilling = element.attribute("increment").as_bool();
  count = element.attribute("count").as_int();
  countdown = element.attribute("countdown").as_float();
  // Fractions are cut off: 90.5 becomes 90.
  secondsPerHeart = static_cast<int32_t>(element.attribute("time_refill_heart").as_float());
}

void GG_HEARTS::fSaveXml(pugi::xml_node element) const {
  element.append_attribute("increment") = refilling;
  element.append_attribute("count") = count;
  element.append_attribute("countdown") = countdown;
  element.append_attribute("time_refill_heart") = secondsPerHeart;
}

// Reads in the order fWriteBinary writes. On failure the fields already read stay replaced.
bool GG_HEARTS::fReadBinary(ZAN::ZC_BINARY_STREAM& stream) {
  stream.fReadBool(&refilling);
  stream.fReadInt(&count);
  stream.fReadDouble(&countdown);
  stream.fReadInt(&secondsPerHeart);
  uint32_t pendingCount = 0;
  if (!ZAN::fReadRecordCount(stream, pendingCount, ZAN::PENDING_RECORD_MINIMUM)) return false;
  pending.clear();
  for (uint32_t i = 0; i < pendingCount; ++i) {
    int32_t start = 0;
    stream.fReadInt(&start);
    pending.push_back(start);
  }
  return !stream.fHasFailed();
}

void GG_HEARTS::fWriteBinary(ZAN::ZC_BINARY_STREAM& stream) const {
  stream.fWriteBool(&refilling);
  stream.fWriteInt(&count);
  stream.fWriteDouble(&countdown);
  stream.fWriteInt(&secondsPerHeart);
  const uint32_t pendingCount = static_cast<uint32_t>(pending.size());
  stream.fWriteUInt(&pendingCount);
  for (const int32_t start : pending) stream.fWriteInt(&start);
}

}  // namespace game
