#pragma once

#include <limits>

#include "core/Prelude.h"
#include "core/pools/CachedPool.h"
#include "platform/tween/Gradient.h"

namespace Game {

class EnemyBase;

// How an amount becomes a look: amounts from rangeMin to rangeMax run through the gradient, the sizes, the drifts and
// the lives. In a thick fight the ordinary hits give way: one below ordinaryBelow (on that scale of 0 to 1) shows only
// while fewer than crowdLimit numbers stand, so the big hits, the critical ones and the heals keep the rest of the
// pool. No damage shows while damageLimit numbers stand, which keeps the last places of the pool for heals.
struct DamageDisplayStyle {
    Gradient gradient;
    Color healingColor;
    float rangeMin = 0, rangeMax = 0;
    float scaleMin = 1, scaleMax = 1;
    float momentumMin = 0, momentumMax = 0; // world units along the hit
    float lifeMin = 1, lifeMax = 1;         // factors of the number's float time
    float randomOffset = 0;                 // radius in world units
    float healingScale = 1;
    float ordinaryBelow = 0;
    int crowdLimit = std::numeric_limits<int>::max();
    int damageLimit = std::numeric_limits<int>::max();

    JSON_FIELDS(gradient, healingColor, rangeMin, rangeMax, scaleMin, scaleMax, momentumMin, momentumMax, lifeMin,
                lifeMax, randomOffset, healingScale, ordinaryBelow, crowdLimit, damageLimit)
};

// Shows a floating number for every hit on an enemy, and for every heal that asks for one.
class DamageDisplayManager : public Component {
public:
    DamageDisplayStyle style; // set by the builder

    void DisplayDamage(Vec3 worldPosition, int amount, Vec3 direction);
    void DisplayHealing(Vec3 worldPosition, int amount);
    // A shower of numbers around the player, for tuning the style.
    void DebugDisplayDamages();

    void Start() override;
    void OnDestroy() override;

private:
    void EnemyTakeDamage(EnemyBase& enemy, int amount, Vec3 direction);
    void CharacterGainsHealth(SceneObject& character, int amount, bool showNumber);
    float Strength(int amount) const;
    void Display(Vec3 position, int amount, Color color, float size, float life, Vec3 movement);

    CachedPool _pool{"DamageText"};
    int _standing = 0; // numbers shown and not yet faded
};

} // namespace Game
