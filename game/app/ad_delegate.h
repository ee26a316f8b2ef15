#pragma once

#include "game/app/ad_manager.h"

namespace game {

// Keeps one banner up: a full-screen ad takes the banners down while it
// shows and brings the first one back when it closes; a failed first banner
// gives way to the second.
class cAdDelegate : public ZAN::ZC_AD_DELEGATE {
 public:
  explicit cAdDelegate(ZAN::ZC_AD_MANAGER& ads) : ads(ads) {}

  void fOnAdShown(const ZAN::ZS_AD_PLACEMENT* placement) override;
  void fOnAdClosed(const ZAN::ZS_AD_PLACEMENT* placement) override;
  void fOnAdFailed(const ZAN::ZS_AD_PLACEMENT* placement) override;

 private:
  ZAN::ZC_AD_MANAGER& ads;
};

}  // namespace game
