/*
 * Hands the whole material to the global renderer; without one, nothing happens.
 */
#include "engine/render/material.h"

#include "engine/render/renderer.h"

namespace ZAN {

void ZS_MATERIAL::fApply() {
  if (zcRENDERER != nullptr) zcRENDERER->fSetMaterial(this);
}

}  // namespace ZAN
