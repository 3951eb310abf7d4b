#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Service.h"

namespace Platform {

// The engine's callbacks for those who are no components.
class FrameEvents : public Service {
public:
    Event<> OnFixedUpdate; // after the components' FixedUpdate
    Event<> OnUpdate;      // before the components' Update
    Event<> OnLateUpdate;  // before the components' LateUpdate
    Event<bool> OnApplicationFocus;
    Event<bool> OnApplicationPause;
    Event<> OnApplicationQuit;
};

} // namespace Platform
