#pragma once

#include "platform/base/Math.h"

union SDL_Event;

namespace Platform {

// Tells Input of a pointer, key or text event, and ignores any other. SDL reports a finger as the mouse.
void ForwardInput(const SDL_Event& event, Vec2 pixelsPerPoint);

// Has the system's text entry (an input method, a phone's keyboard) on exactly while a field is being edited.
void FollowTextInput();

} // namespace Platform
