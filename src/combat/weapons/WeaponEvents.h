#pragma once

#include "core/Prelude.h"

namespace Game {

struct WeaponEvents {
    // The run's weapon data can be read. WeaponManager::IsWeaponManagerReady is still false while this is raised.
    static inline Event<> OnWeaponManagerReady;
};

} // namespace Game
