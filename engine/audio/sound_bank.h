#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <pugixml.hpp>

namespace ZAN {

class ZC_SOUND;

// One sound of a group, as the sound description names it.
struct ZS_SOUND_ENTRY {
  std::string name;
  std::string path;  // resource name of the Ogg Vorbis file
  bool looped = false;  // read, but no sound of the bank loops
  // Handed to the repository as the sound's whole flag: set means decoded
  // whole at load, clear means streamed while it plays.
  bool streamed = false;
  int32_t bufferCount = 0;
  ZC_SOUND* sound = nullptr;  // the repository's, while the group is loaded
};

// Named sounds that load, play and release together at one volume, and can
// play one after another as a sequence.
class ZC_SOUND_GROUP {
 public:
  // Reads every child of the group element as one entry; a later entry of a
  // name takes the place of the earlier one.
  void fReadXml(const pugi::xml_node& element);
  static void fReadSoundEntry(ZS_SOUND_ENTRY& entry, const pugi::xml_node& element);

  void fLoadAll();
  void fUnloadAll();
  static void fLoadEntry(ZS_SOUND_ENTRY& entry);
  static void fUnloadEntry(ZS_SOUND_ENTRY& entry);
  // Deletes every entry and ends the sequence; the sounds are not given back.
  void fClear();

  // Volume in percent; turns every sound that is playing at once.
  void fSetVolume(float percent);
  // The gain: percent / 100.
  float fGetGain() const { return volume; }
  ZS_SOUND_ENTRY* fFind(const std::string& name);

  // -1 for an absent name or an entry without sound; 1 otherwise, also when
  // the volume is 0 and nothing plays.
  int fPlay(const std::string& name);
  int fPlayDelayed(const std::string& name, float seconds);
  int fPlayEntry(ZS_SOUND_ENTRY* entry);
  int fPlayEntryDelayed(ZS_SOUND_ENTRY* entry, float seconds);
  // Seconds of the loaded sound, 0 when absent or not loaded.
  double fGetDuration(const std::string& name);

  // Plays the first entry in name order and sequences from then on; -1 for
  // an empty group.
  int fStartSequence();
  // Once the current sound has ended, plays the next one (after the last
  // the first); an entry without sound counts as ended.
  void fNextInSequence();
  bool fIsSequencing() const { return sequencing; }
  int fGetCount() const { return static_cast<int>(entries.size()); }

 private:
  using ZT_ENTRIES = std::map<std::string, std::unique_ptr<ZS_SOUND_ENTRY>>;

  ZT_ENTRIES entries;  // byte-wise name order
  float volume = 1.0f;  // the gain: percent / 100
  bool sequencing = false;
  ZT_ENTRIES::iterator current = entries.end();
};

// The game's access to sound: groups of named sounds read from the sound
// description, loaded and released through the repository, played by group
// and name at their group's volume, and a music sequence advanced once per
// frame.
class ZC_SOUND_BANK {
 public:
  // Reads every child of the sound element as one group; a later group of a
  // name takes the place of the earlier one. Returns 1.
  int fReadXml(const pugi::xml_node& sound);
  ZC_SOUND_GROUP* fFindGroup(const std::string& name);

  // 1, or 0 for an absent group.
  int fLoadGroup(const std::string& group);
  int fUnloadGroup(const std::string& group);
  int fClearGroup(const std::string& group);
  // 1, or -1 for an absent group.
  int fSetGroupVolume(const std::string& group, float percent);
  // -1 for an absent group or sound, else as ZC_SOUND_GROUP::fPlay.
  int fPlay(const std::string& group, const std::string& name);
  int fPlayDelayed(const std::string& group, const std::string& name, float seconds);
  double fGetDuration(const std::string& group, const std::string& name);
  // The group when it holds the sound; else null, told to the miss recorder.
  ZC_SOUND_GROUP* fFindPlayable(const std::string& group, const std::string& name);

  // Starts the group's sequence, checked every interval seconds by fUpdate;
  // -1 for an absent or empty group.
  int fStartSequence(const std::string& group, float interval);
  // Once per frame: every interval, each sequencing group moves on when its
  // current sound has ended.
  void fUpdate();

  int fGetGroupCount() const { return static_cast<int>(groups.size()); }
  int fGetSoundCount() const;

 private:
  std::map<std::string, std::unique_ptr<ZC_SOUND_GROUP>> groups;  // byte-wise name order
  bool sequencing = false;
  float interval = 1.0f;
  float accumulator = 0.0f;
};

}  // namespace ZAN
