/*
 * Grows a ring around its weapon's position while fading it, and ends it at full size or when the
 * weapon is gone.
 */
#include "combat/weapons/objects/KnockbackBulletInstance.h"

#include "combat/weapons/Weapon.h"
#include "core/helpers/Easings.h"
#include "core/time/TimeService.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {

Routine KnockbackBulletInstance::ScaleBullet(float maxValue, float duration) {
    const TimeService& time = Services::Get<TimeService>();
    const float start = time.Time();
    for (float progress = 0; progress < 1 && Weapon;) {
        // A duration of 0 would divide by zero, so it goes straight to full size.
        progress = duration > 0 ? Clamp01((time.Time() - start) / duration) : 1;
        Host().SetLocalScale(maxValue * progress);
        Host().SetPosition(Weapon->Host().Position());
        // Fades late: halfway through, alpha is still 1 - 0.125 * 0.5 = 0.9375.
        picture->color.a = 1 - Easings::InCubic(progress) * progress;
        co_await NextFrame();
    }
    DestroyBulletInstance();
}

} // namespace Game
