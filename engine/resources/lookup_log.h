#pragma once

#include <string>

namespace ZAN {

// What a lookup by name did not find. In play every such miss has a silent
// fallback (the default texture, "etwas", no sound, no window); a recorder,
// off unless one is installed, lets a build check see each one instead.
enum class ZE_MISS {
  FILE,         // no entry of that resource name
  BAD_FILE,     // the entry is there but does not read as its kind
  IMAGE,        // no image of that name: the default texture was used
  BAD_IMAGE,    // the image is there but does not decode
  KEY,          // no text for the key
  FONT,         // no font of that name
  SOUND,        // no sound of that name in the group
  WINDOW,       // no window of that name
  WINDOW_TYPE,  // a window file whose "_type" has no class
  WINDOW_NAME,  // a window file without "_type" or "_name"
  WIDGET,       // a window lacks a widget id its class looks up
};

struct ZS_MISS {
  ZE_MISS kind = ZE_MISS::FILE;
  std::string name;     // what was asked for
  std::string askedBy;  // the asker of the calling thread, or empty
};

using ZT_MISS_RECORDER = void (*)(const ZS_MISS& miss);
// An entry read into an object: its group path and its name.
using ZT_READ_RECORDER = void (*)(const std::string& group, const std::string& entry);

// Install the recorders (null: off); each is called on the thread that
// looked up.
void fSetMissRecorder(ZT_MISS_RECORDER recorder);
void fSetReadRecorder(ZT_READ_RECORDER recorder);
bool fIsRecordingMisses();
void fRecordMiss(ZE_MISS kind, const std::string& name);
void fRecordRead(const std::string& group, const std::string& entry);

// Names the asker of the lookups this thread makes while the object lives
// (a window file being read, a level being loaded); they nest.
class ZC_MISS_ASKER {
 public:
  explicit ZC_MISS_ASKER(const std::string& asker);
  ~ZC_MISS_ASKER();
  ZC_MISS_ASKER(const ZC_MISS_ASKER&) = delete;
  ZC_MISS_ASKER& operator=(const ZC_MISS_ASKER&) = delete;

 private:
  std::string previous;
};

}  // namespace ZAN
