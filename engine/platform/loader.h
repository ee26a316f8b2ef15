#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <string>

#include "engine/platform/posix/lock.h"
#include "engine/platform/posix/thread.h"

namespace pugi {
class xml_node;
}

namespace ZAN {

// One thing to load, read from a child element: its "PATH" and the type
// given by the first letter of its "TYPE".
struct ZS_LOADER_ENTRY {
  std::string path;
  int type = 5;
};

class ZC_LOADER;
using ZT_LOADER_JOB = int (*)(ZC_LOADER* loader);

// The base of loading screens: runs one job on a thread of its own while the
// main thread draws the screen, carries the job's progress (0 to 100) and
// gives its result once the thread has ended.
class ZC_LOADER {
 public:
  ZC_MUTEX lock;
  // Written by the job, read by the screen on the main thread.
  std::atomic<int> progress{0};
  int entryCount = 0;
  std::list<std::unique_ptr<ZS_LOADER_ENTRY>> entries;
  ZT_LOADER_JOB job = nullptr;
  ZS_THREAD* thread = nullptr;

  explicit ZC_LOADER(ZT_LOADER_JOB job);
  // The default job over the entries of the element's children.
  explicit ZC_LOADER(const pugi::xml_node& element);
  // Waits for a job still running: it works on this loader.
  virtual ~ZC_LOADER();
  ZC_LOADER(const ZC_LOADER&) = delete;
  ZC_LOADER& operator=(const ZC_LOADER&) = delete;

  // Runs the job on a new thread, with this loader as its argument.
  virtual ZS_THREAD* fStart();
  virtual void fDraw() = 0;
  virtual void fUpdate() = 0;

  void fSetProgress(int percent);
  int fGetProgress();
  // 0 before fStart; then THREAD_STILL_ACTIVE while the job runs, then its
  // result.
  int fGetJobResult() const;

  // I 0, S 1, M 2, V 3, X 4 by the first letter (upper case only); 5 for
  // anything else or an empty text.
  static int fParseEntryType(const std::string& text);
  // Appends one entry per child element, in document order.
  void fReadEntries(const pugi::xml_node& element);

  // Loads nothing: walks the entries, reporting progress under the lock and
  // freeing each one. RC_FAIL without a loader, else RC_OK.
  static int fDefaultLoadJob(ZC_LOADER* loader);
};

}  // namespace ZAN
