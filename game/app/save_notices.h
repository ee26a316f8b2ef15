#pragma once

#include <string>

namespace ZAN {

class ZC_STRING_TABLE;

// What the player is told about "players.save": a damaged file found while
// loading (kept until the main thread shows it, since loading runs on the
// loader thread), and a save that failed, told once per run so that the
// game can play on.
class ZC_SAVE_NOTICES {
 public:
  // The table the texts come from; without one every text is the table's
  // text for a missing key.
  void fSetTexts(const ZC_STRING_TABLE* table) { texts = table; }

  // A damaged file at filePath of which the given number of players were
  // restored and of which a copy was kept at copyPath; an empty copyPath:
  // no copy could be made, and the file itself is kept as it is.
  void fRecordDamage(int restored, const std::string& copyPath, const std::string& filePath);
  bool fHasDamage() const { return damageRecorded; }
  int fGetRestoredCount() const { return restoredCount; }
  const std::string& fGetDamagedCopyPath() const { return damagedCopyPath; }
  // Shows the recorded damage in a message box, once.
  void fShowDamage();

  // Shows the save failure the first time in the run.
  void fWarnSaveFailed(const std::string& path);

 private:
  void fShow(const std::wstring& text) const;
  std::wstring fGetText(const char* key) const;

  const ZC_STRING_TABLE* texts = nullptr;
  bool damageRecorded = false;
  bool damageShown = false;
  int restoredCount = 0;
  std::string damagedCopyPath;
  std::string damagedFilePath;
  bool saveFailureShown = false;
};

}  // namespace ZAN
