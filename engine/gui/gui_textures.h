#pragma once

#include <string>

namespace ZAN {

struct ZS_TEXTURE;

// The renderer's default texture (null without a renderer): what a widget
// shows while its own texture is given back.
ZS_TEXTURE* fGuiDefaultTexture();
// The repository's texture of that name with one reference taken, the
// default texture when the name is missing.
ZS_TEXTURE* fAcquireGuiTexture(const std::string& name);
// Gives a texture back unless it is null or the default; the default to show in its place.
ZS_TEXTURE* fGiveBackGuiTexture(ZS_TEXTURE* texture);

}  // namespace ZAN
