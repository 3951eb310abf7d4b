#pragma once

#include "core/Singleton.h"
#include "platform/input/Input.h"

namespace Game {

// Reads horizontal swipes: at most one for each touch, by the finger that went down last. Needs a TouchManager.
class TouchReader : public Singleton<TouchReader> {
public:
    float swipeThreshold = 1; // layout pixels
    Event<> OnSwipeRight, OnSwipeLeft;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBeganTouch(const Touch& touch);
    void OnFinishTouch(const Touch& touch);

    int _finger = 0;
    Vec2 _touchPosition{}; // where it went down
};

} // namespace Game
