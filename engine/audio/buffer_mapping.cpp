#include "engine/audio/buffer_mapping.h"

namespace ZAN {

namespace {

// The buffer-mapping extension of OpenAL Soft (named with an X while it was
// experimental); its entry points are looked up rather than linked, so that
// a library without them still loads.
// The bit field of its flags is an unsigned int.
constexpr ALuint MAP_WRITE = 0x00000002;

using ZT_STORAGE = void(AL_APIENTRY*)(ALuint, ALenum, const ALvoid*, ALsizei, ALsizei, ALuint);
using ZT_MAP = void*(AL_APIENTRY*)(ALuint, ALsizei, ALsizei, ALuint);
using ZT_UNMAP = void(AL_APIENTRY*)(ALuint);

struct ZS_MAPPING {
  ZT_STORAGE storage = nullptr;
  ZT_MAP map = nullptr;
  ZT_UNMAP unmap = nullptr;
};

const ZS_MAPPING& fMapping() {
  static const ZS_MAPPING mapping = [] {
    ZS_MAPPING found;
    if (alIsExtensionPresent("AL_SOFT_map_buffer") || alIsExtensionPresent("AL_SOFTX_map_buffer")) {
      found.storage = reinterpret_cast<ZT_STORAGE>(alGetProcAddress("alBufferStorageSOFT"));
      found.map = reinterpret_cast<ZT_MAP>(alGetProcAddress("alMapBufferSOFT"));
      found.unmap = reinterpret_cast<ZT_UNMAP>(alGetProcAddress("alUnmapBufferSOFT"));
    }
    if (!found.storage || !found.map || !found.unmap) found = ZS_MAPPING();
    return found;
  }();
  return mapping;
}

}  // namespace

char* fMapBufferStorage(ALuint buffer, ALenum format, int32_t bytes, int32_t rate) {
  const ZS_MAPPING& mapping = fMapping();
  if (!mapping.storage || bytes <= 0) return nullptr;
  alGetError();
  mapping.storage(buffer, format, nullptr, bytes, rate, MAP_WRITE);
  if (alGetError() != AL_NO_ERROR) return nullptr;
  void* memory = mapping.map(buffer, 0, bytes, MAP_WRITE);
  if (alGetError() != AL_NO_ERROR) return nullptr;
  return static_cast<char*>(memory);
}

void fUnmapBuffer(ALuint buffer) {
  if (fMapping().unmap) fMapping().unmap(buffer);
}

}  // namespace ZAN
