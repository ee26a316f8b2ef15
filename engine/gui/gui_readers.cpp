/*
 * Turns layout elements into the core widgets, with one reader function for each tag. A reader
 * returns null when a required attribute is missing; otherwise it creates the widget with new,
 * applies the attributes special to it, lets fReadGuiCommon apply the shared ones and returns the
 * raw pointer. fAddCoreGuiReaders enters the functions in the table under their tags.
 */
#include "engine/gui/gui_readers.h"

#include "engine/SERVICE/game.h"
#include "engine/gui/gui_buttons.h"
#include "engine/gui/gui_image.h"
#include "engine/gui/gui_labels.h"
#include "engine/gui/gui_textures.h"
#include "engine/objects/hot_spot.h"
#include "engine/resources/repository.h"

namespace ZAN {

namespace {

// pugixml gives 0 for a text that is not a number, so such an ID becomes 0.
int fId(pugi::xml_node element) { return element.attribute("ID").as_int(); }

ZC_GUI_OBJECT* fReadImage(pugi::xml_node element) {
  if (!fHasGuiAttributes(element, {"ID", "TEXTURE"})) return nullptr;
  auto* image = new ZC_GUI_IMAGE(fId(element), element.attribute("TEXTURE").as_string());
  if (pugi::xml_attribute hotSpot = element.attribute("HOT_SPOT")) image->fSetAnchor(fParseHotSpot(hotSpot.value()));
  fReadGuiCommon(image, element);
  return image;
}

ZC_GUI_OBJECT* fReadLabel(pugi::xml_node element) {
  if (!fHasGuiAttributes(element, {"ID", "TEXTURE", "FONT"})) return nullptr;
  // Without a repository or a description the label is given an empty node instead of a font
  // element.
  const pugi::xml_document* description =
      zcAPP_REPOSITORY ? zcAPP_REPOSITORY->fGetXml(element.attribute("FONT").as_string()) : nullptr;
  ZS_TEXTURE* texture = fAcquireGuiTexture(element.attribute("TEXTURE").as_string());
  auto* label = new ZC_GUI_LABEL(fId(element), description ? description->child("font") : pugi::xml_node(), texture,
                                 element.attribute("TEXT").as_string());
  // Released only after the label's constructor has run, because the node passed to it points into
  // this document.
  if (description != nullptr) zcAPP_REPOSITORY->fReleaseXml(description);
  if (pugi::xml_attribute colorText = element.attribute("FONT_COLOR")) {
    // Fewer than four numbers keep the font's own colour.
    ZS_COLOR color(label->fGetFont()->fGetSprite()->fGetVertexColor(0));
    color.fParse(colorText.value());
    label->fGetFont()->fSetColor(color.fToArgb());
  }
  fReadGuiCommon(label, element);
  return label;
}

ZC_GUI_OBJECT* fReadWideLabel(pugi::xml_node element) {
  if (!fHasGuiAttributes(element, {"ID", "FONT_TEXTURE", "FONT"})) return nullptr;
  auto* label = new ZC_GUI_WLABEL(fId(element), element.attribute("FONT").as_string(),
                                  element.attribute("FONT_TEXTURE").as_string(),
                                  pugi::as_wide(element.attribute("TEXT").as_string()));
  // An absent attribute tests false, so its setter is not called and the label keeps what its
  // constructor set.
  if (pugi::xml_attribute a = element.attribute("TEXT_ID")) label->fSetTextId(a.as_int());
  if (pugi::xml_attribute a = element.attribute("LETTER_SPACE")) label->fSetLetterSpacing(a.as_int());
  if (pugi::xml_attribute a = element.attribute("LINE_SPACE")) label->fSetLineSpacing(a.as_int());
  if (pugi::xml_attribute a = element.attribute("HOT_SPOT")) label->fSetAlignment(a.as_int());
  if (pugi::xml_attribute a = element.attribute("FONT_COLOR")) label->fSetColor(fParseHexColor(a.value()));
  fReadGuiCommon(label, element);
  // Set again after the common attributes and without a test: when LINE_SPACE is absent, the
  // spacing becomes 0.
  label->fSetLineSpacing(element.attribute("LINE_SPACE").as_int());
  if (pugi::xml_attribute a = element.attribute("FONT_SCALE")) label->fSetScale(a.as_float());
  return label;
}

ZC_GUI_OBJECT* fReadButton5(pugi::xml_node element) {
  if (!fHasGuiAttributes(element, {"ID", "TEXTURE"})) return nullptr;
  auto* button = new ZC_GUI_BUTTON5(fId(element), element.attribute("TEXTURE").as_string());
  fReadGuiCommon(button, element);
  // Asked after the common attributes are applied, so a button they leave disabled also goes
  // through its own fDisable.
  if (!button->fIsEnabled()) button->fDisable();
  return button;
}

ZC_GUI_OBJECT* fReadButton2(pugi::xml_node element) {
  if (!fHasGuiAttributes(element, {"ID", "TEXTURE"})) return nullptr;
  auto* button = new ZC_GUI_BUTTON2(fId(element), element.attribute("TEXTURE").as_string());
  fReadGuiCommon(button, element);
  return button;
}

}  // namespace

void fAddCoreGuiReaders(ZT_GUI_READER_TABLE& readers) {
  // Assigning by tag replaces a reader entered earlier under the same name, so the order of the
  // adding functions matters if tags collide.
  readers["IMAGE"] = fReadImage;
  readers["LABEL"] = fReadLabel;
  readers["WLABEL"] = fReadWideLabel;
  readers["BUTTON5"] = fReadButton5;
  readers["BUTTON2"] = fReadButton2;
}

}  // namespace ZAN
