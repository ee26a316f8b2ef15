#include "engine/resources/resource.h"

#include <pugixml.hpp>

#include "engine/resources/asset_maker.h"
#include "engine/resources/file_system.h"

namespace ZAN {

ZS_RESOURCE::ZS_RESOURCE(const std::string& listedName) : name(listedName) {}

ZS_RESOURCE::~ZS_RESOURCE() {
  if (file) std::fclose(file);
}

ZS_RESOURCE* fCreateResource(const std::string& listedName) { return new ZS_RESOURCE(listedName); }

bool ZS_RESOURCE::fUnload() {
  if (references > 0) return false;
  if (!loaded) return true;
  switch (kind) {
    case RK_TEXTURE:
      fGetAssetMaker()->fFreeTexture(static_cast<ZS_TEXTURE*>(data));
      break;
    case RK_SOUND:
      // The sound leaves the sound manager (stopped under the audio lock)
      // before its bytes go, so the sound thread never reads freed bytes.
      data = fGetAssetMaker()->fRemoveSound(static_cast<ZC_SOUND*>(data));
      kind = RK_BYTES;
      ZC_FILE_SYSTEM::fFreeEntryData(*this);
      break;
    case RK_XML:
      delete static_cast<pugi::xml_document*>(data);
      break;
    default:
      ZC_FILE_SYSTEM::fFreeEntryData(*this);
      break;
  }
  kind = RK_NONE;
  size = 0;
  references = 0;
  data = nullptr;
  loaded = 0;
  return true;
}

bool ZS_RESOURCE::fMarkForRemoval() {
  removeMark = 1;
  return !loaded;
}

bool ZS_RESOURCE::fRelease() { return --references <= 0; }

}  // namespace ZAN
