#pragma once

#include "platform/base/Enum.h"
#include <optional>
#include <string>
#include <vector>

namespace Game {

NAMED_ENUM(ProgressionStatus, Undefined, Start, Complete, Fail);

// A sink: takes every event that the game reports and writes it in the form of one analytics service.
class IAnalytics {
public:
    // An event's name, from the general to the particular: one to four parts, for a progression at most three.
    using Parts = std::vector<std::string>;

    virtual ~IAnalytics() = default;

    virtual void TrackProgressionEvent(ProgressionStatus status, const Parts& parts, std::optional<int> score) = 0;
    virtual void TrackDesignEvent(const Parts& parts, std::optional<float> eventValue) = 0;
    virtual void TrackCustomDimensions(const std::string& dimension1, const std::string& dimension2,
                                       const std::string& dimension3) = 0;
};

} // namespace Game
