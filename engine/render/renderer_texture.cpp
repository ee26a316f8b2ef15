/*
 * Makes, fills, binds and frees the renderer's textures. Each registered texture is a pair, the
 * handle that callers hold and the device texture behind it, kept in one entry of the textures map
 * and destroyed together. Creating or loading one only stores pixels and marks them dirty; the
 * device object is made and filled later, by fPrepareTexture, when the texture is bound or
 * unlocked on the drawing thread. textureLock guards the map and the list of device names waiting
 * for deletion, which lets other threads register and free textures without touching the device.
 */
#include <algorithm>
#include <cstring>

#include "engine/SERVICE/result_codes.h"
#include "engine/platform/sdl/message_box.h"
#include "engine/render/gl/image_decoder.h"
#include "engine/render/renderer.h"

namespace ZAN {

void ZS_TEXTURE::fUpload(const uint32_t* pixels) {
  if (zcRENDERER != nullptr) zcRENDERER->fUploadPixels(this, pixels);
}

// Takes ownership of the device texture and returns a bare handle that stays valid until
// fFreeTexture erases the entry.
ZS_TEXTURE* ZC_RENDERER::fRegisterTexture(std::unique_ptr<ZS_DEVICE_TEXTURE> deviceTexture) {
  auto handle = std::make_unique<ZS_TEXTURE>();
  handle->texture = deviceTexture.get();
  handle->size = ZS_POINT(deviceTexture->width, deviceTexture->height);
  ZS_TEXTURE* result = handle.get();
  std::lock_guard<std::mutex> guard(textureLock);
  // The key is read before the move below: an assignment evaluates its right side first, so
  // deviceTexture.get() written inside the brackets would already be null.
  const ZS_DEVICE_TEXTURE* key = deviceTexture.get();
  textures[key] = ZS_TEXTURE_ENTRY{std::move(deviceTexture), std::move(handle)};
  return result;
}

ZS_TEXTURE* ZC_RENDERER::fCreateTexture(int width, int height) {
  const int maxSize = device->fGetCaps().maxTextureSize;
  if (!deviceReady || width <= 0 || height <= 0 || width > maxSize || height > maxSize) return nullptr;
  auto deviceTexture = std::make_unique<ZS_DEVICE_TEXTURE>();
  deviceTexture->width = width;
  deviceTexture->height = height;
  deviceTexture->format = ZE_PIXEL_FORMAT::BGRA;
  // Widened to size_t before multiplying, since an int would overflow on large sizes: 30000 x
  // 30000 x 4 is 3,600,000,000, above 2,147,483,647.
  deviceTexture->pixels.assign(static_cast<size_t>(width) * height * 4, 0);
  deviceTexture->dirty = true;
  deviceTexture->keepPixels = true;
  return fRegisterTexture(std::move(deviceTexture));
}

// Shared end of both loaders. A failed decode, a device that is not ready or an oversized image
// yields the shared default texture, so a caller may receive a handle that others hold too. On
// success the pixels are moved out of the caller's vector.
ZS_TEXTURE* ZC_RENDERER::fTextureFromImage(bool decoded, int width, int height, std::vector<uint8_t>& pixels) {
  const int maxSize = device->fGetCaps().maxTextureSize;
  if (!decoded || !deviceReady || width > maxSize || height > maxSize) {
    if (defaultTexture == nullptr) {
      sdl::fShowMessageBox("error", "defaultTexture not exist!!!", nullptr);
    }
    return defaultTexture;
  }
  auto deviceTexture = std::make_unique<ZS_DEVICE_TEXTURE>();
  deviceTexture->width = width;
  deviceTexture->height = height;
  deviceTexture->format = ZE_PIXEL_FORMAT::RGBA;
  deviceTexture->pixels = std::move(pixels);
  deviceTexture->dirty = true;
  return fRegisterTexture(std::move(deviceTexture));
}

ZS_TEXTURE* ZC_RENDERER::fLoadTextureFile(const char* path) {
  ZS_DECODED_IMAGE image;
  bool decoded = fDecodeImageFile(path, image);
  return fTextureFromImage(decoded, image.width, image.height, image.pixels);
}

ZS_TEXTURE* ZC_RENDERER::fLoadTextureMemory(const void* bytes, size_t size, const char* /*name*/) {
  ZS_DECODED_IMAGE image;
  bool decoded = fDecodeImage(bytes, size, image);
  return fTextureFromImage(decoded, image.width, image.height, image.pixels);
}

int ZC_RENDERER::fFreeTexture(ZS_TEXTURE* texture) {
  // The default texture is refused because failed loads hand the same handle to many callers.
  if (texture == nullptr || texture == defaultTexture) return RC_FAIL;
  const bool drawingThread = fOnDeviceThread();
  uint32_t name = 0;
  {
    std::lock_guard<std::mutex> guard(textureLock);
    // The map is keyed by device texture, so the entry's handle is compared as well before
    // anything is erased.
    auto found = textures.find(texture->texture);
    if (found == textures.end() || found->second.handle.get() != texture) return RC_FAIL;
    // The open batch was queued with this texture: draw it while it exists.
    if (drawingThread && texture == currentTexture) {
      // This runs with textureLock held, and a std::mutex cannot be locked twice by one thread, so
      // neither call may take it. Binding null also clears currentTexture before the handle dies.
      fFlush();
      fBindStageTexture(nullptr);
    }
    // Copied out first, because the erase destroys the device texture that holds the name.
    name = found->second.deviceTexture->name;
    textures.erase(found);
    // Only the drawing thread may touch the device; others leave the name
    // for the next frame to delete.
    if (name != 0 && !drawingThread) {
      texturesToDelete.push_back(name);
      name = 0;
    }
  }
  if (name != 0) device->fDeleteTexture(name);
  return RC_OK;
}

void ZC_RENDERER::fDeletePendingTextures() {
  std::vector<uint32_t> names;
  {
    std::lock_guard<std::mutex> guard(textureLock);
    // Swapping empties the shared list under the lock, and the device calls then run without
    // making other threads wait.
    names.swap(texturesToDelete);
  }
  for (uint32_t name : names) device->fDeleteTexture(name);
}

size_t ZC_RENDERER::fGetTextureCount() const {
  std::lock_guard<std::mutex> guard(textureLock);
  return textures.size();
}

uint32_t ZC_RENDERER::fPrepareTexture(ZS_DEVICE_TEXTURE* deviceTexture) {
  if (deviceTexture == nullptr || !deviceReady) return 0;
  if (deviceTexture->name == 0 && !deviceTexture->ownedByTarget) {
    deviceTexture->name = device->fCreateTexture(deviceTexture->width, deviceTexture->height);
    if (deviceTexture->name == 0) return 0;
  }
  const size_t bytes = static_cast<size_t>(deviceTexture->width) * deviceTexture->height * 4;
  if (deviceTexture->dirty && deviceTexture->pixels.size() == bytes) {
    device->fUploadTexture(deviceTexture->name, deviceTexture->width, deviceTexture->height, deviceTexture->format,
                           deviceTexture->pixels.data());
    deviceTexture->dirty = false;
    // Swapping with an empty vector releases the memory, which clear() would keep as capacity.
    if (!deviceTexture->keepPixels) std::vector<uint8_t>().swap(deviceTexture->pixels);
  }
  return deviceTexture->name;
}

void ZC_RENDERER::fBindStageTexture(ZS_TEXTURE* texture) {
  currentTexture = texture;
  if (!deviceReady) return;
  device->fBindTexture(texture != nullptr ? fPrepareTexture(texture->texture) : 0);
}

void* ZC_RENDERER::fLockTexture(ZS_TEXTURE* texture) {
  if (texture == nullptr || texture->texture == nullptr || texture->texture->ownedByTarget) return nullptr;
  ZS_DEVICE_TEXTURE& deviceTexture = *texture->texture;
  const size_t bytes = static_cast<size_t>(deviceTexture.width) * deviceTexture.height * 4;
  // A 64 x 64 image needs 16384 bytes; after its upload the vector holds 0, so the sizes differ
  // and the pixels are fetched again.
  if (deviceTexture.pixels.size() != bytes) {
    // Uploaded and let go: read back what the device holds.
    deviceTexture.pixels.assign(bytes, 0);
    if (fOnDeviceThread() && deviceReady) {
      device->fReadTexture(deviceTexture.name, deviceTexture.width, deviceTexture.height, deviceTexture.format,
                           deviceTexture.pixels.data());
    }
  }
  return deviceTexture.pixels.data();
}

bool ZC_RENDERER::fUnlockTexture(ZS_TEXTURE* texture) {
  if (texture == nullptr || texture->texture == nullptr || texture->texture->ownedByTarget) return false;
  texture->texture->dirty = true;
  // With no device name yet, or on another thread, the dirty mark is enough: the next bind uploads
  // the pixels through fPrepareTexture.
  if (fOnDeviceThread() && texture->texture->name != 0) {
    // The open batch was queued with the old pixels.
    if (texture == currentTexture) fFlush();
    fPrepareTexture(texture->texture);
  }
  return true;
}

void ZC_RENDERER::fUploadPixels(ZS_TEXTURE* texture, const uint32_t* pixels) {
  if (pixels == nullptr) return;
  void* bits = fLockTexture(texture);
  if (bits == nullptr) return;
  std::memcpy(bits, pixels, static_cast<size_t>(texture->texture->width) * texture->texture->height * 4);
  fUnlockTexture(texture);
}

}  // namespace ZAN
