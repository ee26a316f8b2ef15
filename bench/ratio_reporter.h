#pragma once
// A console reporter that also keeps each benchmark's real and CPU time per
// iteration, in seconds, so that a benchmark program can print the ratio of
// two of them after the run.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace ZAN::bench {

class ZC_RATIO_REPORTER : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations <= 0) continue;
      const std::string name = run.run_name.function_name + "/" + run.run_name.args;
      const double iterations = static_cast<double>(run.iterations);
      times[name] = run.real_accumulated_time / iterations;
      cpuTimes[name] = run.cpu_accumulated_time / iterations;
    }
  }

  std::map<std::string, double> times;     // real time, by "function/args"
  std::map<std::string, double> cpuTimes;  // CPU time, by "function/args"
};

}  // namespace ZAN::bench
