/*
 * Swaps the engine's clock and sleep for a process-wide counter, so ZC_FAKE_CLOCK objects alive
 * together would share one time and one sleep list.
 */
#include "support/fake_clock.h"

#include <atomic>
#include <thread>

#include "engine/platform/posix/clock.h"
#include "engine/platform/posix/sleep.h"

namespace ZAN::test {

namespace {

std::atomic<uint32_t> zcFAKE_NOW{0};
std::thread::id zcFAKE_OWNER;
std::vector<int> zcFAKE_SLEEPS;

uint32_t fFakeClock() { return zcFAKE_NOW.load(); }

void fFakeSleep(int milliseconds) {
  // The list has no lock, so only the owner gets past this check.
  if (std::this_thread::get_id() != zcFAKE_OWNER) {
    fThreadSleep(milliseconds);
    return;
  }
  zcFAKE_SLEEPS.push_back(milliseconds);
  // Zero or less is recorded without moving time; 16 takes 1000 to 1016.
  if (milliseconds > 0) zcFAKE_NOW.fetch_add(static_cast<uint32_t>(milliseconds));
}

}  // namespace

ZC_FAKE_CLOCK::ZC_FAKE_CLOCK(uint32_t startMs) {
  zcFAKE_NOW.store(startMs);
  zcFAKE_OWNER = std::this_thread::get_id();
  zcFAKE_SLEEPS.clear();
  // The hooks go in last, once the owner they compare with is set.
  fSetClock(&fFakeClock);
  fSetSleep(&fFakeSleep);
}

ZC_FAKE_CLOCK::~ZC_FAKE_CLOCK() {
  fSetClock(nullptr);
  fSetSleep(nullptr);
}

void ZC_FAKE_CLOCK::fAdvance(uint32_t ms) { zcFAKE_NOW.fetch_add(ms); }
void ZC_FAKE_CLOCK::fSet(uint32_t nowMs) { zcFAKE_NOW.store(nowMs); }
uint32_t ZC_FAKE_CLOCK::fNow() const { return zcFAKE_NOW.load(); }
const std::vector<int>& ZC_FAKE_CLOCK::fSleeps() const { return zcFAKE_SLEEPS; }
void ZC_FAKE_CLOCK::fClearSleeps() { zcFAKE_SLEEPS.clear(); }

}  // namespace ZAN::test
