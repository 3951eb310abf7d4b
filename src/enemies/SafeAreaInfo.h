#pragma once

#include <algorithm>

namespace Game {

// How crowded one sector of a circle is.
struct SafeAreaInfo {
    int enemyAmount = 0;
    float closestDistance = 0;
    float radius = 0;

    // 100 for an empty sector, falling to 0 as enemies come nearer and grow in number.
    float CalculateSafeValue() const {
        return radius > 0 ? std::max(0.0f, (closestDistance - static_cast<float>(enemyAmount)) / radius * 100) : 0;
    }
};

} // namespace Game
