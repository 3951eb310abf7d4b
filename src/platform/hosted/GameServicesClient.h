#pragma once

#include "platform/async/Task.h"
#include "platform/base/Enum.h"
#include "platform/hosted/Journal.h"
#include "platform/scene/Engine.h"
#include <string>

namespace Platform {

NAMED_ENUM(SignInMode, Automatic, Manual);
NAMED_ENUM(SignInStatus, Success, InternalError, Canceled);

// The device's game services: the player's profile and cloud saves. This built-in one stands in for a device without
// them: it notes each request in "game-services.jsonl" in the data folder and turns it down.
class GameServicesClient : public Module {
public:
    static GameServicesClient& Get() { return Engine::Get<GameServicesClient>(); }

    virtual void Activate() { _journal.Write(Json().Set("activated", true)); }
    virtual Task<SignInStatus> SignIn(SignInMode mode);
    // From the cache or the network; of two that conflict, the one played longest is kept. False when it failed.
    virtual Task<bool> OpenSavedGame(std::string name);

private:
    Journal _journal{"game-services"};
};

} // namespace Platform
