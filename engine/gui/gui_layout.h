#pragma once

#include <pugixml.hpp>

#include <initializer_list>
#include <map>
#include <string>

#include "engine/gui/gui_container.h"
#include "engine/gui/gui_object.h"

namespace ZAN {

// Builds one widget (its subtree included) from its element, or null when
// a required attribute is missing.
using ZT_GUI_READER = ZC_GUI_OBJECT* (*)(pugi::xml_node element);
// Readers by upper-cased element name.
using ZT_GUI_READER_TABLE = std::map<std::string, ZT_GUI_READER>;

// Empties the container, then builds every child element of the layout root
// and adds it. The root is the element itself when the name is null; else
// its first child whose NAME equals the name without regard to case, or its
// first child when none does.
void fLoadGuiLayout(ZC_GUI_CONTAINER* container, pugi::xml_node element, const char* layoutName);
// The widget of an element, by its name without regard to case; null for an
// unknown name or a missing required attribute.
ZC_GUI_OBJECT* fCreateGuiObject(pugi::xml_node element);
// What every reader applies after construction: ENABLE, VISIBLE, TRANSFORM,
// SIZE, POSITION, the nested widgets of CONTEXT and the SCRIPTS events.
void fReadGuiCommon(ZC_GUI_OBJECT* widget, pugi::xml_node element);

// Adds or replaces the reader of an element name.
void fRegisterGuiReader(const std::string& elementName, ZT_GUI_READER reader);
// Every attribute is present (an empty value counts).
bool fHasGuiAttributes(pugi::xml_node element, std::initializer_list<const char*> names);

}  // namespace ZAN
