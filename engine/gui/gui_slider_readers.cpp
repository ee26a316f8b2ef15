/*
 * Builds the two strip sliders from layout elements. Both readers demand the same four attributes
 * and share one description of geometry and range; SLIDER12 is then constructed on an acquired
 * texture, while SLIDER13 receives only the texture's name and can also take a script for value
 * changes.
 */
#include "engine/gui/gui_slider_readers.h"

#include <cstring>

#include "engine/gui/gui_sliders.h"
#include "engine/gui/gui_textures.h"
#include "engine/math/value_text.h"

namespace ZAN {

namespace {

// "x y"; a text of fewer than two numbers leaves (0, 0).
ZS_VECTOR2 fReadPoint(pugi::xml_node element, const char* name) {
  float xy[2] = {0.0f, 0.0f};
  // Returns a new vector on failure, so a lone first number is not kept.
  if (!fReadFloatTokens(element.attribute(name).as_string(), xy, 2)) return {};
  return {xy[0], xy[1]};
}

ZS_SLIDER_DESCRIPTION fReadDescription(pugi::xml_node element) {
  ZS_SLIDER_DESCRIPTION d;
  d.id = element.attribute("ID").as_int();
  d.start = fReadPoint(element, "START");
  d.end = fReadPoint(element, "END");
  // The defaults stand in for absent attributes only; pugixml reads a present but unreadable
  // number as 0.
  d.hitRadius = element.attribute("RADIUS").as_float(20.0f);
  d.scale = element.attribute("BTN_DISTANCE").as_float(1.5f);
  d.min = element.attribute("MIN").as_float(0.0f);
  d.max = element.attribute("MAX").as_float(100.0f);
  d.step = element.attribute("STEP").as_float(5.0f);
  d.value = element.attribute("VALUE").as_float(0.0f);
  return d;
}

bool fHasSliderAttributes(pugi::xml_node element) {
  return fHasGuiAttributes(element, {"ID", "TEXTURE", "START", "END"});
}

// The texture is taken now and held for the slider's life.
ZC_GUI_OBJECT* fReadSlider12(pugi::xml_node element) {
  if (!fHasSliderAttributes(element)) return nullptr;
  auto* slider =
      new ZC_GUI_SLIDER12(fReadDescription(element), fAcquireGuiTexture(element.attribute("TEXTURE").as_string()));
  fReadGuiCommon(slider, element);
  return slider;
}

ZC_GUI_OBJECT* fReadSlider13(pugi::xml_node element) {
  if (!fHasSliderAttributes(element)) return nullptr;
  auto* slider = new ZC_GUI_SLIDER13(fReadDescription(element), element.attribute("TEXTURE").as_string());
  fReadGuiCommon(slider, element);
  // The event's name is matched exactly, case included.
  for (pugi::xml_node script : element.child("SCRIPTS").children()) {
    // pugixml gives an empty string for a missing EVENT, so strcmp gets no null pointer; without a
    // SCRIPTS element the loop does not run.
    if (std::strcmp(script.attribute("EVENT").value(), "VALUE_CHANGED") == 0) {
      slider->fSetChangeCallback(fCreateCallback(nullptr, script.text().as_string(), slider));
    }
  }
  return slider;
}

}  // namespace

void fAddSliderGuiReaders(ZT_GUI_READER_TABLE& readers) {
  readers["SLIDER12"] = fReadSlider12;
  readers["SLIDER13"] = fReadSlider13;
}

}  // namespace ZAN
