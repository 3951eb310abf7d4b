/*
 * Lends tween states from a pool and moves the running ones on in the Tweens phase; a state goes
 * back to the pool after the advancing loop, once it has stopped running.
 */
#include "platform/tween/TweenRunner.h"

#include "platform/scene/Clock.h"

namespace Platform {

TweenState& TweenRunner::Add(Owner owner) {
    if (_free.empty())
        _free.push_back(&_states.emplace_back());
    TweenState& state = *_running.emplace_back(_free.back());
    _free.pop_back();
    state.owner = state.link = owner;
    return state;
}

void TweenRunner::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Tweens)
        return;
    // Tweens that the callbacks make start in the next frame.
    for (size_t i = 0, count = _running.size(); i < count; ++i) {
        // The state sits in a deque, whose elements stay put at emplace_back, so this reference
        // holds even when a callback adds a tween and _running reallocates.
        TweenState& state = *_running[i];
        const float scale = state.clock == TweenClock::Game ? gameClockScale : 1;
        if (!state.isNested && scale > 0)
            state.AdvanceTo(state.elapsed + Clock::DeltaTime() * scale);
    }
    std::erase_if(_running, [this](TweenState* state) {
        if (state->IsRunning())
            return false;
        state->Recycle();
        _free.push_back(state);
        return true;
    });
}

} // namespace Platform
