#pragma once

#include <map>
#include <string>
#include <string_view>

#include "companion/tracking/DataSeries.h"

namespace Game {

// Puts the state of the game into words for the companion's language model: the player's situation, and the recent
// averages of whatever values are sampled into it. It lasts as long as the application.
class DataTrackerService : public Service {
public:
    using SeriesMap = std::map<std::string, DataSeries>;

    std::string Logs;    // every line reported so far
    std::string lastLog; // the latest full report

    // The game attribute "LLMPrompt1", filled in with the player's situation. Throws when the attribute is missing.
    std::string TrackPlayerValues();
    // The same facts in a fixed sentence.
    std::string TrackPlayerValues0() const;
    // The template; it is read once and kept.
    const std::string& RetrievePrompt(std::string_view prompt = {});

    // Adds a sample at the present game time. The interval is only recorded, and only with the first sample.
    void TrackValue(const std::string& seriesName, float value, float samplingTimeInterval);
    // Null for a name that was never sampled.
    const DataSeries* GetSeries(const std::string& seriesName) const;
    const SeriesMap& GetAllSeries() const { return _dataSeries; }

    // Renews lastLog, which is empty without series.
    void ReportAllTrackedData(bool debug);
    // Throws for a name that was never sampled.
    std::string ReportTrackedData(const std::string& seriesName, bool debug);
    const std::string& GetLastLog() const { return lastLog; }

    void DebugLogDictionaries() const;
    void UpdateTracker() {} // samples are handed in; there is nothing to poll

private:
    struct Sampling {
        float lastTime, interval;
    };

    SeriesMap _dataSeries;
    std::map<std::string, Sampling> _dataSeriesTimerIntervals;
    std::string _llmPrompt1;
};

} // namespace Game
