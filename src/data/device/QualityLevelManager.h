#pragma once

#include "core/Singleton.h"

namespace Game {

// Chooses the graphics quality at start-up: high for a graphics processor on the published list, else low. The result
// is Device::qualityLevel.
class QualityLevelManager : public Singleton<QualityLevelManager> {
public:
    static constexpr int LowQuality = 0;
    static constexpr int HighQuality = 2;

    static Task<> Initialize();
};

} // namespace Game
