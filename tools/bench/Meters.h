#pragma once

#include <span>
#include <vector>

// What the benchmarks measure with.
namespace Bench {

// Of the calling thread, which runs every frame. Other programs on the machine disturb it less than the wall clock.
double CpuMilliseconds();
double WallMilliseconds();

// The most that the process has held in memory at once.
double PeakMegabytes();

template <class Work>
double CpuMillisecondsOf(Work&& work) {
    const double start = CpuMilliseconds();
    work();
    return CpuMilliseconds() - start;
}

double Mean(std::span<const double> samples);
// The sample that this share of them, from 0 to 1, does not exceed.
double Percentile(std::vector<double> samples, double share);

// A number that scripts/bench passes in the environment.
int Setting(const char* name, int fallback);

} // namespace Bench
