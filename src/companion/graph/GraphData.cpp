/*
 * Scales samples to pixels as they arrive and keeps the latest maxPoints of them.
 */
#include "companion/graph/GraphData.h"

namespace Game {

// The threshold reads _settings, not the parameter, which has been moved from by then. _settings
// must therefore stay declared first.
GraphData::GraphData(int textureWidth, int textureHeight, GraphDataSettings settings)
    : _settings(std::move(settings)), _verticalOffset(static_cast<float>(textureHeight / 2)),
      _scrollThreshold(static_cast<float>(textureWidth) * _settings.scrollThresholdFactor) {}

void GraphData::AddDataPoint(float vx, float vy) {
    // With the default scales and a height of 200, the sample (3, 5) becomes (30, 120).
    _dataPoints.emplace_back(_settings.scaleX * vx, _settings.scaleY * vy + _verticalOffset);
    _lastRawValue = vy;
    if (std::ssize(_dataPoints) <= _settings.maxPoints)
        return;
    _dataPoints.pop_front();
    // The view follows the oldest point left. A maxPoints of 0 leaves none.
    if (!_dataPoints.empty())
        _oldestTime = _dataPoints.front().x;
}

void GraphData::Scroll() {
    const float excess = _dataPoints.empty() ? 0 : _dataPoints.front().x - _oldestTime - _scrollThreshold;
    if (excess > 0)
        _oldestTime += std::ceil(excess / _settings.scaleX);
}

} // namespace Game
