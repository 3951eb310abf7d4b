#pragma once

#include "platform/window/Window.h"

namespace Platform {

// Runs the current engine's frames in real time, at most Engine::targetFrameRate a second, until it is asked to quit;
// then sends the quit notice. Open the window before loading the first scene, so that the scene finds Screen's size:
//
//     Window window({.title = "Cindervale", .icon = "ui/AppIcon"}); // throws one line when it cannot be had
//     ...
//     RunMainLoop(window);
void RunMainLoop(Window& window);

} // namespace Platform
