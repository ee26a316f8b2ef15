#pragma once

#include <memory>
#include <string>

#include "engine/objects/bitmap_font.h"

namespace ZAN {

// A bitmap font from the repository: the description of that name (its
// "font" element) on the page texture of that name, with text buffers of
// that size. Null, with the texture given back, when there is no such
// description.
std::unique_ptr<ZC_BITMAP_FONT> fLoadGuiFont(const std::string& fontName, const std::string& textureName,
                                             int bufferSize);

}  // namespace ZAN
