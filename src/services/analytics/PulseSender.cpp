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
    const int interval = std::max(ToInt(pulseInterval), 1);
    for (int time = FastPulseStep;; time += time < interval ? FastPulseStep : interval) {
        if (time < startingTime)
            continue;
        while (levelTime.Value() < time)
            co_await NextFrame();
        send(time);
    }
}

void PulseSender::TrackDesignPulse(int timer) {
    PlayerManager& player = *PlayerManager::Instance();
    Services::Get<AnalyticsService>().TrackPulse(
        timer, HealthOfCharacter(0), HealthOfCharacter(1), player.EnemiesKilledTotal().Value(),
        Services::Get<PlayerService>().CurrentLevel.Value(), std::trunc(player.PlayerMoveController->TotalDistance));
}

} // namespace Game
