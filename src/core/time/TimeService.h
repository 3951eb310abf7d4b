#pragma once

#include <optional>
#include <vector>

#include "core/Prelude.h"

namespace Game {

// Game time, which gameplay reads in place of the engine's clock, and the pause. The game stands still while any owner
// holds a pause request. Times are seconds.
class TimeService : public Service {
public:
    // Time and LevelTime in whole seconds.
    Observable<int> TimeInt, LevelTimeInt;
    Observable<bool> IsPaused;
    // The game's speed. Tweens on the game clock pick up a change at the next pause request or release.
    float TimeFactorAdHoc = 1;
    // Stops the run clock alone.
    bool PauseLevelTime = false;

    // Never reset.
    float Time() const { return static_cast<float>(_time); }
    // The run clock.
    float LevelTime() const { return static_cast<float>(_levelTime); }
    float DeltaTime() const { return _deltaTime; }
    // 0 while paused, else the game's speed.
    float TimeFactor() const { return _timeFactor; }

    // Starts a run: sets the run clock, and pauses until the next request or release.
    void Initialize(std::optional<float> initialTime = {});
    void ResetTimeFactor() { TimeFactorAdHoc = 1; }

    // The owner is a component or a service. Asking twice counts once, and a request ends with its owner.
    void RequestPause(const Object* owner);
    void FreePause(const Object* owner);
    // A pause without an owner.
    void Pause(bool isPaused);

    void Preprocess() override;
    void Postprocess() override;

private:
    void EvaluatePause();
    void Tick();

    // Summed in double: in float, an hour's play would skew each frame by a percent.
    double _time = 0, _levelTime = 0;
    float _deltaTime = 0;
    float _timeFactor = 1;
    bool _pauseOverride = false;
    std::vector<Owner> _pauseRequesters;
};

} // namespace Game
