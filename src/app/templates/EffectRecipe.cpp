/*
 * Turns an effect's recipe into components and child objects. BuildOn passes each part to AddPart,
 * which chooses between particles and a sprite, and the recipe's one pause setting reaches them
 * all.
 */
#include "app/templates/EffectRecipe.h"

#include "combat/effects/EffectSprite.h"
#include "combat/effects/ParticleAutoPlay.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

void AddParticles(SceneObject& object, const ParticleSettings& settings, bool playsInPause) {
    object.Add<ParticleSystem>(settings).useEngineTime = playsInPause;
    object.Add<ParticleAutoPlay>();
}

void AddSprite(SceneObject& object, const EffectPart& part, bool playsInPause) {
    auto& sprite = object.Add<EffectSprite>(Sprite(part.sprite), part.layer);
    sprite.useEngineTime = playsInPause;
    sprite.color = part.color;
    sprite.additive = part.additive;
    if (!part.clip.empty())
        sprite.Play(part.clip);
    // Each loop adds one second's turn to the last: a spin of 90 stands at 90, 180 and 270 degrees
    // after one, two and three seconds. Linear easing keeps the speed even across the loops.
    if (part.spin != 0)
        Tweens::Rotate(object, part.spin, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Incremental);
}

void AddPart(SceneObject& object, const EffectPart& part, bool playsInPause) {
    if (part.particles)
        AddParticles(object, *part.particles, playsInPause);
    else
        AddSprite(object, part, playsInPause);
}

} // namespace

void EffectRecipe::BuildOn(SceneObject& effect) const {
    // This part goes on the effect itself, so its offset, scale, copies and radius are not
    // applied.
    if (tinted)
        AddPart(effect, *tinted, playsInPause);
    for (const EffectPart& part : parts) {
        for (int i = 0; i < part.copies; ++i) {
            SceneObject& child = effect.CreateChild("Part");
            // Four copies stand at 0, 90, 180 and 270 degrees. A single copy stands at 0, so a
            // radius shifts it too. With no copies the loop body never runs, and nothing is
            // divided by zero.
            const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(part.copies);
            child.SetLocalPosition(part.offset + ToVec3(DirectionOf(angle) * part.radius));
            child.SetLocalScale(part.scale);
            AddPart(child, part, playsInPause);
        }
    }
}

} // namespace Game
