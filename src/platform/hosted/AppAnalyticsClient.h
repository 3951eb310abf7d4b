#pragma once

#include <string>

#include "platform/async/Task.h"
#include "platform/hosted/Journal.h"
#include "platform/scene/Engine.h"

namespace Platform {

// Stands in for the back end's analytics. It sends nothing: events go to "app-analytics.jsonl" in the data folder.
class AppAnalyticsClient : public Module {
public:
    static constexpr const char* ParameterScore = "score";
    static constexpr const char* ParameterValue = "value";

    static AppAnalyticsClient& Get() { return Engine::Get<AppAnalyticsClient>(); }

    // The parameters are an object: `Json().Set(ParameterScore, 301)`.
    void LogEvent(std::string_view name, Json parameters = Json::Object());
    void SetUserProperty(std::string_view name, std::string_view value);

    // Throws without a network.
    Task<std::string> GetInstanceId();

private:
    Journal _journal{"app-analytics"};
};

} // namespace Platform
