#pragma once

#include <cstdio>
#include <set>
#include <string>

namespace tools {

// The checker's findings: faults, one line each as
// "<resource>: <fault> (<named by>)", and warnings, which fail nothing.
class Report {
 public:
  void fault(const std::string& resource, const std::string& fault, const std::string& namedBy);
  void warning(const std::string& resource, const std::string& text);

  std::size_t faultCount() const { return faults_.size(); }

  // Sorted, each line once; the secret never appears (a data file that
  // names it is shown with it blanked out).
  void print(std::FILE* out, const std::string& secret) const;

 private:
  std::set<std::string> faults_;
  std::set<std::string> warnings_;
};

}  // namespace tools
