/*
 * Plays a single tween from an absolute time. AdvanceTo stores the time and, once the delay is
 * over, lets Play run the callbacks, write the value and pass the same time on to the children.
 * End only sets flags, down through the live children; the callbacks stay in place until Recycle
 * resets the settings.
 */
#include "platform/tween/TweenState.h"

#include "platform/base/Console.h"

namespace Platform {

void TweenState::Adopt(TweenState& child, float startTime) {
    child.isNested = true;
    child.delay += startTime;
    // With a startTime of 2, a child of delay 0.5 and duration 1 now has a delay of 2.5 and a
    // Length of 3.5, so the duration here becomes at least 3.5.
    duration = std::max(duration, child.Length());
    // In order of starting time, so that one long frame plays them in the order that many short ones would.
    const auto later = std::ranges::find_if(
        _children, [&](const Child& other) { return other.use.IsAlive() && other.state->delay > child.delay; });
    _children.insert(later, {&child, child});
}

void TweenState::AdvanceTo(double time) {
    elapsed = time;
    if (elapsed < delay || !IsRunning())
        return;
    // Taken before Play, because a callback may destroy the owner and then throw.
    const std::type_info& source = owner.Type();
    try {
        Play();
    } catch (...) {
        Console::LogCurrentException(TypeName(source));
        End();
    }
}

// Any callback may end this tween or its owner, hence the test before each.
void TweenState::Play() {
    if (!hasStarted) {
        hasStarted = true;
        if (onStart)
            onStart();
        if (readStart && IsRunning())
            from = readStart();
    }

    const bool isAtEnd = loops != Tween::Forever && elapsed >= Length();
    if (write && IsRunning()) {
        const Vec4 value = ValueAt(elapsed - delay, isAtEnd);
        // lastValue begins at zero, so the first step is the whole first value and the steps add
        // up to the latest one.
        write(writesSteps ? value - lastValue : value);
        lastValue = value;
    }
    for (size_t i = 0; i < _children.size() && IsRunning(); ++i)
        if (_children[i].use.IsAlive())
            _children[i].state->AdvanceTo(elapsed);
    if (onUpdate && IsRunning())
        onUpdate();

    if (isAtEnd && IsRunning()) {
        // Ended first, so that onComplete already finds the tween not running.
        End();
        if (onComplete)
            onComplete();
    }
}

Vec4 TweenState::ValueAt(double playTime, bool isAtEnd) const {
    // At the end this is the index of the last loop: with 2 Yoyo loops it is 1, which is odd, so
    // progress turns from 1 to 0 and the tween finishes on `from`.
    double loop = std::max(loops, 1) - 1;
    float progress = 1;
    // A playTime of 2.5 with a duration of 1 gives progress 0.5 and loop 2; Incremental then adds
    // 2 to the eased amount.
    if (!isAtEnd && duration > 0)
        progress = static_cast<float>(std::modf(playTime / duration, &loop));
    if (loopType == LoopType::Yoyo && std::fmod(loop, 2) != 0)
        progress = 1 - progress;

    float amount = Eased(ease, progress);
    if (loopType == LoopType::Incremental)
        amount += static_cast<float>(loop);
    // An amount of exactly 1 gives `to` itself, free of rounding in the interpolation.
    const Vec4 value = amount == 1 ? to : LerpUnclamped(from, to, amount);
    return snapping ? glm::round(value) : value;
}

void TweenState::End() {
    hasEnded = true;
    for (const Child& child : _children)
        if (child.use.IsAlive())
            child.state->End();
}

void TweenState::Recycle() {
    End();
    AdvanceLife();
    _children.clear();
    static_cast<TweenSettings&>(*this) = {};
}

} // namespace Platform
