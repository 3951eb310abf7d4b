/*
 * Advances game time once per update from the engine's frame time, scaled by the game's speed or
 * by 0 in a pause. Requests, releases and the override all go through EvaluatePause, which settles
 * the pause state that Tick reads.
 */
#include "core/time/TimeService.h"

#include "platform/render/Renderer.h"
#include "platform/scene/FrameEvents.h"
#include "platform/tween/Tweens.h"

namespace Game {

void TimeService::Preprocess() {
    EvaluatePause();
    Services::Get<FrameEvents>().OnUpdate.Subscribe(this, &TimeService::Tick);
}

void TimeService::Postprocess() {
    Services::Get<FrameEvents>().OnUpdate.Unsubscribe(this);
}

void TimeService::Initialize(std::optional<float> initialTime) {
    // Set without a requester, so the next EvaluatePause lifts it unless an owner or the override
    // holds the pause.
    IsPaused.Set(true);
    _levelTime = initialTime.value_or(0);
    _timeFactor = TimeFactorAdHoc = 1;
    TimeInt.Set(ToInt(Time()));
    LevelTimeInt.Set(ToInt(LevelTime()));
}

void TimeService::RequestPause(const Object* owner) {
    // Across lives: a chest is back in its pool before the screen that it opened is closed.
    if (owner && std::ranges::none_of(_pauseRequesters, [owner](const Owner& held) { return held.Is(*owner); }))
        _pauseRequesters.push_back(Owner::AcrossLives(*owner));
    EvaluatePause();
}

void TimeService::FreePause(const Object* owner) {
    // Only this owner's request goes; if two owners hold the pause, the game stays paused until
    // the second releases it too.
    std::erase_if(_pauseRequesters, [owner](const Owner& held) { return owner && held.Is(*owner); });
    EvaluatePause();
}

void TimeService::Pause(bool isPaused) {
    _pauseOverride = isPaused;
    EvaluatePause();
}

void TimeService::EvaluatePause() {
    // Dead owners go first, so that they cannot hold the pause below.
    std::erase_if(_pauseRequesters, [](const Owner& held) { return !held.IsAlive(); });
    IsPaused.Set(_pauseOverride || !_pauseRequesters.empty());
    _timeFactor = IsPaused.Value() ? 0 : TimeFactorAdHoc;
    Tweens::SetGameClockScale(_timeFactor);
}

void TimeService::Tick() {
    // An owner that died without releasing its request is noticed here, at the next update.
    if (!std::ranges::all_of(_pauseRequesters, &Owner::IsAlive))
        EvaluatePause();
    // Read again each update, so that a new TimeFactorAdHoc takes effect without a pause change.
    // At 0.5, a frame of 0.02 s adds 0.01 s.
    _timeFactor = IsPaused.Value() ? 0 : TimeFactorAdHoc;
    if (Renderer* renderer = Engine::Find<Renderer>())
        renderer->SetWorldTimeScale(_timeFactor);
    _deltaTime = Clock::DeltaTime() * _timeFactor;
    _time += _deltaTime;
    if (!PauseLevelTime)
        _levelTime += _deltaTime;
    TimeInt.Set(ToInt(Time()));
    LevelTimeInt.Set(ToInt(LevelTime()));
}

} // namespace Game
