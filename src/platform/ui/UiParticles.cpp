/*
 * Runs a particle cloud from a countdown: playing sets it and emits a burst, updates emit at the
 * settings' rate while time is left, and a looping effect plays again when it runs out.
 */
#include "platform/ui/UiParticles.h"

#include "platform/scene/Clock.h"

namespace Platform {

void UiParticles::Play() {
    _secondsLeft = settings.duration;
    _cloud.Emit(settings, settings.burst, {});
}

void UiParticles::OnEnable() {
    if (settings.playOnEnable)
        Play();
}

void UiParticles::OnDisable() {
    Stop();
    _cloud.Clear();
}

void UiParticles::Update() {
    // Comes before the early return, so that particles already out keep moving after emission has
    // ended.
    _cloud.Advance(settings, Clock::DeltaTime());
    if (_secondsLeft <= 0)
        return;
    // What ToInt leaves over is carried to the next frame; otherwise a low rate would lose its
    // fractions.
    _owed += settings.rate * Clock::DeltaTime();
    const int due = ToInt(_owed);
    _owed -= static_cast<float>(due);
    _cloud.Emit(settings, due, {});
    _secondsLeft -= Clock::DeltaTime();
    if (_secondsLeft <= 0 && settings.loop)
        Play();
}

void UiParticles::Draw(DrawList& list, const UiNode& node) {
    _cloud.Draw(list, settings, node.toScreen * Affine::From(node.size / 2.0f), color * node.inherited.tint);
}

} // namespace Platform
