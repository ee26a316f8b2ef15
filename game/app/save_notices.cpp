/*
 * Tells the player about trouble with the save file through the application's message box. Damage
 * is recorded first and shown by a later call, while a failed save is shown at once; each has a
 * flag that stops repeats. Texts come from the string table as UTF-8, are formatted as wide text
 * and encoded back for the box.
 */
#include "game/app/save_notices.h"

#include <vector>

#include "engine/SERVICE/app_services.h"
#include "engine/objects/string_table.h"
#include "engine/text/utf8.h"
#include "engine/text/wide_format.h"

namespace ZAN {

namespace {

// Formats a text from the table, whose conversions check their arguments,
// into a buffer sized for the text with every argument.
template <class... T>
std::wstring fFormat(const std::wstring& format, size_t argumentLength, const T&... arguments) {
  // Callers pass the path's length as argumentLength; the extra 32 leaves room for the terminator
  // and the restored count, which takes at most 11 characters as a 32-bit int.
  std::vector<wchar_t> buffer(format.size() + argumentLength + 32);
  fFormatWide(buffer.data(), static_cast<int>(buffer.size()), format.c_str(), arguments...);
  return buffer.data();
}

}  // namespace

void ZC_SAVE_NOTICES::fRecordDamage(int restored, const std::string& copyPath, const std::string& filePath) {
  damageRecorded = true;
  // A new record can be shown even if an earlier one already was.
  damageShown = false;
  restoredCount = restored;
  damagedCopyPath = copyPath;
  damagedFilePath = filePath;
}

void ZC_SAVE_NOTICES::fShowDamage() {
  if (!damageRecorded || damageShown) return;
  damageShown = true;
  // Without a copy the box names the damaged file itself, which stays.
  const bool copied = !damagedCopyPath.empty();
  const std::wstring path = fDecodeUtf8(copied ? damagedCopyPath : damagedFilePath);
  // The "some" texts receive the count and then the path, the "none" texts the path alone, so the
  // conversions in the table have to match.
  if (restoredCount > 0)
    fShow(fFormat(fGetText(copied ? "save_damaged_some" : "save_damaged_some_uncopied"), path.size(), restoredCount, path));
  else
    fShow(fFormat(fGetText(copied ? "save_damaged_none" : "save_damaged_none_uncopied"), path.size(), path));
}

void ZC_SAVE_NOTICES::fWarnSaveFailed(const std::string& path) {
  if (saveFailureShown) return;
  saveFailureShown = true;
  const std::wstring widePath = fDecodeUtf8(path);
  fShow(fFormat(fGetText("save_failed"), widePath.size(), widePath));
}

std::wstring ZC_SAVE_NOTICES::fGetText(const char* key) const {
  // Stands in when no table was set, so the lookup still has an object to work on.
  static const ZC_STRING_TABLE empty;
  return fDecodeUtf8((texts ? texts : &empty)->fGetText(key));
}

void ZC_SAVE_NOTICES::fShow(const std::wstring& text) const {
  // Without a message box service the notice is dropped, and the caller's flag stays set.
  const auto show = fAppServices().fMessageBox;
  if (show) show(fEncodeUtf8(fGetText("save_caption")).c_str(), fEncodeUtf8(text).c_str());
}

}  // namespace ZAN
