#pragma once

namespace game {

// Where the progress records find what a pack's description asks of the
// player; the pack descriptions answer it.
class GG_PACK_LOOKUP {
 public:
  virtual ~GG_PACK_LOOKUP() = default;
  // The total stars a player needs before the first level of the pack of
  // that id opens (ids compared as 16-bit values); false when no
  // description has the id.
  virtual bool fFindStarsToPass(int packId, int& stars) const = 0;
};

}  // namespace game
