/*
 * Holds two process-wide recorder callbacks and one asker name per thread, and hands each reported
 * miss or read straight to the installed callback on the calling thread.
 */
#include "engine/resources/lookup_log.h"

#include <atomic>

namespace ZAN {

namespace {

std::atomic<ZT_MISS_RECORDER> gRecorder{nullptr};
std::atomic<ZT_READ_RECORDER> gReadRecorder{nullptr};
thread_local std::string gAsker;

}  // namespace

void fSetMissRecorder(ZT_MISS_RECORDER recorder) { gRecorder.store(recorder); }

void fSetReadRecorder(ZT_READ_RECORDER recorder) { gReadRecorder.store(recorder); }

bool fIsRecordingMisses() { return gRecorder.load() != nullptr; }

void fRecordMiss(ZE_MISS kind, const std::string& name) {
  // Loaded once into a local, so a recorder cleared by another thread after the test cannot turn
  // the call into a null call.
  const ZT_MISS_RECORDER recorder = gRecorder.load();
  if (recorder) recorder(ZS_MISS{kind, name, gAsker});
}

void fRecordRead(const std::string& group, const std::string& entry) {
  const ZT_READ_RECORDER recorder = gReadRecorder.load();
  if (recorder) recorder(group, entry);
}

ZC_MISS_ASKER::ZC_MISS_ASKER(const std::string& asker) : previous(gAsker) {
  if (fIsRecordingMisses()) gAsker = asker;
}

ZC_MISS_ASKER::~ZC_MISS_ASKER() { gAsker = previous; }

}  // namespace ZAN
