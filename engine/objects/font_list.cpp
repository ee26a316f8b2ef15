/*
 * Builds named fonts from an XML list and hands out pointers to them, while the repository
 * supplies the documents and page textures. Each document is released once it has been read, but
 * page textures stay held until fReleaseTextures. ZS_FONT_REF resolves a name from a window or
 * screen file against such a list.
 */
#include "engine/objects/font_list.h"

#include "engine/SERVICE/game.h"
#include "engine/render/renderer.h"
#include "engine/resources/lookup_log.h"
#include "engine/resources/repository.h"

namespace ZAN {

bool ZC_FONT_LIST::fLoad(const std::string& xmlName) {
  const pugi::xml_document* document = zcAPP_REPOSITORY ? zcAPP_REPOSITORY->fGetXml(xmlName) : nullptr;
  if (document == nullptr) return false;
  const pugi::xml_node list = document->child("fonts");
  if (list) fReadXml(list);
  zcAPP_REPOSITORY->fReleaseXml(document);
  return static_cast<bool>(list);
}

bool ZC_FONT_LIST::fReadXml(pugi::xml_node list) {
  // Needs the repository to be set; fLoad has checked it before coming here.
  for (pugi::xml_node entry : list.children()) {
    const pugi::xml_attribute name = entry.attribute("name");
    const pugi::xml_attribute texture = entry.attribute("texture");
    const pugi::xml_attribute xml = entry.attribute("xml");
    // Tested before anything is fetched, so a skipped or duplicate entry takes no document or
    // texture from the repository.
    if (!name || !texture || !xml || fContains(name.value())) continue;
    const pugi::xml_document* description = zcAPP_REPOSITORY->fGetXml(xml.value());
    if (description == nullptr) continue;
    ZS_TEXTURE* page = zcAPP_REPOSITORY->fGetTexture(texture.value());
    fonts[name.value()] = std::make_unique<ZC_BITMAP_FONT>(description->child("font"), page, 600);
    // The font's constructor has already read its glyphs, so the description is no longer needed.
    zcAPP_REPOSITORY->fReleaseXml(description);
  }
  return true;
}

ZC_BITMAP_FONT* ZC_FONT_LIST::fFind(const std::string& name) const {
  const auto found = fonts.find(name);
  if (found != fonts.end()) return found->second.get();
  // A failed lookup is recorded, so use fContains to test for a name without leaving an entry.
  fRecordMiss(ZE_MISS::FONT, name);
  return nullptr;
}

int ZC_FONT_LIST::fReleaseTextures() {
  if (zcAPP_REPOSITORY == nullptr) return 0;
  ZS_TEXTURE* fallback = zcRENDERER ? zcRENDERER->fGetDefaultTexture() : nullptr;
  for (auto& [name, font] : fonts) {
    zcAPP_REPOSITORY->fReleaseTexture(font->fGetTexture());
    // The collect may free the page: the font must not keep pointing at it.
    font->fSetTexture(fallback);
  }
  return zcAPP_REPOSITORY->fCollect();
}

bool ZS_FONT_REF::fReadXml(pugi::xml_node node, const ZC_FONT_LIST* list) {
  if (!node || list == nullptr) return false;
  const pugi::xml_attribute fontName = node.attribute("fntName");
  if (!fontName) return false;
  name = fontName.value();
  if (pugi::xml_attribute color = node.attribute("fntColor")) this->color = fParseHexColor(color.value());
  if (pugi::xml_attribute kind = node.attribute("fntHotSpot")) hotSpot = fParseHotSpot(kind.value());
  // The name is kept even when the lookup fails, but font is then set to null and loses any
  // earlier value.
  font = list->fFind(name);
  return font != nullptr;
}

}  // namespace ZAN
