/*
 * Announces a line by signal, hands it to speech, and for a timed line starts a routine that sends
 * the hide signal later. That routine polls both the clock and the run's rules.
 */
#include "companion/banter/BanterManager.h"

#include "companion/speech/ElevenLabsTTSService.h"
#include "core/time/WaitForSecondsGameplay.h"
#include "flow/GameProgression.h"

namespace Game {
namespace {

constexpr float CheckPeriod = 0.1f; // seconds

double NowIn(BanterManager::TimeBase timeBase) {
    return timeBase == BanterManager::TimeBase::Game ? Services::Get<TimeService>().Time() : Clock::Now();
}

} // namespace

void BanterManager::ShowBanter(const std::string& response) {
    ShowBanterSignal.Invoke(response);
    ElevenLabsTTSService::Instance()->Speak(response);
}

void BanterManager::HideBanter() {
    HideBanterSignal.Invoke();
}

void BanterManager::ShowAndHideBanter(const std::string& response, float duration, TimeBase timeBase) {
    ShowBanter(response);
    StartRoutine(WaitAndCheck(duration, timeBase));
}

Routine BanterManager::WaitAndCheck(float duration, TimeBase timeBase) {
    const double end = NowIn(timeBase) + duration;
    // The end is reckoned on the clock that the loop reads. With 0.25 seconds the checks fall at
    // about 0, 0.1, 0.2 and 0.3, and the last one hides the line.
    while (NowIn(timeBase) < end && GameProgression::Instance()->OkToDisplayBanter()) {
        if (timeBase == TimeBase::Game)
            co_await WaitForSecondsGameplay(CheckPeriod);
        else
            co_await WaitForSeconds(CheckPeriod);
    }
    HideBanter();
}

} // namespace Game
