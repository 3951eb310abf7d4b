/*
 * Prepares a reused group of fires and lights it. Reset undoes what the last user did to the
 * places and sizes of the fires, and Light sets their burning time before playing them.
 */
#include "combat/weapons/objects/FlameEffect.h"

#include "platform/render/ParticleSystem.h"

namespace Game {

void FlameEffect::Reset(Vec2 position) {
    Host().SetPosition(ToVec3(position));
    for (size_t i = 0; i < fires.size(); ++i) {
        fires[i]->Host().SetLocalPosition(ToVec3(OriginalParticlePositions[i]));
        fires[i]->Host().SetLocalScale(1);
        // Stopping alone would leave old particles fading at the new place.
        fires[i]->Clear(/*withChildren=*/false);
    }
    Stop();
}

void FlameEffect::Light(float duration) {
    Host().SetActive(true);
    for (ParticleSystem* fire : fires) {
        fire->settings.duration = duration;
        fire->Play(/*withChildren=*/false);
    }
}

void FlameEffect::Stop() {
    for (ParticleSystem* fire : fires)
        fire->Stop(/*withChildren=*/false);
}

} // namespace Game
