#pragma once

#include <deque>

#include "companion/graph/GraphSettings.h"

namespace Game {

// One line of the debug graph: the latest samples of a series, in pixels. A value of 0 lies on the middle line.
class GraphData {
public:
    GraphData(int textureWidth, int textureHeight, GraphDataSettings settings);

    void AddDataPoint(float vx, float vy);
    void ClearQueue() { _dataPoints.clear(); }
    // Moves the view on when the oldest point lies beyond the scroll threshold.
    void Scroll();

    const std::deque<Vec2>& DataPoints() const { return _dataPoints; }
    // The x that is drawn at the picture's left edge.
    float OldestTime() const { return _oldestTime; }
    Color LineColor() const { return _settings.lineColor; }
    const std::string& GraphDataID() const { return _settings.name; }
    float LastRawValue() const { return _lastRawValue; }

private:
    GraphDataSettings _settings;
    float _verticalOffset, _scrollThreshold;
    std::deque<Vec2> _dataPoints;
    float _oldestTime = 0;
    float _lastRawValue = 0;
};

} // namespace Game
