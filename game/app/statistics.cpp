/*
 * Keeps the score and its maximum in step and carries the counters to and from two save forms, XML
 * and binary. The XML form finds values by name, while the binary one has no names, so fReadBinary
 * and fWriteBinary must go through the fields in the same order.
 */
#include "game/app/statistics.h"

#include "engine/resources/binary_stream.h"
#include "engine/text/wide_format.h"
#include "game/app/save_version.h"

namespace game {

void GG_STATISTICS::fAddScore(uint32_t amount) {
  // If the sum wraps, the maximum stays: 4294967290 + 10 leaves a score of 4 and maxScore as it
  // was.
  score += amount;
  if (score > maxScore) maxScore = score;
}

std::wstring GG_STATISTICS::fGetScoreText() const {
  // Room for six digits and the terminating null.
  wchar_t text[7];
  ZAN::fFormatWide(text, 7, L"%i", score);
  return text;
}

void GG_STATISTICS::fLoadXml(const pugi::xml_node& element) {
  health = element.attribute("health").as_int();
  score = element.attribute("score").as_uint();
  const pugi::xml_attribute highest = element.attribute("max_score");
  // A max_score that is present is taken as it stands, even when it is below the score; the other
  // missing attributes read as 0.
  maxScore = highest ? highest.as_uint() : score;
  hintUse = element.attribute("hint_use").as_uint();
  withoutHintMax = element.attribute("without_hint_max").as_uint();
  withoutHint = element.attribute("without_hint").as_uint();
  withoutErrorMax = element.attribute("without_error_max").as_uint();
  withoutError = element.attribute("without_error").as_uint();
  badLevelMax = element.attribute("bad_level_max").as_uint();
  badLevel = element.attribute("bad_level").as_uint();
  minLevelTime = element.attribute("min_level_time").as_float();
}

void GG_STATISTICS::fSaveXml(pugi::xml_node element) const {
  // append_attribute does not look for an attribute of the same name, so the element must be a
  // fresh one; saving twice into it would double them all.
  element.append_attribute("health") = health;
  element.append_attribute("score") = score;
  element.append_attribute("max_score") = maxScore;
  element.append_attribute("hint_use") = hintUse;
  element.append_attribute("without_hint_max") = withoutHintMax;
  element.append_attribute("without_hint") = withoutHint;
  element.append_attribute("without_error_max") = withoutErrorMax;
  element.append_attribute("without_error") = withoutError;
  element.append_attribute("bad_level_max") = badLevelMax;
  element.append_attribute("bad_level") = badLevel;
  element.append_attribute("min_level_time") = minLevelTime;
}

void GG_STATISTICS::fReadBinary(ZAN::ZC_BINARY_STREAM& stream, uint32_t version) {
  stream.fReadInt(&health);
  // The order of this list is the order of the values in the stream; a change here needs the same
  // change in fWriteBinary.
  for (uint32_t* counter : {&score, &hintUse, &withoutHintMax, &withoutHint, &withoutErrorMax, &withoutError,
                            &badLevelMax, &badLevel})
    stream.fReadUInt(counter);
  stream.fReadFloat(&minLevelTime);
  // Data of the first version ends with minLevelTime, so reading on would take bytes that are not
  // part of these statistics.
  if (version == SAVE_VERSION_FIRST)
    maxScore = score;
  else
    stream.fReadUInt(&maxScore);
}

void GG_STATISTICS::fWriteBinary(ZAN::ZC_BINARY_STREAM& stream) const {
  stream.fWriteInt(&health);
  for (const uint32_t* counter : {&score, &hintUse, &withoutHintMax, &withoutHint, &withoutErrorMax, &withoutError,
                                  &badLevelMax, &badLevel})
    stream.fWriteUInt(counter);
  stream.fWriteFloat(&minLevelTime);
  // Written without a condition, so the data must be read back with a version other than
  // SAVE_VERSION_FIRST.
  stream.fWriteUInt(&maxScore);
}

}  // namespace game
