/*
 * Runs a job on a second thread and lets the drawing thread follow its progress and result. fStart
 * hands the loader itself to fRunLoaderJob, which calls the job and passes its return value on as
 * the thread's result. A loader built from an element gets its entries from fReadEntries, and
 * fDefaultLoadJob then drains them.
 */
#include "engine/platform/loader.h"

#include <pugixml.hpp>

#include "engine/SERVICE/result_codes.h"

namespace ZAN {

namespace {

int fRunLoaderJob(void* argument) {
  auto* loader = static_cast<ZC_LOADER*>(argument);
  return loader->job ? loader->job(loader) : RC_FAIL;
}

}  // namespace

ZC_LOADER::ZC_LOADER(ZT_LOADER_JOB job) : job(job) {}

ZC_LOADER::ZC_LOADER(const pugi::xml_node& element) : job(&ZC_LOADER::fDefaultLoadJob) { fReadEntries(element); }

ZC_LOADER::~ZC_LOADER() {
  if (thread) thread->fJoin();
}

ZS_THREAD* ZC_LOADER::fStart() {
  thread = fCreateThread(&fRunLoaderJob, this);
  return thread;
}

void ZC_LOADER::fSetProgress(int percent) { progress.store(percent, std::memory_order_relaxed); }

int ZC_LOADER::fGetProgress() {
  // Waits while the default job is updating its progress. fSetProgress stores without the lock,
  // which is why the value is atomic as well.
  ZC_SCOPED_LOCK hold(lock);
  return progress.load(std::memory_order_relaxed);
}

int ZC_LOADER::fGetJobResult() const { return thread ? thread->fGetExitCode() : 0; }

int ZC_LOADER::fParseEntryType(const std::string& text) {
  if (text.empty()) return 5;
  switch (text[0]) {
    case 'I': return 0;
    case 'S': return 1;
    case 'M': return 2;
    case 'V': return 3;
    case 'X': return 4;
    default: return 5;
  }
}

void ZC_LOADER::fReadEntries(const pugi::xml_node& element) {
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    auto entry = std::make_unique<ZS_LOADER_ENTRY>();
    // A missing attribute reads as an empty text and so gives type 5.
    entry->type = fParseEntryType(child.attribute("TYPE").as_string());
    entry->path = child.attribute("PATH").as_string();
    entries.push_back(std::move(entry));
    // Keeps the total while the job shortens the list, as the share is computed from it.
    entryCount += 1;
  }
}

int ZC_LOADER::fDefaultLoadJob(ZC_LOADER* loader) {
  if (!loader) return RC_FAIL;
  int done = 0;
  while (!loader->entries.empty()) {
    {
      ZC_SCOPED_LOCK hold(loader->lock);
      done += 1;
      // Three entries report 33, 66 and 100; the cast drops the fraction.
      const float share = static_cast<float>(done) / static_cast<float>(loader->entryCount);
      loader->progress.store(static_cast<int>(share * 100.0f), std::memory_order_relaxed);
    }
    loader->entries.pop_front();
  }
  return RC_OK;
}

}  // namespace ZAN
