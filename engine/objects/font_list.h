#pragma once

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/objects/bitmap_font.h"
#include "engine/objects/hot_spot.h"

namespace ZAN {

// The game's named bitmap fonts, built from a font list file; the first
// entry of a name wins. The list owns the fonts.
class ZC_FONT_LIST {
 public:
  // The document's element "fonts" goes to fReadXml; false when the
  // document or that element is missing.
  bool fLoad(const std::string& xmlName);
  // Each child with "name", "texture" and "xml" becomes a font; faulty
  // children are skipped. True.
  bool fReadXml(pugi::xml_node fonts);
  ZC_BITMAP_FONT* fFind(const std::string& name) const;
  bool fContains(const std::string& name) const { return fonts.count(name) != 0; }
  // Gives every page texture back and collects; the fonts then hold the
  // default texture. The collect's count.
  int fReleaseTextures();

 private:
  std::map<std::string, std::unique_ptr<ZC_BITMAP_FONT>> fonts;
};

// How an element of a window or screen file names one of the listed fonts,
// with a text colour and an alignment.
struct ZS_FONT_REF {
  ZC_BITMAP_FONT* font = nullptr;  // not owned
  std::string name;
  ZS_COLOR color;
  int hotSpot = HS_MID;

  ZS_FONT_REF() = default;
  ZS_FONT_REF(pugi::xml_node node, const ZC_FONT_LIST* list) { fReadXml(node, list); }

  // "fntName" (required), "fntColor" (hexadecimal ARGB) and "fntHotSpot"
  // (an anchor name); absent ones keep their values. True when the font
  // was found.
  bool fReadXml(pugi::xml_node node, const ZC_FONT_LIST* list);
  bool fIsValid() const { return font != nullptr; }
};

}  // namespace ZAN
