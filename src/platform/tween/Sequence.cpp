/*
 * Builds a timeline out of a tween that starts with no duration and whose state adopts the tweens
 * handed over. Append and its variants note the old length in _lastAppendTime, where Join then
 * places its tween.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/TweenState.h"
#include "platform/tween/Tweens.h"

namespace Platform {

Sequence::Sequence(Owner owner, TweenClock clock) : _timeline(Tweens::DelayedCall(owner, 0, {}, clock)) {}

float Sequence::Length() const {
    const TweenState* timeline = _timeline.State();
    return timeline ? timeline->duration : 0;
}

Sequence& Sequence::Append(Tween tween) {
    _lastAppendTime = Length();
    return Join(tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    _lastAppendTime = Length();
    // After one second of tweens, an interval of 0.5 leaves _lastAppendTime at 1 and the length at
    // 1.5: a Join starts at 1, an Append at 1.5.
    if (TweenState* timeline = _timeline.State())
        timeline->duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    _lastAppendTime = Length();
    return InsertCallback(_lastAppendTime, std::move(callback));
}

Sequence& Sequence::Join(Tween tween) {
    return Insert(_lastAppendTime, tween);
}

Sequence& Sequence::Insert(float time, Tween tween) {
    // A tween that cannot be placed is killed, or it would play by itself.
    if (IsActive() && tween.IsActive())
        _timeline.State()->Adopt(*tween.State(), time);
    else
        tween.Kill();
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (const TweenState* timeline = _timeline.State())
        Insert(time, Tweens::DelayedCall(timeline->owner, 0, std::move(callback)));
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    _timeline.OnComplete(std::move(callback));
    return *this;
}

} // namespace Platform
