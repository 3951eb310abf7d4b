#pragma once

#include "platform/async/Future.h"
#include "platform/base/Enum.h"
#include "platform/scene/Engine.h"

namespace Platform {

NAMED_ENUM(TrackingAuthorization, NotDetermined, Restricted, Denied, Authorized);

// The system's question whether the player may be tracked across applications, which only iOS puts. This built-in one
// stands in for a device without it; a launcher on one that has it installs a subclass.
class TrackingConsent : public Module {
public:
    static TrackingConsent& Get() { return Engine::Get<TrackingConsent>(); }

    virtual bool IsAskedOnThisDevice() const { return false; }

    virtual Future<TrackingAuthorization> Request() {
        const Promise<TrackingAuthorization> answer;
        answer.SetValue(TrackingAuthorization::NotDetermined);
        return answer.GetFuture();
    }
};

} // namespace Platform
