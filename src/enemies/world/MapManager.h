#pragma once

#include "core/Singleton.h"

namespace Game {

// The limits of the loaded map.
class MapManager : public Singleton<MapManager> {
public:
    Vec3 ClampCameraPosition(Vec3 position) const;
};

} // namespace Game
