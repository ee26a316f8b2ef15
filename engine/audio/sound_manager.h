#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <cstddef>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/math/vector.h"

namespace ZAN {

// Streams that may refill in one pass of the sound thread. A chunk lasts
// more than twenty passes, so a refill put off by a few passes is never
// heard.
inline constexpr int zcMAX_DECODES_PER_PASS = 2;

// The system's default audio device; null when there is none.
ALCdevice* fOpenDefaultAudioDevice();

// How the manager reaches its audio device. The default opens the system's
// default device with a context of default attributes; a device that renders
// on demand (as tests use) names its output format in the attributes.
struct ZS_AUDIO_DEVICE_OPENER {
  ALCdevice* (*fOpenDevice)() = fOpenDefaultAudioDevice;
  // Zero-terminated list for alcCreateContext; empty passes none. The
  // engine plays no effects, so no voice needs an auxiliary send: each one
  // costs room in every voice OpenAL keeps ready, a few hundred of them.
  std::vector<ALCint> contextAttributes = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
};

// Opens the audio device, owns every live sound and gives each one step per
// pass of the sound thread. Without a device it stays in place and its sounds
// are silent.
class ZC_SOUND_MANAGER {
 public:
  // Publishes itself in zcSOUND_MANAGER.
  explicit ZC_SOUND_MANAGER(ZS_AUDIO_DEVICE_OPENER opener = {});
  ZC_SOUND_MANAGER(const ZC_SOUND_MANAGER&) = delete;
  ZC_SOUND_MANAGER& operator=(const ZC_SOUND_MANAGER&) = delete;
  // Destroys the sounds still listed, then the context and the device.
  ~ZC_SOUND_MANAGER();

  // Opens the device, makes its context current and sets the listener.
  // RC_OK, or RC_FAIL when no device or no context could be had.
  int fOpen();
  // One pass over every sound, under the audio lock. At most
  // zcMAX_DECODES_PER_PASS streams decode in one pass, so that many streams
  // that started together do not all refill in the same pass.
  void fUpdate();
  // Creates and loads a sound over the caller's bytes and lists it; null when
  // the sound does not load.
  ZC_SOUND* fCreateSound(const void* data, int size, int bufferCount, bool whole);
  // RC_OK, or RC_FAIL when the sound is not listed.
  int fRemoveSound(ZC_SOUND* sound);
  // Sends the stored listener position again.
  void fUpdateListener();
  int fGetAlcError();

  ALCdevice* fGetDevice() const { return device; }
  size_t fGetSoundCount();

 private:
  void fSetListener();

  ZS_AUDIO_DEVICE_OPENER opener;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  ZS_VECTOR3 listenerPosition;
  ZS_VECTOR3 listenerVelocity;
  ZS_VECTOR3 listenerAt;
  ZS_VECTOR3 listenerUp;
  int lastAlcError = 0;
  std::vector<ZC_SOUND*> sounds;
};

// The one sound manager; null before it is made and after it is gone.
extern ZC_SOUND_MANAGER* zcSOUND_MANAGER;

}  // namespace ZAN
