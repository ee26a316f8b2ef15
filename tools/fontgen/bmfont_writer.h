#pragma once

#include <string>

#include "glyph_atlas.h"

// Writes the atlas as a glyph description in the XML form of the BMFont
// format (info, common, pages, chars) naming pageFile as its one page.
bool fWriteBmfontXml(const GlyphAtlas& atlas, const std::string& pageFile, const std::string& path);

// Writes the page: white everywhere, the glyph coverage in alpha, so a
// tinted, linearly filtered glyph has no dark fringe.
bool fWritePagePng(const GlyphAtlas& atlas, const std::string& path);
