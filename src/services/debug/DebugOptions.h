#pragma once

#include <string>

#include "core/Prelude.h"

namespace Game {

// What testers can read and tune in the options panel. Every change is logged.
class DebugOptions : public Service {
public:
    Observable<bool> ShowDebugButton;
    Observable<std::string> GameDBName, DeviceID, DeviceMode, GameEnvMode, RemoteConfig, QualityLevel;
    Observable<int> EnemyMovementInterval{4}, VFXLevel{4};
};

} // namespace Game
