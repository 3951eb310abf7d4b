#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/storage/JsonFields.h"

namespace Game {

// How one tracked series is drawn.
struct GraphDataSettings {
    std::string name;  // of the series
    float scaleX = 10; // pixels for a second
    float scaleY = 4;  // pixels for a unit of its value
    int maxPoints = 100;
    float scrollThresholdFactor = 0; // of the picture's width
    Color lineColor;

    JSON_FIELDS(name, scaleX, scaleY, maxPoints, scrollThresholdFactor, lineColor)
};

// The debug graph's picture, and the series that it shows.
struct GraphSettings {
    int textureWidth = 0, textureHeight = 0;
    Color backgroundColor;
    std::vector<GraphDataSettings> graphSettingsArray;

    JSON_FIELDS(textureWidth, textureHeight, backgroundColor, graphSettingsArray)
};

} // namespace Game
