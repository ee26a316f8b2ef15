/*
 * Fills the placement table from the child elements of a node and finds entries by comparing names
 * in load order.
 */
#include "game/app/ad_manager.h"

#include <cstring>

namespace ZAN {
namespace {

// -1 for a provider that is none of the three.
int fProviderCode(const char* text) {
  // The index is the provider number, so the order must match the PROVIDER_ values: "flurry" gives
  // 1, PROVIDER_SPARE_BANNER.
  static const char* const kNames[] = {"apple", "flurry", "palvoreth"};
  for (int code = 0; code < 3; ++code) {
    if (std::strcmp(text, kNames[code]) == 0) return code;
  }
  return -1;
}

// By the first letter; -1 for any other.
int fLocationCode(const char* text) {
  switch (text[0]) {
    case 't':
      return ZS_AD_PLACEMENT::LOCATION_TOP;
    case 'b':
      return ZS_AD_PLACEMENT::LOCATION_BOTTOM;
    case 'f':
      return ZS_AD_PLACEMENT::LOCATION_FULL_SCREEN;
  }
  return -1;
}

}  // namespace

bool ZC_AD_MANAGER::fLoad(pugi::xml_node element) {
  if (loaded || !element) return false;
  for (pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    const int provider = fProviderCode(child.attribute("provider").value());
    const int location = fLocationCode(child.attribute("location").value());
    // A missing provider or location reads as empty text, which gives -1, so such a child is left
    // out.
    if (provider < 0 || location < 0) continue;
    // Each placement has its own allocation, so a pointer from fFind stays good when the vector
    // grows.
    placements.push_back(
        std::make_unique<ZS_AD_PLACEMENT>(ZS_AD_PLACEMENT{child.attribute("name").value(), provider, location}));
  }
  loaded = true;
  return true;
}

const ZS_AD_PLACEMENT* ZC_AD_MANAGER::fFind(const std::string& name) const {
  for (const auto& placement : placements) {
    if (placement->name == name) return placement.get();
  }
  return nullptr;
}

bool ZC_AD_MANAGER::fShow(const std::string&) { return false; }

bool ZC_AD_MANAGER::fHide(const std::string&) { return loaded; }

}  // namespace ZAN
