#pragma once

namespace ZAN {

struct ZS_TEXTURE;
class ZC_SOUND;

// The makers of the objects an entry can hold besides bytes and documents:
// textures come from the renderer, sounds from the sound manager. Entries and
// the repository reach them only through fGetAssetMaker(), which is the
// engine's renderer and sound manager unless a test puts its own in place.
// The repository calls these while it holds its own lock, so none of them may
// call back into the repository: the renderer's texture lock and the audio
// lock are always taken after the repository's, never before.
class ZC_ASSET_MAKER {
 public:
  virtual ~ZC_ASSET_MAKER() = default;

  // A texture decoded from encoded image bytes, or the default texture.
  virtual ZS_TEXTURE* fLoadTextureMemory(const void* bytes, int size, const char* name) = 0;
  // Gives a texture back; the default texture is ignored.
  virtual void fFreeTexture(ZS_TEXTURE* texture) = 0;
  // The texture that stands for a missing image.
  virtual ZS_TEXTURE* fGetDefaultTexture() = 0;
  // A sound playing from the bytes, which must stay valid until it is removed; null on failure.
  virtual ZC_SOUND* fCreateSound(const void* bytes, int size, int bufferCount, bool whole) = 0;
  // Stops and removes a sound and hands back the bytes it played from.
  virtual void* fRemoveSound(ZC_SOUND* sound) = 0;
};

// The maker in use: the engine's (zcRENDERER and zcSOUND_MANAGER; without
// them textures are null and no sound is made) unless another was set.
ZC_ASSET_MAKER* fGetAssetMaker();
// Puts another maker in place; null goes back to the engine's.
void fSetAssetMaker(ZC_ASSET_MAKER* maker);

}  // namespace ZAN
