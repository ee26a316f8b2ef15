#include "engine/gui/gui_readers.h"

#include "engine/gui/gui_image.h"
#include "engine/objects/hot_spot.h"

namespace ZAN {

namespace {

ZC_GUI_OBJECT* fReadImage(pugi::xml_node element) {
  if (!fHasGuiAttributes(element, {"ID", "TEXTURE"})) return nullptr;
  auto* image = new ZC_GUI_IMAGE(element.attribute("ID").as_int(), element.attribute("TEXTURE").as_string());
  if (pugi::xml_attribute hotSpot = element.attribute("HOT_SPOT")) image->fSetAnchor(fParseHotSpot(hotSpot.value()));
  fReadGuiCommon(image, element);
  return image;
}

}  // namespace

void fAddCoreGuiReaders(ZT_GUI_READER_TABLE& readers) { readers["IMAGE"] = fReadImage; }

}  // namespace ZAN
