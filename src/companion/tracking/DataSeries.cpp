/*
 * Keeps running figures over samples as they arrive, so that averages need no new summing.
 * AddDataPoint extends the running total, notes a turn from rising to falling or back, and adds to
 * the deviation from the average. With one running total stored per sample, GetAverageForTime gets
 * the mean of a recent span by one search and one subtraction. That search needs the samples to be
 * added in order of time.
 */
#include "companion/tracking/DataSeries.h"

#include "core/OrrowinLogger.h"

namespace Game {

void DataSeries::AddDataPoint(float time, float value) {
    _totalSum += value;
    _accumulativeSums.push_back({time, _totalSum});

    // The first sample has no predecessor, so its sign sets the direction. Later, an equal value
    // changes nothing.
    if (_dataPoints.empty())
        _isIncreasing = value > 0;
    else if (_isIncreasing ? value < _lastValue : value > _lastValue)
        AddInflexion(time);
    // Must follow AddInflexion, which takes the old value as the peak or trough.
    _lastValue = value;

    if (OrrowinLogger::IsLogDataTrackingEnabled)
        OrrowinLogger::LogDataTracking(fmt::format(
            " _accumulativeSums[{0}] = {1} | {2} | AddDataPoint[{0}] time : {1}  = {3} _accumulativeSums={4} entries",
            _dataPoints.size(), time, _totalSum, value, _accumulativeSums.size()));

    _dataPoints.push_back({time, value});
    // After the push, so the average counts the new sample; earlier deviations are not
    // recalculated when the average shifts.
    _cumulativeDifferenceFromAverage += std::abs(value - GetCurrentAverage());
}

// The sample before this time was a peak or a trough.
void DataSeries::AddInflexion(float time) {
    // Samples 1, 5, 2, 6 at times 0 to 3 turn at times 2 and 3 with values 5 and 2; only the
    // second turn has a predecessor, so one difference of -3 is stored.
    if (_previousInflexionPointValue) {
        _inflexionDifferences.push_back(_lastValue - *_previousInflexionPointValue);
        _totalInflexionDifferences += _inflexionDifferences.back();
        // A span of time, not of values; taken before the push below, while back() is still the
        // previous turn.
        _largestInflexionPointDifference =
            std::max(_largestInflexionPointDifference, std::abs(time - _inflexionPoints.back()));
    }
    _inflexionPoints.push_back(time);
    _previousInflexionPointValue = _lastValue;
    _isIncreasing = !_isIncreasing;
}

float DataSeries::GetAverageForTime(float backToTime) const {
    if (_accumulativeSums.empty()) {
        OrrowinLogger::LogDataTracking("_accumulativeSums == 0 = true ");
        return 0;
    }
    const auto [lastTime, total] = _accumulativeSums.back();
    const float start = std::max(0.0f, lastTime - backToTime);
    const int size = static_cast<int>(_accumulativeSums.size());

    // Searched by hand, because the log shows each step.
    const bool isTraced = OrrowinLogger::IsLogDataTrackingEnabled;
    std::string steps;
    int left = 0, right = size - 1;
    // The running total just before left; it stays 0 while no sample is too early.
    double before = 0;
    while (left <= right) {
        const int middle = left + (right - left) / 2;
        const bool isTooEarly = _accumulativeSums[middle].time < start;
        if (isTooEarly) {
            before = _accumulativeSums[middle].total;
            left = middle + 1;
        }
        if (isTraced)
            steps += fmt::format("sbst = {} {} {} | {} {}\n", before, isTooEarly ? "l++" : "l", left,
                                 isTooEarly ? "r" : "r--", right);
        if (!isTooEarly)
            right = middle - 1;
    }

    // Values 2, 4, 6, 8 at times 1 to 4 with backToTime 1: start is 3, left 2, before 6, so 2
    // samples average (20 - 6) / 2 = 7.
    const int count = size - left;
    if (isTraced)
        OrrowinLogger::LogDataTracking(
            fmt::format("GetValueAt left = 0 : right = {0} Time.time {1} timeToRetrieve {2} searchingTime = {3} "
                        "currentTotalSum = {4} \n{5} | GetValueAt {2} r = {6}|l={7} | currentTotalSum = {4}  "
                        "sumBeforeSearchedTime = {8} sumSinceStartTime={9} countSinceStartTime = {10} ",
                        size - 1, lastTime, backToTime, lastTime - backToTime, total, steps, right, left, before,
                        total - before, count));
    return count > 0 ? static_cast<float>((total - before) / count) : 0;
}

double DataSeries::GetCurrentAverage() const {
    return _dataPoints.empty() ? 0 : _totalSum / static_cast<double>(_dataPoints.size());
}

double DataSeries::GetInflexionDifferencesVariance() const {
    const auto count = static_cast<double>(_inflexionDifferences.size());
    // The sample variance divides by count - 1, which would be 0 for a single difference.
    if (count < 2)
        return 0;
    const double mean = _totalInflexionDifferences / count;
    double squares = 0;
    for (const double difference : _inflexionDifferences)
        squares += (difference - mean) * (difference - mean);
    return squares / (count - 1);
}

} // namespace Game
