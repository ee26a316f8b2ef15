/*
 * Turns getrusage's counters into one running total, meant for subtracting two readings.
 */
#include "bench/support/process_cpu.h"

#include <sys/resource.h>

namespace ZAN::bench {

double fProcessCpuSeconds() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  // 2 s and 500000 µs give 2.5.
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace ZAN::bench
