/*
 * Draws a resizable frame from nine sprites: four corners that keep their size, four edges sized
 * along one axis and a middle sized along both. The pieces hang on one shared transform, so moving
 * it moves the whole frame. Names come first, then fLoadTextures, which works out the smallest
 * size and lays the pieces out; fSetSize repeats the layout for a new size. Drawing uses the
 * anchors the last layout left.
 */
#include "engine/objects/frame9.h"

#include <algorithm>

namespace ZAN {

ZC_FRAME9::ZC_FRAME9() {
  // The pieces point at this object's own transform, so the frame must stay at the same address
  // while they are in use.
  for (G_SPRITE& piece : pieces) piece.fGetTransform()->parent = &transform;
  // Edges wrap along the axis they are sized on, U for top and bottom, V for left and right. The
  // middle wraps on both, and corners clamp.
  pieces[UP].fGetRenderState().addressMode = ZS_RENDER_STATE::ADDRESS_WRAP_U;
  pieces[DN].fGetRenderState().addressMode = ZS_RENDER_STATE::ADDRESS_WRAP_U;
  pieces[LT].fGetRenderState().addressMode = ZS_RENDER_STATE::ADDRESS_WRAP_V;
  pieces[RT].fGetRenderState().addressMode = ZS_RENDER_STATE::ADDRESS_WRAP_V;
  pieces[MID].fGetRenderState().addressMode = ZS_RENDER_STATE::ADDRESS_WRAP;
  for (ZE_PIECE corner : {UL, UR, DR, DL}) pieces[corner].fGetRenderState().addressMode = ZS_RENDER_STATE::ADDRESS_CLAMP;
}

ZC_FRAME9::ZC_FRAME9(const std::string& ul, const std::string& up, const std::string& ur, const std::string& lt,
                     const std::string& mid, const std::string& rt, const std::string& dl, const std::string& dn,
                     const std::string& dr)
    : ZC_FRAME9() {
  fSetNames(ul, up, ur, lt, mid, rt, dl, dn, dr);
}

ZC_FRAME9::ZC_FRAME9(pugi::xml_node node) : ZC_FRAME9() { fReadXml(node); }

void ZC_FRAME9::fSetNames(const std::string& ul, const std::string& up, const std::string& ur,
                          const std::string& lt, const std::string& mid, const std::string& rt,
                          const std::string& dl, const std::string& dn, const std::string& dr) {
  const std::pair<ZE_PIECE, const std::string*> names[] = {{UL, &ul}, {UP, &up}, {UR, &ur}, {LT, &lt}, {MID, &mid},
                                                           {RT, &rt}, {DL, &dl}, {DN, &dn}, {DR, &dr}};
  for (const auto& [piece, name] : names) {
    // An empty name leaves the piece's file as it was, so a later call can replace just some of
    // the pieces.
    if (!name->empty()) pieces[piece].fSetFile(*name);
  }
}

void ZC_FRAME9::fReadXml(pugi::xml_node node) {
  fSetNames(node.attribute("ul").as_string(), node.attribute("up").as_string(), node.attribute("ur").as_string(),
            node.attribute("lt").as_string(), node.attribute("mid").as_string(), node.attribute("rt").as_string(),
            node.attribute("dl").as_string(), node.attribute("dn").as_string(), node.attribute("dr").as_string());
}

// Upper and lower corners share a column, so the second stands in when the first is absent; with
// neither, the column takes no room.
float ZC_FRAME9::fWidthOf(ZE_PIECE first, ZE_PIECE second) const {
  if (fHas(first)) return pieces[first].fGetWidth();
  return fHas(second) ? pieces[second].fGetWidth() : 0.0f;
}

float ZC_FRAME9::fHeightOf(ZE_PIECE first, ZE_PIECE second) const {
  if (fHas(first)) return pieces[first].fGetHeight();
  return fHas(second) ? pieces[second].fGetHeight() : 0.0f;
}

void ZC_FRAME9::fLoadTextures() {
  for (G_SPRITE& piece : pieces) piece.fLoadTexture();
  minWidth = fWidthOf(UL, DL) + fWidthOf(UR, DR);
  // The same corner pairs as the width: with equal corners the top corner
  // height plus the bottom corner height.
  minHeight = fHeightOf(UL, DL) + fHeightOf(UR, DR);
  // -1 marks a size not yet set, which becomes the minimum. A size set earlier is kept when the
  // textures are loaded again.
  if (width == -1.0f) width = minWidth;
  if (height == -1.0f) height = minHeight;
  fLayout();
}

void ZC_FRAME9::fReleaseTextures() {
  for (G_SPRITE& piece : pieces) piece.fReleaseTexture();
}

void ZC_FRAME9::fSetSize(int newWidth, int newHeight) {
  // Never smaller than the corners need: with corners 16 wide the minimum is 32, so a request for
  // 20 gives 32 and a middle of 0.
  width = std::max(minWidth, static_cast<float>(newWidth));
  height = std::max(minHeight, static_cast<float>(newHeight));
  fLayout();
}

void ZC_FRAME9::fLayout() {
  // What the corners leave over: width 100 with corners 16 wide gives a middle of 68.
  const float middleWidth = width - fWidthOf(UL, DL) - fWidthOf(UR, DR);
  const float middleHeight = height - fHeightOf(UL, DL) - fHeightOf(UR, DR);
  pieces[MID].fSetSize(middleWidth, middleHeight);
  pieces[UP].fSetWidth(middleWidth);
  pieces[DN].fSetWidth(middleWidth);
  pieces[LT].fSetHeight(middleHeight);
  pieces[RT].fSetHeight(middleHeight);

  // The size is read back from a piece that is present, the middle first and then an edge. With
  // none of them it stays 0 and the corners meet at the centre.
  float a = 0.0f;
  if (fHas(MID)) a = pieces[MID].fGetWidth();
  else if (fHas(UP)) a = pieces[UP].fGetWidth();
  else if (fHas(DN)) a = pieces[DN].fGetWidth();
  float b = 0.0f;
  if (fHas(MID)) b = pieces[MID].fGetHeight();
  else if (fHas(LT)) b = pieces[LT].fGetHeight();
  else if (fHas(RT)) b = pieces[RT].fGetHeight();
  const float c = a / 2;
  const float d = b / 2;
  // Each piece's anchor goes onto the frame's centre, offset so that the
  // pieces close around a middle of a x b.
  pieces[MID].fSetHotSpot(HS_MID, 0, 0);
  // With a = 68, c is 34: this corner's lower right point lies 34 left of the centre, and the
  // upper right piece starts 34 right of it.
  pieces[UL].fSetHotSpot(HS_DR, c, d);
  pieces[UP].fSetHotSpot(HS_MD, 0, d);
  pieces[UR].fSetHotSpot(HS_DL, -c, d);
  pieces[LT].fSetHotSpot(HS_MR, c, 0);
  pieces[RT].fSetHotSpot(HS_ML, -c, 0);
  pieces[DL].fSetHotSpot(HS_UR, c, -d);
  pieces[DN].fSetHotSpot(HS_MU, 0, -d);
  pieces[DR].fSetHotSpot(HS_UL, -c, -d);
}

void ZC_FRAME9::fDraw() {
  for (G_SPRITE& piece : pieces) {
    // Pieces without a texture are skipped, so a frame may have only some of the nine.
    if (piece.fHasTexture()) piece.fDraw();
  }
}

}  // namespace ZAN
