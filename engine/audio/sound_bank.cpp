/*
 * Turns the sound description into groups of named entries and plays them through sounds borrowed
 * from the repository. Reading the XML only fills in the entries; a group must then be loaded
 * before its sounds can play, since an entry without a sound answers -1. The bank finds the group,
 * the group finds the entry, and the entry's sound gets the group's gain before it starts.
 * Sequences run on frame time: the bank's fUpdate decides when to look, and each group decides
 * whether to move on.
 */
#include "engine/audio/sound_bank.h"

#include "engine/SERVICE/game.h"
#include "engine/audio/sound.h"
#include "engine/platform/timer.h"
#include "engine/resources/lookup_log.h"
#include "engine/resources/repository.h"

namespace ZAN {

void ZC_SOUND_GROUP::fReadXml(const pugi::xml_node& element) {
  for (const pugi::xml_node& child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    auto entry = std::make_unique<ZS_SOUND_ENTRY>();
    fReadSoundEntry(*entry, child);
    const std::string name = entry->name;
    entries[name] = std::move(entry);
  }
}

void ZC_SOUND_GROUP::fReadSoundEntry(ZS_SOUND_ENTRY& entry, const pugi::xml_node& element) {
  entry.path = element.attribute("path").as_string();
  entry.streamed = element.attribute("streamed").as_bool();
  entry.bufferCount = element.attribute("cnt_buffers").as_int();
  entry.name = element.attribute("name").as_string();
  entry.looped = element.attribute("looped").as_bool();
  entry.sound = nullptr;
}

void ZC_SOUND_GROUP::fLoadAll() {
  for (auto& [name, entry] : entries) fLoadEntry(*entry);
}

void ZC_SOUND_GROUP::fUnloadAll() {
  for (auto& [name, entry] : entries) fUnloadEntry(*entry);
}

void ZC_SOUND_GROUP::fLoadEntry(ZS_SOUND_ENTRY& entry) {
  // An entry that already has its sound is skipped, so loading a group twice does not take a
  // second reference that fUnloadEntry would never give back.
  if (entry.sound || !zcAPP_REPOSITORY) return;
  entry.sound = zcAPP_REPOSITORY->fGetSound(entry.path, entry.bufferCount, entry.streamed);
}

void ZC_SOUND_GROUP::fUnloadEntry(ZS_SOUND_ENTRY& entry) {
  if (entry.sound && zcAPP_REPOSITORY) zcAPP_REPOSITORY->fReleaseSound(entry.sound);
  // Cleared even without a repository, so later plays return -1 instead of using a sound that was
  // given back.
  entry.sound = nullptr;
}

void ZC_SOUND_GROUP::fClear() {
  entries.clear();
  sequencing = false;
  // Clearing the map invalidates an iterator to any entry, so the sequence position must go back
  // to the end.
  current = entries.end();
}

void ZC_SOUND_GROUP::fSetVolume(float percent) {
  volume = percent / 100.0f;
  for (auto& [name, entry] : entries) {
    // 50 percent gives a gain of 0.5. Sounds without a source are passed over here, because
    // fPlayEntry sets the gain again before each play.
    if (entry->sound && entry->sound->fHoldsSource()) entry->sound->fSetGain(volume);
  }
}

ZS_SOUND_ENTRY* ZC_SOUND_GROUP::fFind(const std::string& name) {
  const auto found = entries.find(name);
  return found == entries.end() ? nullptr : found->second.get();
}

int ZC_SOUND_GROUP::fPlay(const std::string& name) {
  ZS_SOUND_ENTRY* entry = fFind(name);
  return entry ? fPlayEntry(entry) : -1;
}

int ZC_SOUND_GROUP::fPlayDelayed(const std::string& name, float seconds) {
  ZS_SOUND_ENTRY* entry = fFind(name);
  return entry ? fPlayEntryDelayed(entry, seconds) : -1;
}

int ZC_SOUND_GROUP::fPlayEntry(ZS_SOUND_ENTRY* entry) {
  if (!entry || !entry->sound) return -1;
  if (volume <= 0) return 1;
  // The gain is set first so that the new play starts at it.
  entry->sound->fSetGain(volume);
  // A restart, because ZC_SOUND::fPlay does nothing while a play is under way; this way a repeated
  // call is heard from the beginning.
  entry->sound->fRestart();
  return 1;
}

int ZC_SOUND_GROUP::fPlayEntryDelayed(ZS_SOUND_ENTRY* entry, float seconds) {
  if (!entry || !entry->sound) return -1;
  if (volume <= 0) return 1;
  // Kept by the sound, so the play gets it also when its source comes later.
  entry->sound->fSetGain(volume);
  // Nothing is stopped here: if the sound is still playing when the delay runs out, that play
  // simply goes on.
  entry->sound->fPlayDelayed(seconds);
  return 1;
}

double ZC_SOUND_GROUP::fGetDuration(const std::string& name) {
  ZS_SOUND_ENTRY* entry = fFind(name);
  return entry && entry->sound ? entry->sound->fGetDuration() : 0.0;
}

int ZC_SOUND_GROUP::fStartSequence() {
  if (entries.empty()) return -1;
  current = entries.begin();
  // The result is ignored on purpose of the sequence: if this entry has no sound, fNextInSequence
  // steps past it at the next check.
  fPlayEntry(current->second.get());
  sequencing = true;
  return 1;
}

void ZC_SOUND_GROUP::fNextInSequence() {
  if (!sequencing || current == entries.end()) return;
  ZC_SOUND* sound = current->second->sound;
  // Asks for a play under way, not for what OpenAL reports: a stream that has run dry for a moment
  // still counts as playing, so it is not cut short. At volume 0 nothing starts, so the sequence
  // moves on at every check.
  if (sound && sound->fIsUnderWay()) return;
  // With entries "a" and "b" the order is a, b, a; a group of one entry repeats it.
  if (++current == entries.end()) current = entries.begin();
  fPlayEntry(current->second.get());
}

int ZC_SOUND_BANK::fReadXml(const pugi::xml_node& sound) {
  for (const pugi::xml_node& child : sound.children()) {
    if (child.type() != pugi::node_element) continue;
    auto group = std::make_unique<ZC_SOUND_GROUP>();
    group->fReadXml(child);
    groups[child.attribute("name").as_string()] = std::move(group);
  }
  return 1;
}

ZC_SOUND_GROUP* ZC_SOUND_BANK::fFindGroup(const std::string& name) {
  const auto found = groups.find(name);
  return found == groups.end() ? nullptr : found->second.get();
}

int ZC_SOUND_BANK::fLoadGroup(const std::string& group) {
  ZC_SOUND_GROUP* found = fFindGroup(group);
  if (!found) return 0;
  found->fLoadAll();
  return 1;
}

int ZC_SOUND_BANK::fUnloadGroup(const std::string& group) {
  ZC_SOUND_GROUP* found = fFindGroup(group);
  if (!found) return 0;
  found->fUnloadAll();
  return 1;
}

int ZC_SOUND_BANK::fClearGroup(const std::string& group) {
  ZC_SOUND_GROUP* found = fFindGroup(group);
  if (!found) return 0;
  found->fClear();
  return 1;
}

int ZC_SOUND_BANK::fSetGroupVolume(const std::string& group, float percent) {
  ZC_SOUND_GROUP* found = fFindGroup(group);
  if (!found) return -1;
  found->fSetVolume(percent);
  return 1;
}

ZC_SOUND_GROUP* ZC_SOUND_BANK::fFindPlayable(const std::string& group, const std::string& name) {
  ZC_SOUND_GROUP* found = fFindGroup(group);
  if (found && found->fFind(name)) return found;
  // Only an absent group or name is recorded. An entry that exists but is not loaded passes, and
  // fPlay then returns -1 for it.
  fRecordMiss(ZE_MISS::SOUND, group + " " + name);
  return nullptr;
}

int ZC_SOUND_BANK::fPlay(const std::string& group, const std::string& name) {
  ZC_SOUND_GROUP* found = fFindPlayable(group, name);
  return found ? found->fPlay(name) : -1;
}

int ZC_SOUND_BANK::fPlayDelayed(const std::string& group, const std::string& name, float seconds) {
  ZC_SOUND_GROUP* found = fFindPlayable(group, name);
  return found ? found->fPlayDelayed(name, seconds) : -1;
}

double ZC_SOUND_BANK::fGetDuration(const std::string& group, const std::string& name) {
  ZC_SOUND_GROUP* found = fFindGroup(group);
  return found ? found->fGetDuration(name) : 0.0;
}

int ZC_SOUND_BANK::fStartSequence(const std::string& group, float newInterval) {
  sequencing = true;
  // One interval and one accumulator serve all groups, so the latest call sets the pace for every
  // running sequence and starts the wait afresh.
  interval = newInterval;
  accumulator = 0;
  ZC_SOUND_GROUP* found = fFindGroup(group);
  return found ? found->fStartSequence() : -1;
}

void ZC_SOUND_BANK::fUpdate() {
  if (!sequencing) return;
  accumulator += zcFRAME_DELTA.load(std::memory_order_relaxed);
  if (accumulator < interval) return;
  // The excess is dropped: with an interval of 1.0 and frames of 0.4 the sum reaches 1.2 on the
  // third frame, and counting restarts from 0, not 0.2.
  accumulator = 0;
  for (auto& [name, group] : groups) {
    if (group->fIsSequencing()) group->fNextInSequence();
  }
}

int ZC_SOUND_BANK::fGetSoundCount() const {
  int count = 0;
  for (const auto& [name, group] : groups) count += group->fGetCount();
  return count;
}

}  // namespace ZAN
