/*
 * Keeps findings as finished lines in sorted sets, so the same finding made twice counts once, and
 * blanks the secret only when the lines are printed.
 */
#include "tools/content_check/report.h"

namespace tools {

namespace {

std::string blanked(std::string line, const std::string& secret) {
  // An empty secret would match at every position and the loop below would not end.
  if (secret.empty()) return line;
  for (std::size_t at = line.find(secret); at != std::string::npos; at = line.find(secret, at))
    line.replace(at, secret.size(), "***");
  return line;
}

}  // namespace

void Report::fault(const std::string& resource, const std::string& fault, const std::string& namedBy) {
  faults_.insert(resource + ": " + fault + " (" + (namedBy.empty() ? "the game" : namedBy) + ")");
}

void Report::warning(const std::string& resource, const std::string& text) {
  warnings_.insert(resource + ": " + text);
}

void Report::print(std::FILE* out, const std::string& secret) const {
  // The stored lines still hold the secret, so both loops have to go through blanked().
  for (const std::string& line : warnings_) std::fprintf(out, "warning: %s\n", blanked(line, secret).c_str());
  for (const std::string& line : faults_) std::fprintf(out, "%s\n", blanked(line, secret).c_str());
}

}  // namespace tools
