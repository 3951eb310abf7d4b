#pragma once

#include "core/Prelude.h"
#include "core/pools/CachedPool.h"
#include "platform/tween/Gradient.h"

namespace Game {

class EnemyBase;

// How an amount becomes a look: amounts from rangeMin to rangeMax run through the gradient, the sizes and the drifts.
// A heal takes the size of its amount too, in its own colour. How many numbers stand at once is the pool's size.
struct DamageDisplayStyle {
    Gradient gradient;
    Color healingColor;
    float rangeMin = 0, rangeMax = 0;
    float scaleMin = 1, scaleMax = 1;
    float momentumMin = 0, momentumMax = 0; // world units along the hit
    float randomOffset = 0;                 // radius in world units

    JSON_FIELDS(gradient, healingColor, rangeMin, rangeMax, scaleMin, scaleMax, momentumMin, momentumMax, randomOffset)
};

// Shows a floating number for every hit on an enemy, and for every heal that asks for one, while the pool has one to
// give.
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
    void Display(Vec3 position, int amount, Color color, float size, Vec3 movement);

    CachedPool _pool{"DamageText"};
};

} // namespace Game
