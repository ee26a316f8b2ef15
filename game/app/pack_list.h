#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/app/pack_info.h"
#include "game/app/pack_lookup.h"

namespace ZAN {
class ZC_STRING_TABLE;
}

namespace game {

// The game's pack descriptions in file order. They answer the progress
// records' star rule.
class GG_PACK_LIST : public GG_PACK_LOOKUP {
 public:
  // Reads every child of the document's root as a pack; one that does not
  // read is left out. False only when the repository lacks the document.
  bool fLoad(const std::string& file, const ZAN::ZC_STRING_TABLE& strings);

  // The first pack whose id equals `id` as 16-bit values, or null.
  GG_PACK_INFO* fFindPack(int32_t id) const;
  int fGetCount() const { return static_cast<int>(packs.size()); }
  bool fFindStarsToPass(int packId, int& stars) const override;

 private:
  std::vector<std::unique_ptr<GG_PACK_INFO>> packs;
};

}  // namespace game
