#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ZAN::bench {

// One figure a benchmark program stands by: its time over the reference's,
// both measured side by side in the same run, against the aim.
struct ZS_RATIO {
  const char* what;
  std::string ours;  // the function's name, with "/args" when it takes any
  std::string theirs;
  double aim;
};

// Prints the runs as usual and keeps each benchmark's real and CPU time per
// iteration; with repetitions the median of them counts.
class ZC_RATIO_REPORTER : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that a log holds plain lines.
  ZC_RATIO_REPORTER();
  void ReportRuns(const std::vector<Run>& runs) override;
  // Seconds per iteration, or 0 when the benchmark did not run.
  double fSeconds(const std::string& name) const { return fMedian(seconds, name); }
  double fCpuSeconds(const std::string& name) const { return fMedian(cpuSeconds, name); }
  // "what: 8.72 ns / 1.80 ns = 4.84 (aim 4.00)"; nothing when a side is missing.
  void fPrintRatio(const ZS_RATIO& ratio) const;

 private:
  using ZT_TIMES = std::map<std::string, std::vector<double>>;
  static double fMedian(const ZT_TIMES& times, const std::string& name);

  ZT_TIMES seconds;
  ZT_TIMES cpuSeconds;
};

// Runs the program's benchmarks through the reporter, prints its ratios and
// then whatever else `more` prints from the reporter's times.
void fRunAndPrintRatios(int argc, char** argv, const std::vector<ZS_RATIO>& ratios,
                        const std::function<void(const ZC_RATIO_REPORTER&)>& more = {});

}  // namespace ZAN::bench
