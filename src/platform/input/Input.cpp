/*
 * Collects input as it is fed and shows it a frame at a time. The feeding methods fill the _fed
 * members, and in the Input phase OnFrame carries these over into the members that the getters
 * read. Touches wait in a queue, from which AdvanceTouches takes events in order until Apply
 * refuses one.
 */
#include "platform/input/Input.h"

#include "platform/scene/Clock.h"

#include <utility>

namespace Platform {
namespace {

constexpr double RepeatedTapSeconds = 0.35;
constexpr float RepeatedTapDistance = 60;

} // namespace

void Input::PressKey(Key key) {
    _fedKeys.insert(key);
    _fedKeystrokes.emplace_back(key);
}

void Input::TurnWheel(Vec2 position, float notches) {
    _wheelPosition = position;
    _fedWheel += notches;
}

void Input::CancelAll() {
    _fedTouches.clear();
    // Only fingers already shown get a Canceled. A press still in the queue was dropped above and
    // never shows.
    for (const Touch& touch : _touches)
        _fedTouches.push_back({touch.fingerId, TouchPhase::Canceled, touch.position});
    _fedKeys.clear();
}

// Opposite keys cancel out, and an arrow together with its letter counts once. Right and Up give
// (1, 1), shortened to about (0.71, 0.71).
Vec2 Input::KeyDirection() const {
    const auto held = [this](Key arrow, Key letter) { return IsHeld(arrow) || IsHeld(letter) ? 1.0f : 0.0f; };
    return Normalized(
        Vec2(held(Key::Right, Key::D) - held(Key::Left, Key::A), held(Key::Up, Key::W) - held(Key::Down, Key::S)));
}

void Input::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Input)
        return;
    AdvanceTouches();
    _wheel = std::exchange(_fedWheel, 0);
    _keystrokes = std::exchange(_fedKeystrokes, {});
    // Copied rather than taken: a key stays held until it is released, whereas wheel turns and
    // keystrokes last one frame.
    _keys = _fedKeys;
    // A key that went down and up between two frames still counts for one.
    for (const Keystroke& stroke : _keystrokes)
        if (const Key* key = std::get_if<Key>(&stroke))
            _keys.insert(*key);
}

void Input::OnFocusChanged(bool hasFocus) {
    if (!hasFocus)
        CancelAll();
}

void Input::AdvanceTouches() {
    // A finished touch has been visible for its frame. Removing it frees the finger for a new
    // press.
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.deltaTime = Clock::DeltaTime();
    }
    // A refused event holds back those behind it, other fingers' too, which keeps the order. A
    // press and release fed together show as Began in this frame and Ended in the next.
    while (!_fedTouches.empty() && Apply(_fedTouches.front()))
        _fedTouches.pop_front();
}

bool Input::Apply(const FedTouch& fed) {
    const auto touch = std::ranges::find(_touches, fed.finger, &Touch::fingerId);
    if (touch == _touches.end()) {
        if (fed.phase == TouchPhase::Began)
            _touches.push_back({.fingerId = fed.finger,
                                .position = fed.position,
                                .rawPosition = fed.position,
                                .tapCount = CountTap(fed.position)});
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver())
        return false;
    if (fed.phase == TouchPhase::Began) { // its release was lost
        // The press stays queued: in the next frame the canceled touch is removed and the press
        // starts a new one.
        touch->phase = TouchPhase::Canceled;
        return false;
    }
    if (fed.phase != TouchPhase::Moved || fed.position != touch->position)
        touch->phase = fed.phase;
    // Adds up over several moves in one frame: x going from 10 to 14 to 19 gives 9.
    touch->deltaPosition += fed.position - touch->position;
    touch->position = fed.position;
    return true;
}

// Compares with the previous press, not the first: presses on one spot at 1.0, 1.3 and 1.6 seconds
// count 1, 2 and 3, and one at 2.0 starts again at 1.
int Input::CountTap(Vec2 position) {
    const bool repeated =
        Clock::Now() - _lastTapTime < RepeatedTapSeconds && Distance(position, _lastTapPosition) < RepeatedTapDistance;
    _lastTapTime = Clock::Now();
    _lastTapPosition = position;
    return _tapCount = repeated ? _tapCount + 1 : 1;
}

} // namespace Platform
