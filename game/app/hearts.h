#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <deque>

namespace ZAN {
class ZC_BINARY_STREAM;
class gPlayer;
}  // namespace ZAN

namespace game {

// The wall clock of the hearts: seconds since 1970 as 32 bits. Times are
// compared by their difference in 32-bit serial arithmetic, so the wrap in
// 2038 changes nothing.
using ZT_UNIX_CLOCK = int32_t (*)();
// Replaces the clock (tests); null puts the system clock back. Returns the
// clock installed before.
ZT_UNIX_CLOCK fSetHeartsClock(ZT_UNIX_CLOCK clock);

// A player's hearts. Each spent heart comes back seconds_per_heart after its
// refill started; the refills of several spent hearts run one after another
// and are kept as absolute start times, so hearts also come back while the
// game is closed. The most hearts is the owner's item count "health", read
// at every use.
class GG_HEARTS {
 public:
  explicit GG_HEARTS(const ZAN::gPlayer* owner) : owner(owner) {}
  // Copies the record (pending times included) for another owner.
  GG_HEARTS(const GG_HEARTS& other, const ZAN::gPlayer* newOwner);
  GG_HEARTS(const GG_HEARTS&) = delete;
  // Takes the other's record; the owner stays.
  GG_HEARTS& operator=(const GG_HEARTS& other);

  // False at no heart, nothing changed; else one heart less and a refill
  // queued behind the pending ones.
  bool fSpend();
  // Brings the record up to the clock, adding every heart whose refill has
  // completed; returns whether a refill still runs.
  bool fUpdate();
  // False at the maximum; else one heart more, the oldest refill done.
  bool fAddHeart();
  // Every heart back at once: the maximum, no refill left.
  void fFill();
  // One heart more beside the refills that run, for a maximum just raised:
  // the refills still end at the new maximum.
  void fGainHeart();
  // Runs the countdown down by the frame time; adds the heart when it ends.
  void fTick();

  bool fIsRefilling() const { return refilling; }
  int32_t fGetCount() const { return count; }
  int32_t fGetSecondsPerHeart() const { return secondsPerHeart; }
  double fGetCountdown() const { return countdown; }
  const std::deque<int32_t>& fGetPending() const { return pending; }
  int32_t fGetMaximum() const;

  // The XML form has no pending times.
  void fLoadXml(const pugi::xml_node& element);
  void fSaveXml(pugi::xml_node element) const;
  // False when cut short or when the pending count cannot fit.
  bool fReadBinary(ZAN::ZC_BINARY_STREAM& stream);
  void fWriteBinary(ZAN::ZC_BINARY_STREAM& stream) const;

 private:
  // One heart back and the oldest refill done.
  void fCompleteRefill();

  bool refilling = false;
  int32_t count = 0;
  int32_t secondsPerHeart = 0;
  double countdown = 0.0;
  const ZAN::gPlayer* owner;
  std::deque<int32_t> pending;  // refill start times, oldest first
};

}  // namespace game
