/*
 * Turns an XML tree into a tree of widgets. fLoadGuiLayout picks the layout root and hands each
 * child to fCreateGuiObject, which finds a reader by upper-cased element name and lets it build
 * the widget. fReadGuiCommon applies the settings that widgets share and calls fCreateGuiObject
 * again for nested elements, so the depth of the XML becomes the depth of recursion. All lookups
 * and registrations go through one static table.
 */
#include "engine/gui/gui_layout.h"

#include <cctype>
#include <strings.h>

#include "engine/gui/gui_readers.h"
#include "engine/gui/gui_widget_readers.h"
#include "engine/math/value_text.h"
#include "engine/math/vector.h"

namespace ZAN {

namespace {

std::string fUpper(const char* text) {
  std::string upper(text);
  // The cast matters for bytes above 127: std::toupper is undefined for negative values other than
  // EOF.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// Filled on first use, so a registration made during static initialisation already finds the
// built-in readers and can replace them. The reference lets fRegisterGuiReader change the same
// table that lookups use.
ZT_GUI_READER_TABLE& fReaders() {
  static ZT_GUI_READER_TABLE table = [] {
    ZT_GUI_READER_TABLE readers;
    fAddCoreGuiReaders(readers);
    fAddWidgetGuiReaders(readers);
    return readers;
  }();
  return table;
}

// Position, pivot (added to the pivot the widget has), rotation and scale.
void fApplyTransformText(ZS_TRANSFORM3& transform, const char* text) {
  float v[12];
  // All or nothing: when the read fails, the transform stays as it was.
  if (!fReadFloatTokens(text, v, 12)) return;
  transform.fSetPosition(v[0], v[1], v[2]);
  // The one value that accumulates: a pivot x of 5 and a text value of 2 give 7, and applying the
  // text again would give 9.
  transform.fSetPivot(transform.pivot.x + v[3], transform.pivot.y + v[4], transform.pivot.z + v[5]);
  transform.fSetRotation(v[6], v[7], v[8]);
  transform.fSetScale(v[9], v[10], v[11]);
}

// "down" matches DOWN and sets the PRESS script. A script without EVENT, or with a name not in the
// table, is skipped.
void fReadScripts(ZC_GUI_OBJECT* widget, pugi::xml_node scripts) {
  static constexpr struct {
    const char* name;
    ZE_GUI_SCRIPT kind;
  } kEvents[] = {{"DOWN", ZE_GUI_SCRIPT::PRESS},
                 {"UP", ZE_GUI_SCRIPT::CLICK},
                 {"ENTER", ZE_GUI_SCRIPT::ENTER},
                 {"LEAVE", ZE_GUI_SCRIPT::LEAVE}};
  for (pugi::xml_node script : scripts.children()) {
    pugi::xml_attribute event = script.attribute("EVENT");
    if (!event) continue;
    for (const auto& known : kEvents) {
      if (strcasecmp(event.value(), known.name) == 0) {
        widget->fSetScript(known.kind, fCreateCallback(nullptr, script.text().as_string(), widget));
      }
    }
  }
}

}  // namespace

void fRegisterGuiReader(const std::string& elementName, ZT_GUI_READER reader) {
  fReaders()[fUpper(elementName.c_str())] = reader;
}

bool fHasGuiAttributes(pugi::xml_node element, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (!element.attribute(name)) return false;
  }
  return true;
}

ZC_GUI_OBJECT* fCreateGuiObject(pugi::xml_node element) {
  // pugixml lists text and comments among an element's children, so they are turned away before
  // the name lookup.
  if (element.type() != pugi::node_element) return nullptr;
  const ZT_GUI_READER_TABLE& readers = fReaders();
  const auto found = readers.find(fUpper(element.name()));
  return found != readers.end() ? found->second(element) : nullptr;
}

void fReadGuiCommon(ZC_GUI_OBJECT* widget, pugi::xml_node element) {
  if (pugi::xml_attribute enable = element.attribute("ENABLE")) widget->fSetEnabled(enable.as_bool());
  if (pugi::xml_attribute visible = element.attribute("VISIBLE")) widget->fSetVisible(visible.as_bool());
  if (pugi::xml_node transform = element.child("TRANSFORM")) {
    fApplyTransformText(*widget->fGetTransform(), transform.text().as_string());
  }
  if (pugi::xml_node size = element.child("SIZE")) {
    ZS_POINT value;
    value.fParse(size.text().as_string());
    widget->fSetSize(value.x, value.y);
  }
  // Applied after TRANSFORM, so POSITION has the last word on the position when both are present,
  // with z at 0.
  if (pugi::xml_node position = element.child("POSITION")) {
    ZS_POINT value;
    value.fParse(position.text().as_string());
    widget->fSetPosition(static_cast<float>(value.x), static_cast<float>(value.y), 0.0f);
  }
  if (pugi::xml_node context = element.child("CONTEXT")) {
    for (pugi::xml_node child : context.children()) widget->fAddChild(fCreateGuiObject(child));
  }
  if (pugi::xml_node scripts = element.child("SCRIPTS")) fReadScripts(widget, scripts);
}

void fLoadGuiLayout(ZC_GUI_CONTAINER* container, pugi::xml_node element, const char* layoutName) {
  container->fRemoveAll();
  pugi::xml_node root = element;
  if (layoutName != nullptr) {
    root = element.find_child([layoutName](pugi::xml_node child) {
      pugi::xml_attribute name = child.attribute("NAME");
      return name && strcasecmp(name.value(), layoutName) == 0;
    });
    // If there is no child element either, root stays null; pugixml gives a null node no children,
    // so the container simply ends up empty.
    if (!root) root = element.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; });
  }
  for (pugi::xml_node child : root.children()) {
    if (ZC_GUI_OBJECT* widget = fCreateGuiObject(child)) container->fAddObject(widget);
  }
}

}  // namespace ZAN
