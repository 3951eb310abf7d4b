#pragma once

#include "core/Prelude.h"

namespace Game {

// The modifiers that passive items put on one character and that its weapons and legs follow. They last for the run.
struct CharacterStats {
    Observable<float> CooldownReduction{0};
    Observable<float> DurationIncrease{0};
    Observable<float> HealthRegen{0};
    Observable<float> ExtraDamage{0};
    Observable<float> DamageScale{1};
    Observable<float> ExtraAttackSpeed{0};
    Observable<float> ExtraMoveSpeed{0};
    Observable<float> MaxHealthMultiplier{1};

    // With the new maximum, each time that it has been worked out again.
    Event<float> MaxHealthChanged;
};

} // namespace Game
