#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/scene/Module.h"

#include <deque>
#include <set>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger during one frame. Positions are layout pixels (see Screen).
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 rawPosition{}; // where the finger went down
    Vec2 deltaPosition{};
    float deltaTime = 0;
    int tapCount = 0; // 1, or more for quick taps on one spot

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// W, A, S and D stand for places on the keyboard, whatever is printed there.
// Back is a phone's back key.
NAMED_ENUM(Key, Left, Right, Up, Down, W, A, S, D, Enter, Escape, Backspace, Delete, Home, End, F1, Back);

// A key going down or repeating, or text that was typed.
using Keystroke = std::variant<Key, std::string>;

// What the player did, a frame at a time. A window or a script feeds it at any moment; what was fed shows from the next
// input phase on, and stays the same for that whole frame. A finger has one phase a frame, so a tap that is quicker
// than a frame is spread over two.
class Input : public Module {
public:
    // Feeding. The mouse is finger 0; moves and releases of a finger that is not down are ignored.
    void PressPointer(Vec2 position, int finger = 0) { _fedTouches.push_back({finger, TouchPhase::Began, position}); }
    void MovePointer(Vec2 position, int finger = 0) { _fedTouches.push_back({finger, TouchPhase::Moved, position}); }
    void ReleasePointer(Vec2 position, int finger = 0) { _fedTouches.push_back({finger, TouchPhase::Ended, position}); }
    void PressKey(Key key); // again for each repeat
    void ReleaseKey(Key key) { _fedKeys.erase(key); }
    void TypeText(std::string text) { _fedKeystrokes.emplace_back(std::move(text)); }
    // Positive notches scroll toward the top.
    void TurnWheel(Vec2 position, float notches);
    // Lifts every finger and key. Losing the focus does this, since their releases will never arrive.
    void CancelAll();

    std::span<const Touch> Touches() const { return _touches; }
    std::span<const Keystroke> Keystrokes() const { return _keystrokes; }
    bool IsHeld(Key key) const { return _keys.contains(key); }
    // Where the arrow keys and WASD point: of length 1, or zero.
    Vec2 KeyDirection() const;
    float WheelNotches() const { return _wheel; }
    Vec2 WheelPosition() const { return _wheelPosition; }

    // True while a text field has the focus, for a device that has to bring up a keyboard.
    bool wantsText = false;

    void OnFrame(FramePhase phase) override;
    void OnFocusChanged(bool hasFocus) override;

private:
    struct FedTouch {
        int finger;
        TouchPhase phase;
        Vec2 position;
    };

    void AdvanceTouches();
    // False when the finger has already had its change of phase, so that this has to wait for the next frame.
    bool Apply(const FedTouch& fed);
    int CountTap(Vec2 position);

    std::deque<FedTouch> _fedTouches;
    std::vector<Touch> _touches;
    std::set<Key> _fedKeys, _keys;
    std::vector<Keystroke> _fedKeystrokes, _keystrokes;
    float _fedWheel = 0, _wheel = 0;
    Vec2 _wheelPosition{};
    Vec2 _lastTapPosition{};
    double _lastTapTime = 0;
    int _tapCount = 0;
};

} // namespace Platform
