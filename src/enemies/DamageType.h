#pragma once

#include "platform/base/Enum.h"

namespace Game {

// Who dealt a hit, and how. AICO is the companion.
NAMED_ENUM(DamageType, WeaponPlayer, MagicPowerupPlayer, CollisionPlayer, WeaponAICO, MagicPowerupAICO, CollisionAICO,
           WeaponEnemy, MagicPowerupEnemy, CollisionEnemy, NaturalDeath);

} // namespace Game
