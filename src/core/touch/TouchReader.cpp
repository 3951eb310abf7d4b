/*
 * Remembers where the latest finger went down and subscribes to its lifting, then compares the
 * horizontal positions.
 */
#include "core/touch/TouchReader.h"

#include "core/OrrowinLogger.h"
#include "core/touch/TouchManager.h"

namespace Game {

void TouchReader::OnEnable() {
    TouchManager::OnBeganTouch.Subscribe(this, &TouchReader::OnBeganTouch);
}

void TouchReader::OnDisable() {
    TouchManager::OnBeganTouch.Unsubscribe(this);
}

void TouchReader::OnBeganTouch(const Touch& touch) {
    _finger = touch.fingerId;
    _touchPosition = touch.position;
    TouchManager::touchEvents[_finger].OnEndedTouch.Subscribe(this, &TouchReader::OnFinishTouch);
}

void TouchReader::OnFinishTouch(const Touch& touch) {
    const float travel = touch.position.x - _touchPosition.x;
    // A finger superseded by a later one is ignored. With a threshold of 1, going from x 100 to
    // 101 is no swipe, and to 102 is one to the right.
    if (touch.fingerId != _finger || std::abs(travel) <= swipeThreshold)
        return;
    OrrowinLogger::Log(travel > 0 ? "Moving right" : "Moving left");
    (travel > 0 ? OnSwipeRight : OnSwipeLeft).Invoke();
}

} // namespace Game
