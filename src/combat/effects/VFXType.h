#pragma once

#include "platform/base/Enum.h"

namespace Game {

// The kinds of effect. A member's name is the name of its pool.
NAMED_ENUM(VFXType, ExplosionSparkle, ExplosionBig, Fireworks, TeleportPlayerBase, TeleportPlayerTarget,
           PeaceMakersBullet, TetheredTomahawkRope, GatlingGunBullet, BossSpawn, RingOfFire, FlameTorchBullet,
           KnockbackFX, Hit, CriticalHit, BoomstickFlame, BoomstickExplosion, CharacterHeal, DivinesWrathBullet,
           HellfireRingFlame);

} // namespace Game
