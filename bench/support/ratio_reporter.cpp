/*
 * Gathers time samples from finished benchmark runs and turns them into printed ratios. ReportRuns
 * files each accepted run under its benchmark's name, fMedian reduces a name's samples when they
 * are asked for, and fPrintRatio divides two such medians. fRunAndPrintRatios keeps the order this
 * needs: the sample maps are empty until the benchmarks have run.
 */
#include "bench/support/ratio_reporter.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace ZAN::bench {

namespace {

// The time in the unit that reads best beside its neighbour.
std::string fReadable(double seconds) {
  char text[32];
  if (seconds >= 0.1) {
    std::snprintf(text, sizeof text, "%.0f ms", seconds * 1e3);
  } else if (seconds >= 1e-4) {
    // For example, 0.00005 s falls below this branch's 1e-4 bound and prints as "50.00 us".
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
  } else if (seconds >= 1e-6) {
    std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
  } else {
    std::snprintf(text, sizeof text, "%.2f ns", seconds * 1e9);
  }
  return text;
}

}  // namespace

ZC_RATIO_REPORTER::ZC_RATIO_REPORTER() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void ZC_RATIO_REPORTER::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Aggregate rows, such as the mean that repetitions add, must not count as samples; the
    // iteration check keeps the divisions below off zero.
    if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations <= 0) continue;
    const std::string& args = run.run_name.args;
    // Suffixes the library prints, such as "/manual_time", stay out of the key, so a ratio can
    // name plain "BM_TitleFrame".
    const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args);
    const double iterations = static_cast<double>(run.iterations);
    seconds[name].push_back(run.real_accumulated_time / iterations);
    cpuSeconds[name].push_back(run.cpu_accumulated_time / iterations);
  }
}

double ZC_RATIO_REPORTER::fMedian(const ZT_TIMES& times, const std::string& name) {
  const auto found = times.find(name);
  if (found == times.end() || found->second.empty()) return 0;
  std::vector<double> sorted = found->second;
  std::sort(sorted.begin(), sorted.end());
  const size_t middle = sorted.size() / 2;
  // With samples 1, 2, 4 and 10, middle is 2 and the result is (2 + 4) / 2 = 3.
  return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

void ZC_RATIO_REPORTER::fPrintRatio(const ZS_RATIO& ratio) const {
  const double ours = fSeconds(ratio.ours);
  const double theirs = fSeconds(ratio.theirs);
  if (ours <= 0 || theirs <= 0) return;
  std::printf("%s: %s / %s = %.2f (aim %.2f)\n", ratio.what, fReadable(ours).c_str(), fReadable(theirs).c_str(),
              ours / theirs, ratio.aim);
}

void fRunAndPrintRatios(int argc, char** argv, const std::vector<ZS_RATIO>& ratios,
                        const std::function<void(const ZC_RATIO_REPORTER&)>& more) {
  benchmark::Initialize(&argc, argv);
  ZC_RATIO_REPORTER reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::fflush(stdout);
  for (const ZS_RATIO& ratio : ratios) reporter.fPrintRatio(ratio);
  if (more) more(reporter);
  benchmark::Shutdown();
}

}  // namespace ZAN::bench
