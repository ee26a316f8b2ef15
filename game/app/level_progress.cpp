/*
 * Stores one level's progress as XML attributes or as a binary record. Results only improve
 * through fRaiseStars and fUpdateBestTime, which the XML reader also uses; the binary reader
 * overwrites the fields directly.
 */
#include "game/app/level_progress.h"

#include "engine/resources/binary_stream.h"

namespace game {

bool GG_LEVEL_PROGRESS::fLoadXml(const pugi::xml_node& element) {
  const pugi::xml_attribute idAttribute = element.attribute("id");
  if (element.empty() || !idAttribute) return false;
  id = idAttribute.as_int();
  // An absent attribute leaves the field as it was, so a new record keeps its defaults: locked, no
  // stars.
  if (const pugi::xml_attribute a = element.attribute("stars")) fRaiseStars(a.as_int());
  if (const pugi::xml_attribute a = element.attribute("lock")) lock = a.as_bool();
  if (const pugi::xml_attribute a = element.attribute("best_time")) fUpdateBestTime(a.as_float());
  if (const pugi::xml_attribute a = element.attribute("file")) file = a.as_string();
  return true;
}

void GG_LEVEL_PROGRESS::fSaveXml(pugi::xml_node element) const {
  element.append_attribute("id") = id;
  element.append_attribute("stars") = stars;
  element.append_attribute("lock") = lock;
  element.append_attribute("best_time") = bestTime;
  element.append_attribute("file") = file.c_str();
}

bool GG_LEVEL_PROGRESS::fReadBinary(ZAN::ZC_BINARY_STREAM& stream) {
  // The fields carry no names in the stream, so this order and these types must match fWriteBinary
  // exactly.
  stream.fReadInt(&index);
  stream.fReadBool(&lock);
  stream.fReadInt(&id);
  stream.fReadInt(&stars);
  stream.fReadFloat(&bestTime);
  stream.fReadString(&file);
  return !stream.fHasFailed();
}

void GG_LEVEL_PROGRESS::fWriteBinary(ZAN::ZC_BINARY_STREAM& stream) const {
  stream.fWriteInt(&index);
  stream.fWriteBool(&lock);
  stream.fWriteInt(&id);
  stream.fWriteInt(&stars);
  stream.fWriteFloat(&bestTime);
  stream.fWriteString(&file);
}

void GG_LEVEL_PROGRESS::fRaiseStars(int32_t value) {
  if (value > stars) stars = value;
}

void GG_LEVEL_PROGRESS::fUpdateBestTime(float seconds) {
  // From 0, a time of 42.5 is taken; 50 then changes nothing and 40 replaces it.
  if (bestTime == 0.0f || seconds <= bestTime) bestTime = seconds;
}

}  // namespace game
