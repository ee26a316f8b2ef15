#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/SERVICE/app_services.h"
#include "engine/objects/string_table.h"
#include "game/app/game_player.h"
#include "game/app/player_items.h"
#include "game/app/player_list.h"
#include "support/start_folder.h"

namespace game::test {

using ZC_LIST = ZAN::ZT_PLAYER_LIST<GG_PLAYER>;

std::string fFromHex(const std::string& hex);

// The bytes of the list of one player "Ann", current: tutorial not passed,
// volumes 50 and 80, game cursor on, 3 errors allowed, hearts refilling (4,
// 600 s to the next of a 1800 s period, started at 1700000000), balance 25
// with runs of 1 win without hint or error, and one pack 0 with its level 0
// won with 3 stars in 42.5 s.
std::string fAnnBytes();
// The same file as written under the first version: no highest balance.
std::string fAnnBytesFirstVersion();
// The profile of those bytes, built through the classes' own operations.
std::unique_ptr<GG_PLAYER> fMakeAnn();

// A player read from a profile element given as text.
std::unique_ptr<GG_PLAYER> fPlayerFromXml(const std::string& xml);

// A throw-away start folder (the file system's root) with the per-user
// folder inside it, where the list keeps its file.
class ZC_SAVE_FOLDER {
 public:
  ZC_SAVE_FOLDER();
  // Ends with '/'.
  const std::string& fFolder() const { return folder; }
  std::string fPath(const std::string& name = "players.save") const { return folder + name; }
  std::string fRead(const std::string& name = "players.save") const { return fReadPath(fPath(name)); }
  static std::string fReadPath(const std::string& path);
  void fWrite(const std::string& bytes, const std::string& name = "players.save") const;
  bool fExists(const std::string& name) const;

 private:
  ZAN::test::ZC_START_FOLDER start;
  std::string folder;
};

// Records the message boxes shown while it lives, in place of the window
// system's; the save texts come from a small table whose formats show
// their arguments.
class ZC_BOX_RECORDER {
 public:
  struct ZS_BOX {
    std::string caption;
    std::string text;
  };
  ZC_BOX_RECORDER();
  ~ZC_BOX_RECORDER();
  ZC_BOX_RECORDER(const ZC_BOX_RECORDER&) = delete;
  ZC_BOX_RECORDER& operator=(const ZC_BOX_RECORDER&) = delete;

  const std::vector<ZS_BOX>& fBoxes() const;
  const ZAN::ZC_STRING_TABLE* fTexts() const { return &texts; }

 private:
  ZAN::ZS_APP_SERVICES previous;
  ZAN::ZC_STRING_TABLE texts;
};

}  // namespace game::test
