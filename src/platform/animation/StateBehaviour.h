#pragma once

#include "platform/base/Object.h"

namespace Platform {

class Animator;

// Code attached to one state of an animator. Each animator has its own instance, which keeps its fields from one visit
// of the state to the next.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator& /*animator*/) {}
    // Every frame between the one that enters the state and the one that leaves it.
    virtual void OnStateUpdate(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

} // namespace Platform
