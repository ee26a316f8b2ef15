#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace ZAN {
class ZC_BINARY_STREAM;
}

namespace game {

// A player's counters: the currency balance and its highest value, hints
// used, and the current and longest runs of won levels without a hint or
// an error and of lost levels. The level screen keeps the runs.
struct GG_STATISTICS {
  int32_t health = 0;  // carried in both forms, used by nothing
  uint32_t score = 0;  // the currency balance
  uint32_t maxScore = 0;
  uint32_t hintUse = 0;
  uint32_t withoutHintMax = 0;
  uint32_t withoutHint = 0;
  uint32_t withoutErrorMax = 0;
  uint32_t withoutError = 0;
  uint32_t badLevelMax = 0;
  uint32_t badLevel = 0;
  float minLevelTime = 0.0f;

  // Adds modulo 2^32 and raises the highest balance.
  void fAddScore(uint32_t amount);
  // The balance as decimal text of at most six characters; a longer number
  // keeps its first six digits.
  std::wstring fGetScoreText() const;

  // Every attribute is read whether present or not, except that a missing
  // "max_score" takes the score.
  void fLoadXml(const pugi::xml_node& element);
  void fSaveXml(pugi::xml_node element) const;
  // The highest balance is stored from the current version on; files of the
  // first version take the score for it.
  void fReadBinary(ZAN::ZC_BINARY_STREAM& stream, uint32_t version);
  void fWriteBinary(ZAN::ZC_BINARY_STREAM& stream) const;
};

}  // namespace game
