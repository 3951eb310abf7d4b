#pragma once

#include "core/Singleton.h"

namespace Game {

// Drops and places the run's pick-ups.
class CollectibleManager : public Singleton<CollectibleManager> {
public:
    void InitializeCollectibleManager();
    // Past the end of the table, its last entry serves.
    int GetMaxXpForLevel(int level) const;
    void GenerateGemsAroundPlayer();
    void TrackGameEvents();
    void ResetTrackGameEvents();
};

} // namespace Game
