/*
 * Sorts each frame's touches by finger id and raises the events of that finger's entry. An entry
 * is made when a finger goes down and erased once its touch is over, after the last event has been
 * raised.
 */
#include "core/touch/TouchManager.h"

namespace Game {

void TouchEvents::FireEvent(const Touch& touch) {
    switch (touch.phase) {
    case TouchPhase::Began:
        // Kept for the tap test when the finger is lifted; the manager announces the beginning
        // itself.
        beganPosition = touch.position;
        beganTime = Clock::Now();
        return;
    case TouchPhase::Moved: return OnMovedTouch.Invoke(touch);
    case TouchPhase::Stationary: return OnStationaryTouch.Invoke(touch);
    case TouchPhase::Canceled: return OnCanceledTouch.Invoke(touch);
    case TouchPhase::Ended:
        // Compares the two end points only, so a finger that strays and comes back still counts.
        // Moving 9 pixels in 0.5 s is a tap; moving 10 is not.
        if (Distance(beganPosition, touch.position) < TouchManager::shortTouchDistance &&
            Clock::Now() < beganTime + TouchManager::shortTouchTime)
            OnShortTouch.Invoke(touch);
        return OnEndedTouch.Invoke(touch);
    }
    throw std::out_of_range("Unknown touch phase");
}

void TouchEvents::ClearEvents() {
    for (TouchEvent* event : {&OnMovedTouch, &OnStationaryTouch, &OnEndedTouch, &OnCanceledTouch})
        event->Clear();
}

std::vector<Touch> InputHelper::GetTouches() {
    const std::span<const Touch> touches = Engine::Get<Input>().Touches();
    return {touches.begin(), touches.end()};
}

void TouchManager::Update() {
    for (const Touch& touch : InputHelper::GetTouches()) {
        if (touch.phase == TouchPhase::Began) {
            // A fresh entry comes before the announcement, so listeners subscribe to the new
            // touch, not to leftovers of the same id.
            touchEvents[touch.fingerId] = TouchEvents();
            OnBeganTouch.Invoke(touch);
        }
        const auto finger = touchEvents.find(touch.fingerId);
        // A touch whose beginning was not seen has no entry and is ignored.
        if (finger == touchEvents.end())
            continue;
        finger->second.FireEvent(touch);
        if (touch.IsOver())
            OnTouchFinished(touch);
    }
}

void TouchManager::OnTouchFinished(const Touch& touch) {
    touchEvents[touch.fingerId].ClearEvents();
    touchEvents.erase(touch.fingerId);
}

} // namespace Game
