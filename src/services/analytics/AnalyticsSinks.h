#pragma once

#include "core/Prelude.h"
#include "services/analytics/IAnalytics.h"
#include <functional>

namespace Game {

// The game-analytics service takes nothing before it is started. What comes earlier waits here and follows the custom
// dimensions, in order.
class GameAnalyticsImplementation : public IAnalytics, public Object {
public:
    // Its subscribers are dropped once they have run.
    Event<> OnCustomDimensionsSet;

    void TrackProgressionEvent(ProgressionStatus status, const Parts& parts, std::optional<int> score) override;
    void TrackDesignEvent(const Parts& parts, std::optional<float> eventValue) override;
    void TrackCustomDimensions(const std::string& dimension1, const std::string& dimension2,
                               const std::string& dimension3) override;
    void SetCustomDimensions(const std::string& dimension1, const std::string& dimension2,
                             const std::string& dimension3);

private:
    // At once when the service has been started, else at the event.
    template <class... Args>
    void Forward(Event<Args...>& otherwiseAt, std::function<void()> send);
};

// A console line for each event: "[Analytics] Stage02:FinalBoss:Fail:301".
class OrrowinLoggerAnalyticsImplementation : public IAnalytics {
public:
    void TrackProgressionEvent(ProgressionStatus status, const Parts& parts, std::optional<int> score) override;
    void TrackDesignEvent(const Parts& parts, std::optional<float> eventValue) override;
    void TrackCustomDimensions(const std::string& dimension1, const std::string& dimension2,
                               const std::string& dimension3) override;
};

// The back end's analytics, whose events have one flat name: "progression_fail_stage02_finalboss".
class FirebaseAnalyticsImplementation : public IAnalytics {
public:
    void TrackProgressionEvent(ProgressionStatus status, const Parts& parts, std::optional<int> score) override;
    void TrackDesignEvent(const Parts& parts, std::optional<float> eventValue) override;
    void TrackCustomDimensions(const std::string& dimension1, const std::string& dimension2,
                               const std::string& dimension3) override;
};

} // namespace Game
