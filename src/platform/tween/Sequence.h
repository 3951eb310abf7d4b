#pragma once

#include "platform/tween/Tween.h"

namespace Platform {

// Tweens and callbacks on one timeline, which starts playing in the frame that builds it. A tween handed over runs on
// the sequence's clock and ends with it; its delay and loops must be set by then.
//
//     Sequence(this).Append(fadeOut).AppendInterval(0.5f).AppendCallback([this] { Arrive(); });
class Sequence {
public:
    // An empty handle.
    Sequence() = default;
    explicit Sequence(Owner owner, TweenClock clock = TweenClock::Engine);

    // After everything added so far.
    Sequence& Append(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // Together with what was appended last.
    Sequence& Join(Tween tween);
    // At that many seconds from the start.
    Sequence& Insert(float time, Tween tween);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    Sequence& OnComplete(std::function<void()> callback);

    bool IsActive() const { return _timeline.IsActive(); }
    void Kill() const { _timeline.Kill(); }
    void Complete() const { _timeline.Complete(); }

private:
    float Length() const;

    Tween _timeline;
    float _lastAppendTime = 0;
};

} // namespace Platform
