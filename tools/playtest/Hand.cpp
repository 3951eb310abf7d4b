/*
 * Turns acts into pointer and key events on the engine's Input, and runs frames between them so
 * that the game sees each stage. Where the thumb is gets read back from Input's first touch and is
 * not remembered here. PutDown lifts the thumb before it presses anew, so taps and drags start
 * with a free one, while HoldStick leaves it down for the next call to push further.
 */
#include "playtest/Hand.h"

#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Joystick.h"
#include "playtest/Eyes.h"
#include "playtest/Session.h"

namespace Playtest {
namespace {

constexpr float DragSeconds = 0.3f;
constexpr float StickPatience = 10; // seconds; a greeting closes by itself sooner
constexpr float FullPush = 200;     // layout pixels; more than the joystick's reach

// Launch comes first because it starts the game if need be, and throws once the session is closed.
Input& InputOf(Session& session) {
    session.Launch();
    return Engine::Get<Input>();
}

const Touch* Thumb() {
    const std::span<const Touch> touches = Engine::Get<Input>().Touches();
    return touches.empty() || touches.front().IsOver() ? nullptr : &touches.front();
}

void PutDown(Session& session, Vec2 place) {
    LetGo(session);
    InputOf(session).PressPointer(place);
    session.RunFrame();
}

} // namespace

// The vertical share is flipped, as layout pixels count from the bottom: {0.25, 0.1} on a 1000 by
// 500 screen gives {250, 450}.
Vec2 FromFractions(Vec2 fractions) {
    return Vec2(fractions.x, 1 - fractions.y) * Screen::Size();
}

void Tap(Session& session, std::string_view labelOrName) {
    // Before the search, since letting go can run a frame, in which the control may move or
    // vanish.
    LetGo(session);
    const std::optional<ControlView> control = FindControl(labelOrName);
    if (!control)
        throw Failure("no such control is visible");
    if (!control->CanBeTapped())
        throw Failure(control->covered ? "the control is covered" : "the control is not interactable");
    PutDown(session, control->Center());
    session.RunFrame();
    // The thumb goes with a control that is still sliding in.
    InputOf(session).ReleasePointer(FindControl(labelOrName).value_or(*control).Center());
    session.RunFrame();
}

void TapWhenReady(Session& session, std::string_view labelOrName, float patience) {
    LetGo(session);
    constexpr float Drift = 2; // layout pixels in a frame
    std::optional<ControlView> before;
    // Compares two sightings a frame apart, so it cannot hold on the first call. A control that
    // vanishes in between starts the comparison over.
    const auto isAtRest = [&] {
        const std::optional<ControlView> now = FindControl(labelOrName), last = std::exchange(before, now);
        return now && last && now->CanBeTapped() && Distance(now->Center(), last->Center()) < Drift;
    };
    session.Until(isAtRest, patience, labelOrName);
    Tap(session, labelOrName);
}

void TapAt(Session& session, Vec2 place) {
    PutDown(session, place);
    session.RunFrame();
    LetGo(session);
}

void Drag(Session& session, Vec2 from, Vec2 to) {
    PutDown(session, from);
    const int frames = RoundToInt(DragSeconds / Session::FrameTime);
    // Starts at 1, as PutDown has already run a frame at `from`, and ends on a share of exactly 1,
    // so the last move lands on `to`.
    for (int frame = 1; frame <= frames; ++frame) {
        InputOf(session).MovePointer(Lerp(from, to, static_cast<float>(frame) / frames));
        session.RunFrame();
    }
    LetGo(session);
}

bool CanHoldStick() {
    const std::optional<ControlView> joystick = UiInspector::FindJoystick();
    return joystick && joystick->CanBeTapped();
}

void HoldStick(Session& session, Vec2 direction) {
    Input& input = InputOf(session);
    // A pause takes the stick from a thumb that stays down, which then has to take hold again.
    if (!Thumb() || (CanHoldStick() && !FindFirst<Joystick>()->IsHeld())) {
        session.Until(CanHoldStick, StickPatience, "the joystick, which is missing or covered");
        PutDown(session, UiInspector::FindJoystick()->Center());
    }
    // A direction of {0.5, 0} puts the pointer 100 pixels to the right of rawPosition; {3, 0} is
    // cut to length 1 and gives 200.
    input.MovePointer(Thumb()->rawPosition + ClampLength(direction, 1) * FullPush);
    session.RunFrame();
}

void LetGo(Session& session) {
    Input& input = InputOf(session);
    // With no thumb down this runs no frame, so calling it twice costs nothing.
    if (const Touch* thumb = Thumb()) {
        input.ReleasePointer(thumb->position);
        session.RunFrame();
    }
}

void Type(Session& session, const std::string& text) {
    Input& input = InputOf(session);
    if (!UiInspector::IsTextFieldFocused() && !Overlay::WantsText())
        throw Failure("no text field has the focus");
    input.TypeText(text);
    session.RunFrame();
}

void PressKey(Session& session, Key key) {
    InputOf(session).PressKey(key);
    session.RunFrame();
    // The key stays down for one whole frame, and the second frame lets the game see it come up.
    InputOf(session).ReleaseKey(key);
    session.RunFrame();
}

} // namespace Playtest
