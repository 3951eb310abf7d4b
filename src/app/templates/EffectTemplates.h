#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/storage/JsonFields.h"

namespace Game {

struct PoolData;
struct ScriptableVFXConfig;

// How a sprite washes over with colour when it is hit.
struct FlashRecipe {
    Color color;
    float time = 0; // seconds of game time

    JSON_FIELDS(color, time)
};
// That of the hero and his companion when they are hurt.
const FlashRecipe& HurtFlash();
// That of every enemy drawn on the pooled template, the elites among them, when it is hit.
const FlashRecipe& EnemyHitFlash();
// That of a stage boss's figure when it is hit.
const FlashRecipe& BossHitFlash();

// The effect of that name in content/config/effects.json, as a new child. Throws for an unknown name.
SceneObject& AddEffect(SceneObject& parent, const std::string& name);
// Gives the configuration the template of every VFXType that has a recipe.
void AddEffectTemplates(ScriptableVFXConfig& config);
// The pools of the effects that are not a weapon's own, and that of the floating numbers.
std::vector<PoolData> EffectPools();
// The effect manager with its blood and decoration, and the floating numbers. The camera carries the drifting dust.
void AddCombatEffects(SceneObject& root, SceneObject& camera);

} // namespace Game
