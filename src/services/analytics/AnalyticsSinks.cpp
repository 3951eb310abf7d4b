/*
 * Turns progression events, design events and custom dimensions into calls on a game-analytics
 * client, log lines, or calls on an app-analytics client. The log and the app-analytics client get
 * theirs at once. Calls to the game-analytics client pass through Forward, which either sends now
 * or subscribes the call to an event. Dimensions wait for the client's OnInitialized and
 * everything else for OnCustomDimensionsSet, so setting the dimensions is what releases the held
 * events.
 */
#include "services/analytics/AnalyticsSinks.h"

#include "core/OrrowinLogger.h"
#include "platform/base/Text.h"
#include "platform/hosted/AppAnalyticsClient.h"
#include "platform/hosted/GameAnalyticsClient.h"

namespace Game {

namespace {

template <class Number>
std::string Suffix(std::optional<Number> number) {
    // The colon belongs to the number: 301 gives ":301" and 0 gives ":0", but no number adds
    // nothing.
    return number ? fmt::format(":{}", *number) : "";
}

template <class Number>
Json Parameter(const char* name, std::optional<Number> number) {
    // Without a number the object stays empty, so a missing score can be told from a score of 0.
    Json parameters = Json::Object();
    if (number)
        parameters.Set(name, *number);
    return parameters;
}

} // namespace

template <class... Args>
void GameAnalyticsImplementation::Forward(Event<Args...>& otherwiseAt, std::function<void()> send) {
    // This asks whether initialization has been called, not whether the dimensions are set; after
    // that call nothing new is held back.
    if (GameAnalyticsClient::Get().IsInitializeCalled())
        send();
    else
        otherwiseAt.Subscribe(this, [send = std::move(send)](Args...) { send(); });
}

void GameAnalyticsImplementation::TrackProgressionEvent(ProgressionStatus status, const Parts& parts,
                                                        std::optional<int> score) {
    // Captures copies, because a held call runs after the caller's parts are gone.
    Forward(OnCustomDimensionsSet,
            [=] { GameAnalyticsClient::Get().NewProgressionEvent(static_cast<int>(status), parts, score); });
}

void GameAnalyticsImplementation::TrackDesignEvent(const Parts& parts, std::optional<float> eventValue) {
    Forward(OnCustomDimensionsSet,
            [id = Join(parts, ":"), eventValue] { GameAnalyticsClient::Get().NewDesignEvent(id, eventValue); });
}

void GameAnalyticsImplementation::TrackCustomDimensions(const std::string& dimension1, const std::string& dimension2,
                                                        const std::string& dimension3) {
    Forward(GameAnalyticsClient::Get().OnInitialized,
            [=, this] { SetCustomDimensions(dimension1, dimension2, dimension3); });
}

void GameAnalyticsImplementation::SetCustomDimensions(const std::string& dimension1, const std::string& dimension2,
                                                      const std::string& dimension3) {
    GameAnalyticsClient& client = GameAnalyticsClient::Get();
    client.SetCustomDimension(1, dimension1);
    client.SetCustomDimension(2, dimension2);
    client.SetCustomDimension(3, dimension3);
    // Comes after the three dimensions so that held events follow them. The exchange empties the
    // member before the calls run, so setting dimensions again cannot replay them.
    std::exchange(OnCustomDimensionsSet, {}).Invoke();
}

void OrrowinLoggerAnalyticsImplementation::TrackProgressionEvent(ProgressionStatus status, const Parts& parts,
                                                                 std::optional<int> score) {
    OrrowinLogger::LogAnalytics(Join(parts, ":") + ":" + EnumName(status) + Suffix(score));
}

void OrrowinLoggerAnalyticsImplementation::TrackDesignEvent(const Parts& parts, std::optional<float> eventValue) {
    OrrowinLogger::LogAnalytics(Join(parts, ":") + Suffix(eventValue));
}

void OrrowinLoggerAnalyticsImplementation::TrackCustomDimensions(const std::string& dimension1,
                                                                 const std::string& dimension2,
                                                                 const std::string& dimension3) {
    OrrowinLogger::LogAnalytics(fmt::format("CustomDimensions: {}:{}:{}", dimension1, dimension2, dimension3));
}

void FirebaseAnalyticsImplementation::TrackProgressionEvent(ProgressionStatus status, const Parts& parts,
                                                            std::optional<int> score) {
    std::string name = "progression_" + EnumName(status);
    // An empty part would leave a stray underscore, so it is skipped: Complete with "Stage02" and
    // "" becomes "progression_complete_stage02".
    for (const std::string& part : parts)
        if (!part.empty())
            name += "_" + part;
    AppAnalyticsClient::Get().LogEvent(ToLower(name), Parameter(AppAnalyticsClient::ParameterScore, score));
}

void FirebaseAnalyticsImplementation::TrackDesignEvent(const Parts& parts, std::optional<float> eventValue) {
    // The parts "Chest" and "Spin" become "design_chest_spin", with the value as a parameter
    // beside the name.
    AppAnalyticsClient::Get().LogEvent(ToLower("design_" + Join(parts, "_")),
                                       Parameter(AppAnalyticsClient::ParameterValue, eventValue));
}

void FirebaseAnalyticsImplementation::TrackCustomDimensions(const std::string& dimension1,
                                                            const std::string& dimension2,
                                                            const std::string& dimension3) {
    // Dimensions are set as properties of the user here, so no event is logged for them.
    AppAnalyticsClient& client = AppAnalyticsClient::Get();
    client.SetUserProperty("custom_dimension_01", dimension1);
    client.SetUserProperty("custom_dimension_02", dimension2);
    client.SetUserProperty("custom_dimension_03", dimension3);
}

} // namespace Game
