#pragma once

#include <string>

#include "core/Prelude.h"
#include "platform/storage/JsonFields.h"

namespace Game {

// How one kind of enemy looks. Sheets are given by their sprite names.
struct EnemyVisualData {
    // The size adjustment that shows a sheet as large as it was drawn.
    static constexpr float DrawnSize = 0.57f;

    std::string asset{}; // the sheet with named clips, which a boss plays
    std::string secondaryAsset{};
    float scale = 1;          // relative to other kinds, for when a stage lets one stand in for another
    float animationSpeed = 1; // 1 is eight frames a second
    int numTilesX = 6;        // the walk runs through the first numTilesX * numTilesY frames
    int numTilesY = 1;
    std::string texture{}; // the sheet that a pooled enemy walks through
    Vec2 spriteSizeAdjustment{DrawnSize, DrawnSize};

    JSON_FIELDS(asset, secondaryAsset, scale, animationSpeed, numTilesX, numTilesY, texture, spriteSizeAdjustment)
};

} // namespace Game
