#pragma once

#include <string>

#include "platform/base/Math.h"
#include "platform/input/Input.h"

// What a player can do with one thumb and a keyboard. Each act runs the frames that it takes, and one that needs the
// thumb lets go of the joystick first. Places are layout pixels. What cannot be done throws Failure.
namespace Playtest {
using namespace Platform;

class Session;

// From fractions of the screen, counted from its top left.
Vec2 FromFractions(Vec2 fractions);

void Tap(Session& session, std::string_view labelOrName);
// Waits for the control to be there and at rest, as a person does.
void TapWhenReady(Session& session, std::string_view labelOrName, float patience);
void TapAt(Session& session, Vec2 place);
void Drag(Session& session, Vec2 from, Vec2 to);

bool CanHoldStick();
// A direction of length 1 or more is a full push. Waits a while for a joystick that is covered.
void HoldStick(Session& session, Vec2 direction);
void LetGo(Session& session);

void Type(Session& session, const std::string& text);
void PressKey(Session& session, Key key);

} // namespace Playtest
