/*
 * Turns frame times into a current rate and, once a second, into a sample for a rolling average
 * and minimum.
 */
#include "flow/FrameRateStats.h"

#include <algorithm>
#include <numeric>

namespace Game {

void FrameRateStats::AddFrame(float seconds) {
    // A zero time would divide by zero.
    if (seconds <= 0)
        return;
    _current = 1 / seconds;
    _sinceSample += seconds;
    if (_sinceSample < 1)
        return;

    _sinceSample = 0;
    _samples.push_back(_current);
    if (_samples.size() > MaxSamples)
        _samples.pop_front();
    _average = std::accumulate(_samples.begin(), _samples.end(), 0.0f) / static_cast<float>(_samples.size());
    _lowest = std::ranges::min(_samples);
}

} // namespace Game
