#pragma once

#include <string>

namespace game::montage {

// A throw-away start folder for one run of the game: "Resources" holds the
// built tree's "data" (linked, not copied) and its loose "game.xml" with the
// language asked for; beside it an empty per-user folder and a sound
// configuration whose device plays into nothing. It is made the current
// folder, so the engine's file system adopts it, and removed at the end.
class GG_MONTAGE_FOLDER {
 public:
  GG_MONTAGE_FOLDER(const std::string& builtResources, const std::string& language);
  ~GG_MONTAGE_FOLDER();
  GG_MONTAGE_FOLDER(const GG_MONTAGE_FOLDER&) = delete;
  GG_MONTAGE_FOLDER& operator=(const GG_MONTAGE_FOLDER&) = delete;

  // Empty when the folder could not be made (the fault is in `fault`).
  const std::string& fGetPath() const { return path; }
  const std::string& fGetFault() const { return fault; }

 private:
  bool fMake(const std::string& builtResources, const std::string& language);

  std::string path;
  std::string fault;
};

}  // namespace game::montage
