#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/app/trophy.h"

namespace game {

// The trophies of the edition's trophies file, in document order.
class gTrophyList {
 public:
  // Reads every child of the root "trophies" of the repository's document.
  // False when the document is missing or its root has another name.
  bool fLoad(const std::string& file);

  // The first trophy of that name, or null.
  gTrophy* fFindTrophy(const std::string& name) const;
  bool fHasTrophy(const std::string& name) const { return fFindTrophy(name) != nullptr; }
  bool fIsOpened(const std::string& name) const;
  // False for a name the list lacks; otherwise the trophy's own check.
  bool fCheckTrophy(const std::string& name, gTrophyEvent event) const;
  // One event against the whole list: the game checks each trophy by name,
  // so this opens nothing and answers false.
  bool fCheckTrophies(const gTrophyEvent&) const { return false; }
  void fResetAll();
  int fGetCount() const { return static_cast<int>(trophies.size()); }

 private:
  std::vector<std::unique_ptr<gTrophy>> trophies;
};

}  // namespace game
