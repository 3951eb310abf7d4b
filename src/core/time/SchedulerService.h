#pragma once

#include <map>

#include "core/time/WaitForSecondsGameplay.h"

namespace Game {

// A host for a timetable that has no component of its own.
class SchedulerRunner : public Component {};

// Draws the time to a timetable's next event on the overlay.
void DrawTimeToNextEvent(float seconds);

// A timetable: hands each event to a callback when the run clock reaches its time. Events of one time come together,
// in the order added.
template <class T>
class SchedulerService : public Service {
public:
    using Schedule = std::vector<std::pair<float, T>>;

    void Preprocess() override { _timeService = Services::Get<TimeService>(); }

    void Initialize(Component* coroutineRunner, std::function<void(const T&)> callback) {
        Reset();
        _coroutineRunner = coroutineRunner;
        _callback = std::move(callback);
    }

    // Once after each Initialize.
    void ScheduleEvents(const Schedule& schedule) {
        for (const auto& [time, event] : schedule)
            _scheduleDictionary[time].push_back(event);
        StartScheduling();
    }

    void StartScheduling() {
        if (!_coroutineRunner)
            throw std::logic_error("SchedulerService must be initialised with a host component to run its routines.");
        _coroutineRunner->StartRoutine(RunSchedule());
    }

    // The event pointed at lasts until the next Reset.
    bool TryGetNextEventInfo(float& nextEventTime, const T*& nextEvent) const {
        nextEventTime = _nextEventTime > _timeService->LevelTime() ? _nextEventTime : -1;
        const auto slot = nextEventTime < 0 ? _scheduleDictionary.end() : _scheduleDictionary.find(nextEventTime);
        nextEvent = slot == _scheduleDictionary.end() ? nullptr : &slot->second.front();
        return nextEvent != nullptr;
    }

    // Stops every routine of the host, not only the timetable's.
    void Reset() {
        if (Component* host = std::exchange(_coroutineRunner, nullptr))
            host->StopAllRoutines();
        _scheduleDictionary.clear();
        _nextEventTime = -1;
        Unpause();
    }

    // Holds the timetable and the run clock; game time runs on.
    void Pause() { _isPaused = _timeService->PauseLevelTime = true; }
    void Unpause() { _isPaused = _timeService->PauseLevelTime = false; }
    bool IsPaused() const { return _isPaused; }

    void OnGameToMainTransition() { Reset(); }

    // From an OnGUI.
    void DrawDebugText() const {
        if (_nextEventTime >= _timeService->LevelTime())
            DrawTimeToNextEvent(_nextEventTime - _timeService->LevelTime());
    }

private:
    Routine RunSchedule() {
        for (auto slot = _scheduleDictionary.begin(); slot != _scheduleDictionary.end();) {
            // Copied, because a callback may reset the timetable: a boss row does.
            const float time = _nextEventTime = slot->first;
            const std::vector<T> events = slot->second;
            while (_isPaused)
                co_await NextFrame();
            co_await WaitForSecondsGameplay(time - _timeService->LevelTime());
            while (_isPaused)
                co_await NextFrame();
            for (const T& event : events)
                _callback(event);
            slot = _scheduleDictionary.upper_bound(time);
        }
    }

    std::map<float, std::vector<T>> _scheduleDictionary;
    std::function<void(const T&)> _callback;
    Ref<Component> _coroutineRunner;
    Ref<TimeService> _timeService;
    float _nextEventTime = -1;
    bool _isPaused = false;
};

} // namespace Game
