/*
 * Owns one OpenAL device and context together with a list of sounds, and steps those sounds once
 * per fUpdate. fOpen stores the device and context only when both work, and until then fUpdate
 * does nothing. The thread that calls fUpdate shares the list with callers that create, remove or
 * count sounds, so the list is touched only while zcAUDIO_LOCK is held.
 */
#include "engine/audio/sound_manager.h"

#include <algorithm>
#include <utility>

#include "engine/SERVICE/result_codes.h"
#include "engine/audio/audio_lock.h"

namespace ZAN {

ZC_SOUND_MANAGER* zcSOUND_MANAGER = nullptr;

ALCdevice* fOpenDefaultAudioDevice() { return alcOpenDevice(nullptr); }

ZC_SOUND_MANAGER::ZC_SOUND_MANAGER(ZS_AUDIO_DEVICE_OPENER opener) : opener(std::move(opener)) {
  zcSOUND_MANAGER = this;
}

ZC_SOUND_MANAGER::~ZC_SOUND_MANAGER() {
  {
    // The inner block releases the lock before the context is torn down. The sounds go first,
    // while the context is still there.
    ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
    for (ZC_SOUND* sound : sounds) delete sound;
    sounds.clear();
  }
  if (device) {
    // OpenAL does not let a current context be destroyed, so it is detached first, and the device
    // is closed last.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }
  // A manager made later may have taken over the pointer, so it is cleared only while it still
  // names this one.
  if (zcSOUND_MANAGER == this) zcSOUND_MANAGER = nullptr;
}

int ZC_SOUND_MANAGER::fOpen() {
  if (device) return RC_OK;
  ALCdevice* opened = opener.fOpenDevice ? opener.fOpenDevice() : nullptr;
  if (!opened) return RC_FAIL;
  const ALCint* attributes = opener.contextAttributes.empty() ? nullptr : opener.contextAttributes.data();
  ALCcontext* made = alcCreateContext(opened, attributes);
  lastAlcError = alcGetError(opened);
  // A device without a context cannot play: treated as no device at all.
  if (!made || alcMakeContextCurrent(made) != ALC_TRUE) {
    if (made) alcDestroyContext(made);
    alcCloseDevice(opened);
    return RC_FAIL;
  }
  // Both members are set before fSetListener, which reads the device for its error code.
  device = opened;
  context = made;
  fSetListener();
  return RC_OK;
}

void ZC_SOUND_MANAGER::fSetListener() {
  listenerPosition = ZS_VECTOR3(1, 1, 1);
  listenerVelocity = ZS_VECTOR3(0, 0, 0);
  listenerAt = ZS_VECTOR3(1, 1, 2);
  listenerUp = ZS_VECTOR3(0, 0, 0);
  const float orientation[6] = {listenerAt.x, listenerAt.y, listenerAt.z, listenerUp.x, listenerUp.y, listenerUp.z};
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  alListener3f(AL_POSITION, listenerPosition.x, listenerPosition.y, listenerPosition.z);
  alListener3f(AL_VELOCITY, listenerVelocity.x, listenerVelocity.y, listenerVelocity.z);
  alListenerfv(AL_ORIENTATION, orientation);
  alGetError();
  lastAlcError = alcGetError(device);
}

void ZC_SOUND_MANAGER::fUpdate() {
  if (!device) return;
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  int decodes = 0;
  // The length is read anew after every step.
  for (size_t i = 0; i < sounds.size(); ++i) {
    // The argument says whether this sound may decode now. After two sounds have returned true,
    // the rest are still stepped, but with false.
    if (sounds[i]->fUpdate(decodes < zcMAX_DECODES_PER_PASS)) ++decodes;
  }
}

ZC_SOUND* ZC_SOUND_MANAGER::fCreateSound(const void* data, int size, int bufferCount, bool whole) {
  auto* sound = new ZC_SOUND();
  if (sound->fLoad(data, size, bufferCount, whole) != RC_OK) {
    delete sound;
    return nullptr;
  }
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  // Until this line the sound thread cannot reach the sound, so a failed load needs no unlisting.
  // The manager keeps ownership; callers give the sound back through fRemoveSound.
  sounds.push_back(sound);
  return sound;
}

int ZC_SOUND_MANAGER::fRemoveSound(ZC_SOUND* sound) {
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  // Looking the pointer up first means a null or unlisted one gets RC_FAIL without being
  // dereferenced.
  auto found = std::find(sounds.begin(), sounds.end(), sound);
  if (found == sounds.end()) return RC_FAIL;
  delete sound;
  sounds.erase(found);
  return RC_OK;
}

void ZC_SOUND_MANAGER::fUpdateListener() {
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  if (!context) return;
  alListener3f(AL_POSITION, listenerPosition.x, listenerPosition.y, listenerPosition.z);
  alGetError();
}

int ZC_SOUND_MANAGER::fGetAlcError() { return alcGetError(device); }

size_t ZC_SOUND_MANAGER::fGetSoundCount() {
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  return sounds.size();
}

}  // namespace ZAN
