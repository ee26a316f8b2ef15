#pragma once

#include <string>

namespace ZAN {

class ZC_BINARY_STREAM;

// Where the player list keeps "players.save" in the per-user folder, and how
// the file is replaced whole: a save writes a sibling temporary file, syncs
// it and renames it over the old one, so a kill, a full disk or a failed
// write leaves the old file as it was. A leftover temporary file is never
// read.
class ZC_SAVE_FILE {
 public:
  static constexpr const char* FILE_NAME = "players.save";

  // The folder ends with '/'; the file name is appended to it.
  explicit ZC_SAVE_FILE(const std::string& folder);

  const std::string& fGetPath() const { return path; }
  bool fExists() const;
  // Copies the file to "players.save.damaged" or, when an earlier copy has
  // that name, to the first free "players.save.damaged.N"; returns the
  // copy's path, or empty text when no copy could be made.
  std::string fKeepDamagedCopy() const;
  // Makes the folder with its missing parents and opens the new file.
  bool fOpenForSave(ZC_BINARY_STREAM& stream) const;

 private:
  std::string folder;
  std::string path;
};

}  // namespace ZAN
