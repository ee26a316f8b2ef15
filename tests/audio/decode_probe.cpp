#include "audio/decode_probe.h"

#include <dlfcn.h>
#include <vorbis/vorbisfile.h>

#include "engine/audio/audio_lock.h"

namespace ZAN::test {
ZS_DECODE_PROBE gDecodeProbe;
}  // namespace ZAN::test

// The engine is linked into the test program, so its calls of ov_read come
// here first; the library's own is the next definition.
extern "C" long ov_read(OggVorbis_File* file, char* buffer, int length, int bigEndian, int word, int isSigned,
                        int* section) {
  using ZT_READ = long (*)(OggVorbis_File*, char*, int, int, int, int, int*);
  static const auto library = reinterpret_cast<ZT_READ>(dlsym(RTLD_NEXT, "ov_read"));
  ZAN::test::ZS_DECODE_PROBE& probe = ZAN::test::gDecodeProbe;
  if (probe.armed) {
    ++probe.reads;
    if (ZAN::zcAUDIO_LOCK.fIsLocked()) ++probe.readsUnderAudioLock;
  }
  return library(file, buffer, length, bigEndian, word, isSigned, section);
}
