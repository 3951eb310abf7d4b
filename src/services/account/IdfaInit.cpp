/*
 * Waits for the consent answer where one is needed, then starts the attribution client; a call
 * after that returns at once.
 */
#include "services/account/IdfaInit.h"

#include "platform/hosted/AttributionClient.h"
#include "platform/hosted/TrackingConsent.h"

namespace Game {

Task<> IdfaInit::Initialize() {
    if (_initialized)
        co_return;
    if (requireIDFA && TrackingConsent::Get().IsAskedOnThisDevice())
        co_await TrackingConsent::Get().Request();
    AttributionClient::Get().Start();
    _initialized = true;
}

} // namespace Game
