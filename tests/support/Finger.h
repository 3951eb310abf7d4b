#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiInspector.h"

// Touches the screen as a player does, and runs the frames that it takes.
namespace Platform::Finger {

inline void Frame() {
    Engine::Current().RunFrame(1.0f / 60);
}

inline void Press(Vec2 position, int finger = 0) {
    Engine::Get<Input>().PressPointer(position, finger);
    Frame();
}

inline void Move(Vec2 position, int finger = 0) {
    Engine::Get<Input>().MovePointer(position, finger);
    Frame();
}

inline void Lift(Vec2 position, int finger = 0) {
    Engine::Get<Input>().ReleasePointer(position, finger);
    Frame();
}

inline void Tap(Vec2 position) {
    Press(position);
    Lift(position);
}

// On the middle of the control with that object name, whatever lies over it. Throws when none is visible.
inline void Tap(std::string_view name) {
    Tap(UiInspector::FindByName(name).value().Center());
}

inline void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Press(from);
    for (int i = 1; i <= frames; ++i)
        Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Lift(to);
}

} // namespace Platform::Finger
