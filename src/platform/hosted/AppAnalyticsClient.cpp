/*
 * Turns events and user properties into journal entries, and gives the installation's id as the
 * instance id, after waiting a frame so that the network check runs inside the task.
 */
#include "platform/hosted/AppAnalyticsClient.h"

#include "platform/hosted/Device.h"
#include "platform/net/Http.h"

namespace Platform {

void AppAnalyticsClient::LogEvent(std::string_view name, Json parameters) {
    _journal.Write(Json().Set("event", name).Set("parameters", std::move(parameters)));
}

void AppAnalyticsClient::SetUserProperty(std::string_view name, std::string_view value) {
    _journal.Write(Json().Set("userProperty", name).Set("value", value));
}

Task<std::string> AppAnalyticsClient::GetInstanceId() {
    co_await NextFrame();
    Http::Get().RequireNetwork();
    co_return Device::Get().InstallationId();
}

} // namespace Platform
