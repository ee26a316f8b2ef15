#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ZAN::bench {

// Where the benchmarks keep the files they measure on. They are made once and
// found again by later runs, so that repeated runs (and a profiler) see only
// the work being measured.
std::filesystem::path fFixtureFolder();

// Runs a program with its arguments, without a shell, its output thrown
// away; true when it exits 0.
bool fRunProgram(const std::vector<std::string>& arguments);

}  // namespace ZAN::bench
