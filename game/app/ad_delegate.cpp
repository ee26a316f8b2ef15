/*
 * Answers ad notices with show and hide calls on the manager, choosing by the placement's provider
 * number; a failed placement that is neither null nor the first banner's provider changes nothing.
 */
#include "game/app/ad_delegate.h"

namespace game {
namespace {

const char* const kFirstBanner = "apple_top";
const char* const kSecondBanner = "flurry_top";

bool fIsFullScreen(const ZAN::ZS_AD_PLACEMENT* placement) {
  return placement && placement->provider == ZAN::ZS_AD_PLACEMENT::PROVIDER_FULL_SCREEN;
}

}  // namespace

void cAdDelegate::fOnAdShown(const ZAN::ZS_AD_PLACEMENT* placement) {
  if (!fIsFullScreen(placement)) return;
  ads.fHide(kSecondBanner);
  ads.fHide(kFirstBanner);
}

// A null placement is treated like a closed full-screen ad; a closed banner asks for nothing.
void cAdDelegate::fOnAdClosed(const ZAN::ZS_AD_PLACEMENT* placement) {
  if (!placement || fIsFullScreen(placement)) ads.fShow(kFirstBanner);
}

void cAdDelegate::fOnAdFailed(const ZAN::ZS_AD_PLACEMENT* placement) {
  if (!placement) {
    ads.fShow(kFirstBanner);
  } else if (placement->provider == ZAN::ZS_AD_PLACEMENT::PROVIDER_BANNER) {
    ads.fHide(kFirstBanner);
    ads.fShow(kSecondBanner);
  }
}

}  // namespace game
