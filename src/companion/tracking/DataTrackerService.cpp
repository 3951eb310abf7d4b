/*
 * Samples handed in by name build up one DataSeries per name, and a report turns each series into
 * a line with its averages over the last 5 and 10 seconds. Every such line is appended to Logs and
 * offered to the logger's LLM channel, while lastLog joins the lines of one full report. The
 * prompt side is separate: the template is looked up on first use and filled from a fresh
 * PlayerSituation at each call.
 */
#include "companion/tracking/DataTrackerService.h"

#include "companion/tracking/PlayerSituation.h"
#include "core/OrrowinLogger.h"
#include "core/time/TimeService.h"
#include "data/GameDataManager.h"

namespace Game {

std::string DataTrackerService::TrackPlayerValues() {
    // This call is also what loads _llmPrompt1, which is read directly below, so it has to come
    // first.
    if (RetrievePrompt().empty())
        throw std::runtime_error("the game attribute LLMPrompt1 is missing");
    std::string situation = PlayerSituation::Now().Fill(_llmPrompt1);
    OrrowinLogger::Log("[LLMData]= " + situation);
    return situation;
}

std::string DataTrackerService::TrackPlayerValues0() const {
    // The placeholders must be spelled exactly as PlayerSituation::Fill knows them, or they stay
    // in the text.
    return PlayerSituation::Now().Fill(
        "Current player situation of a player fighting demons is : enemiesKilledTotal={enemiesKilledTotal}, "
        "health status = {healthStatus} currentLevel of weaponery={currentLevel}, total distance "
        "Moved={distanceMoved}");
}

const std::string& DataTrackerService::RetrievePrompt(std::string_view) {
    // Empty means not read yet, so a look-up that yields nothing is tried again at the next call.
    if (_llmPrompt1.empty())
        GameDataManager::Instance()->TryGetGameAttributeSlow("LLMPrompt1", _llmPrompt1);
    return _llmPrompt1;
}

void DataTrackerService::TrackValue(const std::string& seriesName, float value, float samplingTimeInterval) {
    const float now = Services::Get<TimeService>().Time();
    _dataSeries[seriesName].AddDataPoint(now, value);
    // try_emplace leaves an existing entry alone and returns it, so intervals of 1 and then 5 keep
    // the 1, while lastTime is overwritten each time.
    _dataSeriesTimerIntervals.try_emplace(seriesName, now, samplingTimeInterval).first->second.lastTime = now;
}

const DataSeries* DataTrackerService::GetSeries(const std::string& seriesName) const {
    const auto found = _dataSeries.find(seriesName);
    // The pointer leads into the map itself. Adding other series does not move it, as std::map
    // keeps its elements in place.
    return found == _dataSeries.end() ? nullptr : &found->second;
}

void DataTrackerService::ReportAllTrackedData(bool debug) {
    lastLog.clear();
    // The map is sorted by name, so the lines keep the same order from report to report.
    for (const std::string& name : std::views::keys(_dataSeries))
        lastLog += ReportTrackedData(name, debug) + " ";
}

std::string DataTrackerService::ReportTrackedData(const std::string& seriesName, bool) {
    // at() throws for an unknown name, where operator[] would add an empty series under it.
    const DataSeries& series = _dataSeries.at(seriesName);
    std::string line = fmt::format("Time: {}: variable:{} 5s:{}, 10s:{} ", Services::Get<TimeService>().Time(),
                                   seriesName, series.GetAverageForTime(5), series.GetAverageForTime(10));
    Logs += line + "\n";
    OrrowinLogger::LogLLMData(line);
    return line;
}

void DataTrackerService::DebugLogDictionaries() const {
    const auto log = OrrowinLogger::LogDataTracking;
    log("------------ _dataSeriesTimerIntervals ------------");
    for (const auto& [name, sampling] : _dataSeriesTimerIntervals)
        log(fmt::format("| {} => Last Sample Time: {}, Interval: {} |", name, sampling.lastTime, sampling.interval));
    log("---------------------------------------------------");

    log("--------------- _dataSeries ---------------");
    for (const auto& [name, series] : _dataSeries) {
        // Still empty only before the first point, which is how the separator is left out there:
        // (0.5, 2.5), (1.5, 3.5).
        std::string points;
        for (const auto [time, value] : series.GetDataPoints())
            points += fmt::format("{}({}, {})", points.empty() ? "" : ", ", time, value);
        log(fmt::format("| {} => Data Points: {} |", name, points));
    }
    log("------------------------------------------------");
}

} // namespace Game
