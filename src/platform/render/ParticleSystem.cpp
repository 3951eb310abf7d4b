/*
 * Decides when and where particles are born and leaves their life to the cloud. Play or OnEnable
 * starts a cycle; each Advance moves the live particles, releases a waiting burst, emits by time
 * and distance, and ends or repeats the cycle. Local particles are born around the identity and
 * drawn through the object's transform, so Emit, EmitAlongPath and Draw must agree on
 * settings.local.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/scene/SceneObject.h"

#include <utility>

namespace Platform {

ParticleSystem::ParticleSystem(ParticleSettings startSettings)
    : Drawable(startSettings.layer), settings(std::move(startSettings)) {
    order = settings.order;
}

// A pooled effect is often activated before it is placed, so the burst of playOnEnable waits for the end of the frame.
void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    _advancedSinceEnabled = false;
    if (settings.playOnEnable) {
        _emitting = true;
        _cycleTime = 0;
        _pendingBurst = settings.burst;
    }
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop(false);
    Clear(false);
}

void ParticleSystem::ForEachChild(void (ParticleSystem::*action)(bool)) {
    for (ParticleSystem* system : Host().GetAllInChildren<ParticleSystem>())
        if (system != this)
            (system->*action)(false);
}

void ParticleSystem::Play(bool withChildren) {
    _emitting = true;
    _cycleTime = 0;
    // Play emits the burst itself, so one left waiting by OnEnable would come out twice.
    _pendingBurst = 0;
    // The position is not tracked while emission is stopped; a stale one would draw a line of
    // particles from there.
    _lastPosition = LocalToWorld().origin;
    Emit(settings.burst);
    if (withChildren)
        ForEachChild(&ParticleSystem::Play);
}

void ParticleSystem::Stop(bool withChildren) {
    _emitting = false;
    if (withChildren)
        ForEachChild(&ParticleSystem::Stop);
}

void ParticleSystem::Clear(bool withChildren) {
    _cloud.Clear();
    _pendingBurst = 0;
    if (withChildren)
        ForEachChild(&ParticleSystem::Clear);
}

void ParticleSystem::Emit(int count) {
    if (count > 0)
        _cloud.Emit(settings, count, settings.local ? Affine{} : LocalToWorld());
}

void ParticleSystem::Advance() {
    const float seconds = DeltaTime();
    _cloud.Advance(settings, seconds);
    // Comes after the cloud has advanced, so that newborn particles are first drawn at age 0.
    Emit(std::exchange(_pendingBurst, 0));
    if (!_emitting)
        return;

    EmitAlongPath(seconds);
    _cycleTime += seconds;
    // Without the test for 0 seconds, a looping cycle of no duration would burst on frames in
    // which no time passes.
    if (_cycleTime < settings.duration || seconds == 0)
        return;
    _cycleTime = 0;
    _emitting = settings.loop;
    if (settings.loop)
        Emit(settings.burst);
}

// Spread over the way that the object came in this frame, so that a fast one leaves a line and no clumps.
void ParticleSystem::EmitAlongPath(float seconds) {
    Affine origin = LocalToWorld();
    const Vec2 to = origin.origin;
    const Vec2 from = std::exchange(_advancedSinceEnabled, true) ? _lastPosition : to;
    _lastPosition = to;
    _owed += settings.rate * seconds + settings.rateOverDistance * Distance(from, to);
    const int count = std::min(ToInt(_owed), settings.maxParticles);
    // Only the fraction is carried over. What exceeds the maximum is dropped: 300.5 owed with a
    // maximum of 256 emits 256 and leaves 0.5.
    _owed -= std::floor(_owed);
    for (int i = 1; i <= count; ++i) {
        // Four particles stand at 1/4, 2/4, 3/4 and the end of the way. The start is left out,
        // since the previous frame's way ended there.
        origin.origin = Lerp(from, to, static_cast<float>(i) / static_cast<float>(count));
        _cloud.Emit(settings, 1, settings.local ? Affine{} : origin);
    }
}

void ParticleSystem::Draw(const DrawContext& context) {
    _cloud.Draw(context.list, settings, settings.local ? context.LocalToScreen() : context.worldToScreen,
                context.light);
}

} // namespace Platform
