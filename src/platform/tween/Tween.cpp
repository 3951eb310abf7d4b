/*
 * Turns calls on a handle into changes of the state behind it. Each operation goes through
 * State(), which gives null once the tween has ended, so late calls fall through. Copies of a
 * handle share that state, which is why setters are const and can return a copy for chaining.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenState.h"

namespace Platform {
namespace {

template <class Field, class Value>
void Assign(TweenState* state, Field TweenSettings::*field, Value&& value) {
    if (state)
        state->*field = std::forward<Value>(value);
}

} // namespace

Tween::Tween(TweenState& state) : _state(&state), _use(state) {}

TweenState* Tween::State() const {
    // _use is asked first: a recycled state may be running for another tween, which this handle
    // must not touch.
    return _use.IsAlive() && _state->IsRunning() ? _state : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    Assign(State(), &TweenSettings::ease, ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Assign(State(), &TweenSettings::delay, std::max(seconds, 0.0f));
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // Any negative count means Forever, and 0 becomes 1.
    Assign(State(), &TweenSettings::loops, count < 0 ? Forever : std::max(count, 1));
    Assign(State(), &TweenSettings::loopType, type);
    return *this;
}

Tween Tween::SetClock(TweenClock clock) const {
    Assign(State(), &TweenSettings::clock, clock);
    return *this;
}

Tween Tween::SetSnapping() const {
    Assign(State(), &TweenSettings::snapping, true);
    return *this;
}

Tween Tween::LinkTo(Owner owner) const {
    Assign(State(), &TweenSettings::link, owner);
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    Assign(State(), &TweenSettings::onStart, std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    Assign(State(), &TweenSettings::onUpdate, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    Assign(State(), &TweenSettings::onComplete, std::move(callback));
    return *this;
}

bool Tween::IsActive() const {
    return State() != nullptr;
}

void Tween::Kill() const {
    if (TweenState* state = State())
        state->End();
}

void Tween::Complete() const {
    // An endless tween has no end to advance to, so it goes straight to Kill.
    if (TweenState* state = State(); state && state->loops != Forever)
        state->AdvanceTo(state->Length());
    // Looks the state up again, so nothing happens if advancing has already ended it.
    Kill();
}

} // namespace Platform
