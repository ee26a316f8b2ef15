#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace ZAN {

// One ad placement: its name, provider and screen location.
struct ZS_AD_PLACEMENT {
  enum : int { PROVIDER_BANNER = 0, PROVIDER_SPARE_BANNER = 1, PROVIDER_FULL_SCREEN = 2 };
  enum : int { LOCATION_TOP = 1, LOCATION_BOTTOM = 2, LOCATION_FULL_SCREEN = 3 };

  std::string name;
  int provider = PROVIDER_BANNER;
  int location = LOCATION_TOP;
};

// Told when a placement was shown, closed or failed (null: no placement).
class ZC_AD_DELEGATE {
 public:
  virtual ~ZC_AD_DELEGATE() = default;
  virtual void fOnAdShown(const ZS_AD_PLACEMENT* placement) = 0;
  virtual void fOnAdClosed(const ZS_AD_PLACEMENT* placement) = 0;
  virtual void fOnAdFailed(const ZS_AD_PLACEMENT* placement) = 0;
};

// The table of ad placements. The desktop shows no ads: showing does
// nothing, and nothing here ever calls the delegate. A platform with ads
// shows and hides them in its own fShow and fHide.
class ZC_AD_MANAGER {
 public:
  virtual ~ZC_AD_MANAGER() = default;

  // Once only: every child with a known provider and location becomes a
  // placement. False when loaded already or without an element.
  bool fLoad(pugi::xml_node element);
  // The first placement of exactly that name, or null.
  const ZS_AD_PLACEMENT* fFind(const std::string& name) const;
  bool fHasPlacement(const std::string& name) const { return loaded && fFind(name); }
  virtual bool fShow(const std::string& name);
  // The loaded flag; hides nothing.
  virtual bool fHide(const std::string& name);
  void fSetDelegate(ZC_AD_DELEGATE* newDelegate) { delegate = newDelegate; }

 private:
  ZC_AD_DELEGATE* delegate = nullptr;
  bool loaded = false;
  std::vector<std::unique_ptr<ZS_AD_PLACEMENT>> placements;
};

}  // namespace ZAN
