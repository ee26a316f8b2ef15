#pragma once

#include <pugixml.hpp>

#include <array>
#include <string>

#include "engine/math/transform.h"
#include "engine/objects/sprite.h"

namespace ZAN {

// A nine-part frame: four corners, four stretched edges and a stretched
// middle that draw a panel of any size at least as large as its corners,
// centred on the frame's own transform. A piece without an image is not
// drawn and takes no room.
class ZC_FRAME9 {
 public:
  // The pieces in member order.
  enum ZE_PIECE { UL, UP, UR, RT, DR, DN, DL, LT, MID, PIECE_COUNT };

  ZC_FRAME9();
  // Names in the order ul, up, ur, lt, mid, rt, dl, dn, dr.
  ZC_FRAME9(const std::string& ul, const std::string& up, const std::string& ur, const std::string& lt,
            const std::string& mid, const std::string& rt, const std::string& dl, const std::string& dn,
            const std::string& dr);
  explicit ZC_FRAME9(pugi::xml_node node);
  ZC_FRAME9(const ZC_FRAME9&) = delete;
  ZC_FRAME9& operator=(const ZC_FRAME9&) = delete;

  // Same order as the constructor; empty names are left alone.
  void fSetNames(const std::string& ul, const std::string& up, const std::string& ur, const std::string& lt,
                 const std::string& mid, const std::string& rt, const std::string& dl, const std::string& dn,
                 const std::string& dr);
  // The attributes "ul", "up", "ur", "lt", "mid", "rt", "dl", "dn", "dr".
  void fReadXml(pugi::xml_node node);
  // Loads every piece, works out the minimum size from the corners, takes
  // it as the size when none was set, and lays the pieces out.
  void fLoadTextures();
  void fReleaseTextures();
  // At least the minimum size; then the layout.
  void fSetSize(int width, int height);
  void fSetPosition(float x, float y) { transform.fSetPosition(x, y, 0); }
  ZS_TRANSFORM3* fGetTransform() { return &transform; }
  float fGetWidth() const { return width; }
  float fGetHeight() const { return height; }
  float fGetMinWidth() const { return minWidth; }
  float fGetMinHeight() const { return minHeight; }
  // The present pieces in member order.
  void fDraw();

  G_SPRITE& fGetPiece(ZE_PIECE piece) { return pieces[piece]; }

 private:
  bool fHas(ZE_PIECE piece) const { return pieces[piece].fHasTexture(); }
  // The first present piece's width (height); 0 when neither is present.
  float fWidthOf(ZE_PIECE first, ZE_PIECE second) const;
  float fHeightOf(ZE_PIECE first, ZE_PIECE second) const;
  void fLayout();

  ZS_TRANSFORM3 transform;
  std::array<G_SPRITE, PIECE_COUNT> pieces;
  float width = -1.0f;
  float height = -1.0f;
  float minWidth = -1.0f;
  float minHeight = -1.0f;
};

}  // namespace ZAN
