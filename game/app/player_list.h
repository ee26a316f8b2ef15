#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/binary_stream.h"
#include "engine/text/utf8.h"
#include "game/app/save_file.h"
#include "game/app/save_notices.h"
#include "game/app/save_version.h"

namespace ZAN {

// Every player profile of the run, with the current one, and their file
// "players.save": has_current (byte), the current name (string, only when
// has_current is set), the player count (u32), the player records, the
// byte 0x0A.
//
// Loading trusts no count: a record is read only while its smallest form
// still fits in the file, and the first record that does not read whole
// ends the reading, keeping every whole record before it. A file read under
// its stated version that does not end cleanly after its last record is
// read under the other version when that does; a file that is not whole
// either way is copied aside before any save can replace it, and the
// player is told. When no copy can be made the damaged file is all there
// is of its players: no save of this run replaces it.
template <class T>
class ZT_PLAYER_LIST {
 public:
  ZT_PLAYER_LIST() = default;
  ZT_PLAYER_LIST(const ZT_PLAYER_LIST&) = delete;
  ZT_PLAYER_LIST& operator=(const ZT_PLAYER_LIST&) = delete;

  // False, the caller keeping the player, when its name is taken; else the
  // list owns it, and the only player becomes current.
  bool fAddPlayer(T* player);
  // Clears the current player when it is the one removed; selects no other.
  bool fRemovePlayer(const std::wstring& name);
  T* fGetCurrentPlayer() const { return current; }
  bool fSelectPlayer(const T* player) { return player && fSelectPlayerByName(player->fGetName()); }
  // Leaves the list without a current player; the players stay.
  void fSelectNone() { current = nullptr; }
  bool fSelectPlayerByName(const std::wstring& name);
  T* fFindPlayer(const std::wstring& name) const;
  int fGetPlayerCount() const { return static_cast<int>(players.size()); }
  std::vector<std::wstring> fGetPlayerNames() const;

  // Reads "players.save" from the per-user folder; false when there is no
  // file or when it was damaged (its whole records are kept).
  bool fLoad(const std::string& folder);
  // Replaces "players.save" whole; false, the old file untouched and the
  // player warned once, when the folder, the file, a write, the sync or the
  // rename fails. False, writing nothing, after a load that found the file
  // damaged and could not copy it (the player was told then).
  bool fSave(const std::string& folder);
  bool fIsSavingRefused() const { return savingRefused; }

  ZC_SAVE_NOTICES& fGetNotices() { return notices; }

 private:
  struct ZS_READING {
    std::vector<std::unique_ptr<T>> players;
    std::wstring currentName;
    bool whole = false;     // every record read
    bool clean = false;     // and the terminator right after them
  };
  static ZS_READING fRead(const std::string& path, uint32_t version);

  std::vector<std::unique_ptr<T>> players;
  T* current = nullptr;
  ZC_SAVE_NOTICES notices;
  bool savingRefused = false;
};

template <class T>
bool ZT_PLAYER_LIST<T>::fAddPlayer(T* player) {
  if (!player || fFindPlayer(player->fGetName())) return false;
  players.emplace_back(player);
  if (players.size() == 1) current = player;
  return true;
}

template <class T>
bool ZT_PLAYER_LIST<T>::fRemovePlayer(const std::wstring& name) {
  for (auto it = players.begin(); it != players.end(); ++it) {
    if ((*it)->fGetName() != name) continue;
    if (current == it->get()) current = nullptr;
    players.erase(it);
    return true;
  }
  return false;
}

template <class T>
bool ZT_PLAYER_LIST<T>::fSelectPlayerByName(const std::wstring& name) {
  T* player = fFindPlayer(name);
  if (player) current = player;
  return player != nullptr;
}

template <class T>
T* ZT_PLAYER_LIST<T>::fFindPlayer(const std::wstring& name) const {
  for (const auto& player : players) {
    if (player->fGetName() == name) return player.get();
  }
  return nullptr;
}

template <class T>
std::vector<std::wstring> ZT_PLAYER_LIST<T>::fGetPlayerNames() const {
  std::vector<std::wstring> names;
  for (const auto& player : players) names.push_back(player->fGetName());
  return names;
}

template <class T>
typename ZT_PLAYER_LIST<T>::ZS_READING ZT_PLAYER_LIST<T>::fRead(const std::string& path, uint32_t version) {
  ZS_READING reading;
  ZC_BINARY_STREAM stream;
  if (!stream.fOpenForReading(path)) return reading;
  const game::ZS_RECORD_VERSION recordVersion(version);
  bool hasCurrent = false;
  stream.fReadBool(&hasCurrent);
  if (hasCurrent) {
    std::string name;
    stream.fReadString(&name);
    reading.currentName = fDecodeUtf8(name);
  }
  uint32_t count = 0;
  stream.fReadUInt(&count);
  if (stream.fHasFailed()) return reading;
  for (uint32_t i = 0; i < count; ++i) {
    if (stream.fGetBytesLeft() < T::fGetMinimumRecordSize(version)) return reading;
    auto player = std::make_unique<T>();
    if (!player->fReadBinary(stream) || stream.fHasFailed()) return reading;
    reading.players.push_back(std::move(player));
  }
  reading.whole = true;
  uint8_t terminator = 0;
  stream.fReadBytes(&terminator, 1);
  reading.clean = !stream.fHasFailed() && terminator == 0x0A;
  return reading;
}

template <class T>
bool ZT_PLAYER_LIST<T>::fLoad(const std::string& folder) {
  const ZC_SAVE_FILE file(folder);
  if (!file.fExists()) return false;
  const uint32_t stated = game::fGetSaveVersion();
  ZS_READING reading = fRead(file.fGetPath(), stated);
  if (!reading.clean) {
    ZS_READING other = fRead(file.fGetPath(), game::fGetOtherSaveVersion(stated));
    if (other.clean) reading = std::move(other);
  }
  int restored = 0;
  for (auto& player : reading.players) {
    // A duplicate name drops its record, which has been read all the same.
    if (fAddPlayer(player.get())) {
      player.release();
      ++restored;
    }
  }
  if (!reading.currentName.empty()) fSelectPlayerByName(reading.currentName);
  if (!reading.whole) {
    const std::string copy = file.fKeepDamagedCopy();
    if (copy.empty()) {
      savingRefused = true;
      std::fprintf(stderr, "%s is damaged and no copy of it could be made: it is left as it is, and nothing is saved "
                   "in this run.\n", file.fGetPath().c_str());
      std::fflush(stderr);
    }
    notices.fRecordDamage(restored, copy, file.fGetPath());
  }
  return reading.whole;
}

template <class T>
bool ZT_PLAYER_LIST<T>::fSave(const std::string& folder) {
  if (savingRefused) return false;
  const ZC_SAVE_FILE file(folder);
  ZC_BINARY_STREAM stream;
  bool saved = file.fOpenForSave(stream);
  if (saved) {
    const bool hasCurrent = current != nullptr;
    stream.fWriteBool(&hasCurrent);
    if (hasCurrent) {
      const std::string name = current->fGetNameUtf8();
      stream.fWriteString(&name);
    }
    const uint32_t count = static_cast<uint32_t>(players.size());
    stream.fWriteUInt(&count);
    for (const auto& player : players) player->fWriteBinary(stream);
    stream.fWriteEndl();
    saved = stream.fCommit();
  }
  if (!saved) notices.fWarnSaveFailed(file.fGetPath());
  return saved;
}

}  // namespace ZAN
