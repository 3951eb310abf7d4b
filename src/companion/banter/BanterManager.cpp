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

void BanterManager::ShowAndHideBanter(const std::string& response, float duration, TimeBase timeBase, Line line) {
    if (line == Line::Remark && _eventLineUp)
        return;
    _eventLineUp = _eventLineUp || line == Line::Event;
    ShowBanter(response);
    StartRoutine(WaitAndCheck(duration, timeBase, line));
}

Routine BanterManager::WaitAndCheck(float duration, TimeBase timeBase, Line line) {
    const double end = NowIn(timeBase) + duration;
    bool allowed = true;
    while (NowIn(timeBase) < end && (allowed = GameProgression::Instance()->OkToDisplayBanter())) {
        if (timeBase == TimeBase::Game)
            co_await WaitForSecondsGameplay(CheckPeriod);
        else
            co_await WaitForSeconds(CheckPeriod);
    }
    if (line == Line::Remark && _eventLineUp && allowed)
        co_return;
    _eventLineUp = false;
    HideBanter();
}

} // namespace Game
