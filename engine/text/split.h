#pragma once

#include <string>
#include <vector>

namespace ZAN {

// The number of blanks (' ') in the text.
int fCountSpaces(const std::string& text);

// Replaces every occurrence of find by replacement, searching again from the
// start after each one. When the replacement itself contains find, the search
// goes on after the inserted text instead, so the loop always ends. An empty
// find changes nothing.
void fReplaceAll(std::string& text, const char* find, const char* replacement);

// Every '\' becomes '/'.
void fBackslashesToSlashes(std::string& text);

// Appends the pieces of text between delimiters to out; a piece keeps its
// delimiter unless dropDelimiter is set. Consecutive delimiters give empty
// pieces, a trailing delimiter adds no empty last piece, an empty text gives
// none. The text is used up as the working copy.
void fSplitInPlace(std::string& text, char delimiter, std::vector<std::string>* out, bool dropDelimiter);

// The same pieces, leaving the caller's text as it is.
std::vector<std::string> fSplit(std::string text, char delimiter, bool dropDelimiter);

}  // namespace ZAN
