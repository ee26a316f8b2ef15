/*
 * Edits and cuts byte strings in place; fSplit wraps fSplitInPlace around its own copy of the
 * text.
 */
#include "engine/text/split.h"

#include <algorithm>
#include <cstring>

namespace ZAN {

int fCountSpaces(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), ' ')); }

void fReplaceAll(std::string& text, const char* find, const char* replacement) {
  const size_t findLength = std::strlen(find);
  if (findLength == 0) return;
  const size_t replacementLength = std::strlen(replacement);
  const bool selfContaining = std::strstr(replacement, find) != nullptr;
  size_t from = 0;
  for (size_t at = text.find(find, from); at != std::string::npos; at = text.find(find, from)) {
    text.replace(at, findLength, replacement);
    // Starting over lets matches formed by a replacement be found: replacing "//" by "/" takes
    // "a////b" through "a///b" and "a//b" to "a/b". Replacing "a" by "aa" has to skip the inserted
    // text, or it would match forever.
    from = selfContaining ? at + replacementLength : 0;
  }
}

void fBackslashesToSlashes(std::string& text) { fReplaceAll(text, "\\", "/"); }

void fSplitInPlace(std::string& text, char delimiter, std::vector<std::string>* out, bool dropDelimiter) {
  while (!text.empty()) {
    const size_t at = text.find(delimiter);
    if (at == std::string::npos) {
      out->push_back(text);
      text.clear();
      return;
    }
    // Splitting "a,b," at ',' gives "a" and "b" when delimiters are dropped, else "a," and "b,".
    out->push_back(text.substr(0, dropDelimiter ? at : at + 1));
    text.erase(0, at + 1);
  }
}

std::vector<std::string> fSplit(std::string text, char delimiter, bool dropDelimiter) {
  std::vector<std::string> pieces;
  fSplitInPlace(text, delimiter, &pieces, dropDelimiter);
  return pieces;
}

}  // namespace ZAN
