#include "services/analytics/PulseSender.h"

#include "combat/characters/CharacterService.h"
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerMoveController.h"
#include "combat/characters/PlayerService.h"
#include "core/time/TimeService.h"
#include "flow/GameManager.h"
#include "services/analytics/AnalyticsService.h"

namespace Game {
namespace {

constexpr int FastPulseStep = 10; // seconds

// -1 when there is no such character.
int HealthOfCharacter(int index) {
    const auto& characters = Services::Get<CharacterService>().Characters;
    return index < characters.Count() ? characters[index]->CurrentHealth().Value() : -1;
}

} // namespace

void PulseSender::Awake() {
    StartRoutine(BeginWithTheRun());
}

// Until the game is ready the run clock shows an earlier run's time, or not yet the resumed one's.
Routine PulseSender::BeginWithTheRun() {
    while (!GameManager::Instance()->IsGameReady())
        co_await NextFrame();
    const int startingTime = Services::Get<TimeService>().LevelTimeInt.Value();
    StartRoutine(SendPulse(startingTime));
    StartRoutine(SendProgressionPulse(startingTime));
}

Routine PulseSender::SendPulse(int startingTime) {
    return AtEachPulse(startingTime, TrackDesignPulse);
}

Routine PulseSender::SendProgressionPulse(int startingTime) {
    return AtEachPulse(startingTime, [](int time) { Services::Get<AnalyticsService>().TrackProgressionPulse(time); });
}

Routine PulseSender::AtEachPulse(int startingTime, std::function<void(int)> send) {
    const Observable<int>& levelTime = Services::Get<TimeService>().LevelTimeInt;
    const std::int64_t interval = std::max(ToInt(pulseInterval), 1);
    // Wide enough that the step past the clock's last second cannot overflow; that step ends the pulses.
    for (std::int64_t time = FastPulseStep; time <= INT32_MAX; time += time < interval ? FastPulseStep : interval) {
        if (time < startingTime) {
            if (time >= interval) // straight to the first pulse at or after the start
                time += (startingTime - time - 1) / interval * interval;
            continue;
        }
        while (levelTime.Value() < time)
            co_await NextFrame();
        send(static_cast<int>(time));
    }
}

void PulseSender::TrackDesignPulse(int timer) {
    PlayerManager& player = *PlayerManager::Instance();
    Services::Get<AnalyticsService>().TrackPulse(
        timer, HealthOfCharacter(0), HealthOfCharacter(1), player.EnemiesKilledTotal().Value(),
        Services::Get<PlayerService>().CurrentLevel.Value(), std::trunc(player.PlayerMoveController->TotalDistance));
}

} // namespace Game
