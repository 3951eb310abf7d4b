#pragma once

#include "platform/base/Object.h"

namespace Platform {

// The points of a frame at which modules run, in order.
enum class FramePhase {
    Input,      // devices and the network are polled
    Interface,  // UI events; pending starts follow
    FixedStep,  // none or several times a frame, after the components' FixedUpdate and the frame event
    Update,     // after the frame event, before the components' Update
    Routines,   // routines and tasks resume
    Animators,  // state machines advance
    Tweens,     // tweens advance
    LateUpdate, // after the components' LateUpdate; destruction and scene changes follow
    Draw,
};

// A part of the engine that exists once, such as physics, audio or the file system. The engine owns it: see
// Engine::Get and Engine::Install. Modules outlive every scene object and service.
class Module : public Object {
public:
    virtual void OnFrame(FramePhase) {}
    // These two run after the game has had its turn.
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnQuit() {}
};

} // namespace Platform
