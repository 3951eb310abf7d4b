#pragma once

#include <map>
#include <vector>

#include "core/Prelude.h"
#include "platform/input/Input.h"

namespace Game {

using TouchEvent = Event<const Touch&>;

// What one finger does, from going down to being lifted.
class TouchEvents {
public:
    TouchEvent OnMovedTouch, OnStationaryTouch, OnEndedTouch, OnCanceledTouch;
    TouchEvent OnShortTouch; // a tap; raised just before OnEndedTouch
    Vec2 beganPosition{};
    double beganTime = 0;

    void FireEvent(const Touch& touch);
    void ClearEvents();
};

namespace InputHelper {
std::vector<Touch> GetTouches();
}

// Turns the touches of each frame into events for each finger, for as long as one is in the scene. A listener of
// OnBeganTouch finds the new finger's events in touchEvents.
class TouchManager : public Component {
public:
    static constexpr float shortTouchDistance = 10; // layout pixels
    static constexpr float shortTouchTime = 1;      // seconds

    static inline std::map<int, TouchEvents> touchEvents;
    static inline TouchEvent OnBeganTouch;

    void Update() override;

private:
    static void OnTouchFinished(const Touch& touch);
};

} // namespace Game
