#pragma once

#include <optional>
#include <ranges>
#include <vector>

#include "core/Prelude.h"

namespace Game {

// Samples of one value over time, with running statistics. It only grows. Times are seconds and must not decrease.
class DataSeries {
public:
    struct DataPoint {
        float time, value;
    };

    void AddDataPoint(float time, float value);

    const std::vector<DataPoint>& GetDataPoints() const { return _dataPoints; }
    auto GetDataPointsForGraph() const {
        return _dataPoints | std::views::transform([](DataPoint point) { return Vec2(point.time, point.value); });
    }

    // Averages are 0 without samples. The window reaches back from the last sample, and includes its own start.
    float GetAverageForTime(float backToTime) const;
    double GetCurrentAverage() const;
    double GetCumulativeSum() const { return _totalSum; }
    // Each sample's distance from the average as it then stood, summed.
    double GetCumulativeDifferenceFromAverage() const { return _cumulativeDifferenceFromAverage; }

    // The times at which the series turned, and the longest wait between two of them.
    const std::vector<double>& GetInflexionPoints() const { return _inflexionPoints; }
    double GetLargestInflexionPointDifference() const { return _largestInflexionPointDifference; }
    // Of the steps in value from each peak or trough to the next.
    double GetTotalInflexionDifferences() const { return _totalInflexionDifferences; }
    double GetInflexionDifferencesVariance() const;

private:
    struct RunningSum {
        float time;
        double total;
    };

    void AddInflexion(float time);

    std::vector<DataPoint> _dataPoints;
    std::vector<RunningSum> _accumulativeSums;
    double _totalSum = 0;
    double _lastValue = 0;
    double _cumulativeDifferenceFromAverage = 0;

    bool _isIncreasing = false;
    std::vector<double> _inflexionPoints;
    std::optional<double> _previousInflexionPointValue;
    std::vector<double> _inflexionDifferences;
    double _totalInflexionDifferences = 0;
    double _largestInflexionPointDifference = 0;
};

} // namespace Game
