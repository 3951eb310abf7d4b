/*
 * Turns each analytics call into one journal entry, whose first key tells the kind of event.
 */
#include "platform/hosted/GameAnalyticsClient.h"

#include "platform/async/Task.h"
#include "platform/net/Http.h"
#include "platform/storage/Json.h"

namespace Platform {

void GameAnalyticsClient::Initialize() {
    // The flag is set at once, so a second call schedules nothing. Reachability is asked for when
    // the callback runs, which leaves the caller time to subscribe after this call.
    if (!std::exchange(_isInitializeCalled, true))
        CallNextFrame(this, [this] { OnInitialized.Invoke(Http::Get().IsReachable()); });
}

void GameAnalyticsClient::NewProgressionEvent(int status, const std::vector<std::string>& parts,
                                              std::optional<int> score) {
    _journal.Write(Json().Set("progression", ToJson(parts)).Set("status", status).Set("score", ToJson(score)));
}

void GameAnalyticsClient::NewDesignEvent(std::string_view eventId, std::optional<float> value) {
    _journal.Write(Json().Set("design", eventId).Set("value", ToJson(value)));
}

void GameAnalyticsClient::SetCustomDimension(int number, std::string_view value) {
    _journal.Write(Json().Set("customDimension", number).Set("value", value));
}

} // namespace Platform
