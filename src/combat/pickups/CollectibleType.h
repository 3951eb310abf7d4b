#pragma once

#include "platform/base/Enum.h"

namespace Game {

// What can lie on the ground. The names are the keys of their pools.
NAMED_ENUM(CollectibleType, Health, GreenGem, BlueGem, TEMPTYPE, Coin, PowerUp, Chest, RedGem, None, Crate);

NAMED_ENUM(PowerUpType, KillAll, Magnet);

NAMED_ENUM(ChestType, Bronze, Silver, Gold);

// Which weight column of the gem rates an enemy's drop is drawn from.
NAMED_ENUM(GemDropRateType, Value, Mode1, Mode2, Mode3);

} // namespace Game
