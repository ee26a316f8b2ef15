#pragma once

namespace ZAN::bench {

// User and system CPU seconds of the whole process so far, every thread
// counted (a software rasteriser's own threads too).
double fProcessCpuSeconds();

}  // namespace ZAN::bench
