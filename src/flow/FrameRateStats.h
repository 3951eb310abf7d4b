#pragma once

#include <deque>

namespace Game {

// The frame rate now, and over the last half minute from one sample a second.
class FrameRateStats {
public:
    void AddFrame(float seconds);

    float Current() const { return _current; }
    // Both 0 before the first sample.
    float Average() const { return _average; }
    float Lowest() const { return _lowest; }

private:
    static constexpr size_t MaxSamples = 30;

    std::deque<float> _samples;
    float _sinceSample = 0;
    float _current = 0, _average = 0, _lowest = 0;
};

} // namespace Game
