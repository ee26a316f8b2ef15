/*
 * Supplies the asset maker that resource entries use, by default one that passes texture and sound
 * requests to the engine's renderer and sound manager. It also pairs each sound it creates with
 * the bytes behind it, in a map under its own lock, so that removing the sound can return them.
 */
#include "engine/resources/asset_maker.h"

#include <map>
#include <mutex>

#include "engine/audio/sound_manager.h"
#include "engine/render/renderer.h"

namespace ZAN {

namespace {
// Forwards to the engine's renderer and sound manager. A sound does not hand
// out the bytes it plays from, so the maker remembers them until its removal.
class ZC_ENGINE_ASSET_MAKER final : public ZC_ASSET_MAKER {
 public:
  ZS_TEXTURE* fLoadTextureMemory(const void* bytes, int size, const char* name) override {
    return zcRENDERER ? zcRENDERER->fLoadTextureMemory(bytes, static_cast<size_t>(size), name) : nullptr;
  }

  void fFreeTexture(ZS_TEXTURE* texture) override {
    if (zcRENDERER) zcRENDERER->fFreeTexture(texture);
  }

  ZS_TEXTURE* fGetDefaultTexture() override { return zcRENDERER ? zcRENDERER->fGetDefaultTexture() : nullptr; }

  ZC_SOUND* fCreateSound(const void* bytes, int size, int bufferCount, bool whole) override {
    if (!zcSOUND_MANAGER) return nullptr;
    ZC_SOUND* sound = zcSOUND_MANAGER->fCreateSound(bytes, size, bufferCount, whole);
    if (sound) {
      std::lock_guard guard(lock);
      soundBytes[sound] = const_cast<void*>(bytes);
    }
    return sound;
  }

  void* fRemoveSound(ZC_SOUND* sound) override {
    // The sound is removed before its bytes are handed back, since it may play from them until
    // then. A sound that is not in the map gives null.
    if (zcSOUND_MANAGER) zcSOUND_MANAGER->fRemoveSound(sound);
    std::lock_guard guard(lock);
    const auto it = soundBytes.find(sound);
    if (it == soundBytes.end()) return nullptr;
    void* bytes = it->second;
    soundBytes.erase(it);
    return bytes;
  }

 private:
  std::mutex lock;
  std::map<ZC_SOUND*, void*> soundBytes;
};

ZC_ASSET_MAKER* gChosenMaker = nullptr;
}  // namespace

ZC_ASSET_MAKER* fGetAssetMaker() {
  static ZC_ENGINE_ASSET_MAKER engineMaker;
  return gChosenMaker ? gChosenMaker : &engineMaker;
}

// The maker is not owned here, so it must outlive its use.
void fSetAssetMaker(ZC_ASSET_MAKER* maker) { gChosenMaker = maker; }

}  // namespace ZAN
