/*
 * Holds a player's profile and carries it between memory and two stored forms, XML attributes and
 * a binary record. The binary record has no field names, so reader and writer must go through the
 * fields in the same order, and a change to one needs the same change in the other. Both loaders
 * put item counts into the map the accessors use without clearing it first, so entries already
 * there stay unless the input names them again.
 */
#include "game/app/player.h"

#include "engine/resources/binary_stream.h"
#include "engine/text/utf8.h"
#include "game/app/save_counts.h"

namespace ZAN {

gPlayer::gPlayer(const std::wstring& playerName) : name(playerName) {}

// While this constructor runs the object is still a plain gPlayer, so a derived override is not
// reached; a derived class has to read its own part in its own constructor.
gPlayer::gPlayer(const pugi::xml_node& element) { gPlayer::fLoadXml(element); }

std::string gPlayer::fGetNameUtf8() const { return fEncodeUtf8(name); }

int32_t gPlayer::fGetItemCount(const std::string& key) const {
  const auto found = items.find(key);
  return found == items.end() ? 0 : found->second;
}

void gPlayer::fSetItemCount(const std::string& key, int32_t count) {
  // Zero is stored as an entry and so gets saved, although fGetItemCount returns 0 for an absent
  // key as well.
  if (count >= 0) items[key] = count;
}

bool gPlayer::fLoadXml(const pugi::xml_node& element) {
  name = fDecodeUtf8(element.attribute("name").as_string());
  soundVolume = element.attribute("sound_volume").as_float();
  musicVolume = element.attribute("music_volume").as_float();
  passedTutorial = element.attribute("passed_tutorial").as_bool();
  gameCursor = element.attribute("game_cursor").as_bool();
  // From the first item on, every following element is an item.
  for (pugi::xml_node item = element.child("playeritems").child("item"); item; item = item.next_sibling()) {
    // Siblings can be text or comments, which have no item to read. When a name occurs twice, the
    // later count wins.
    if (item.type() == pugi::node_element) items[item.attribute("name").as_string()] = item.attribute("count").as_int();
  }
  return true;
}

void gPlayer::fSaveXml(pugi::xml_node element) const {
  element.append_attribute("name") = fGetNameUtf8().c_str();
  element.append_attribute("sound_volume") = soundVolume;
  element.append_attribute("music_volume") = musicVolume;
  element.append_attribute("passed_tutorial") = passedTutorial;
  element.append_attribute("game_cursor") = gameCursor;
  pugi::xml_node list = element.append_child("playeritems");
  for (const auto& [key, count] : items) {
    pugi::xml_node item = list.append_child("item");
    item.append_attribute("name") = key.c_str();
    item.append_attribute("count") = count;
  }
}

bool gPlayer::fReadBinary(ZC_BINARY_STREAM& stream) {
  std::string utf8;
  stream.fReadString(&utf8);
  name = fDecodeUtf8(utf8);
  stream.fReadFloat(&soundVolume);
  stream.fReadFloat(&musicVolume);
  stream.fReadBool(&passedTutorial);
  stream.fReadBool(&gameCursor);
  uint32_t count = 0;
  // The count is checked before the loop relies on it: at 8 bytes an item, 20 bytes left admit a
  // count of 2 (16 bytes) but not 3 (24 bytes).
  if (!fReadRecordCount(stream, count, ITEM_RECORD_MINIMUM)) return false;
  for (uint32_t i = 0; i < count && !stream.fHasFailed(); ++i) {
    std::string key;
    int32_t value = 0;
    stream.fReadString(&key);
    stream.fReadInt(&value);
    // An item cut short is dropped, so no half-read count enters the map; the items before it
    // stay.
    if (!stream.fHasFailed()) items[key] = value;
  }
  return !stream.fHasFailed();
}

void gPlayer::fWriteBinary(ZC_BINARY_STREAM& stream) const {
  const std::string utf8 = fGetNameUtf8();
  stream.fWriteString(&utf8);
  stream.fWriteFloat(&soundVolume);
  stream.fWriteFloat(&musicVolume);
  stream.fWriteBool(&passedTutorial);
  stream.fWriteBool(&gameCursor);
  const uint32_t count = static_cast<uint32_t>(items.size());
  stream.fWriteUInt(&count);
  for (const auto& [key, value] : items) {
    stream.fWriteString(&key);
    stream.fWriteInt(&value);
  }
}

}  // namespace ZAN
