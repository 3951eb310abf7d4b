/*
 * Reads the thread's CPU clock, the wall clock and peak memory from the system, and condenses
 * samples into single figures.
 */
#include "bench/Meters.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

#include <sys/resource.h>

#include "platform/base/Text.h"

namespace Bench {
namespace {

double MillisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

double CpuMilliseconds() {
    return MillisecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double WallMilliseconds() {
    return MillisecondsOn(CLOCK_MONOTONIC);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Treats ru_maxrss as units of 1024 bytes, as Linux reports it, and gives megabytes of a
    // million bytes.
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

double Mean(std::span<const double> samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

// Ranks count from 1: of 20 samples, a share of 0.5 takes the 10th smallest and 0.99 takes
// ceil(19.8), the largest. Share 0 is raised to rank 1; without samples, at() throws.
double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples.at(std::max<size_t>(rank, 1) - 1);
}

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? Platform::ParseInt(text).value_or(fallback) : fallback;
}

} // namespace Bench
