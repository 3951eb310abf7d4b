/*
 * Waits for the game scene to take input, then repeats one round: answer a prompt if play is held
 * up, otherwise set the stick, let the session run for a moment, and see whether the clocks have
 * moved. Level time decides when the bot is finished; game time and level time, each measured
 * against Clock::Now(), decide when it is stuck. A normal way out of the loop lets go of the
 * stick.
 */
#include "playtest/Bot.h"

#include "core/time/TimeService.h"
#include "flow/ui/RunStates.h"
#include "platform/ui/UIStateService.h"
#include "playtest/CardPicker.h"
#include "playtest/Eyes.h"
#include "playtest/Footwork.h"
#include "playtest/Hand.h"
#include "playtest/Session.h"

namespace Playtest {
namespace {

constexpr float Patience = 60;
// An event may stop the run clock while the fight goes on, but not for this long.
constexpr float StoppedClockPatience = 600;

// What moves a hint, tutorial, level-up, chest or pause along, most urgent first.
constexpr std::string_view Prompts[] = {"@tutorial", "@confirm", "@chest-open", "@chest-skip", "@continue"};

bool IsRunOver() {
    const UIStateService& states = Services::Get<UIStateService>();
    return states.IsActive(RunStates::Revive) || states.IsActive(RunStates::Defeat) ||
           states.IsActive(RunStates::Victory);
}

// Answers at most one prompt a call, the first in Prompts that can be tapped. A confirm button
// together with a character tab means a level-up screen, where PickCard must choose a card before
// it confirms.
bool AnswerPrompt(Session& session) {
    const auto prompt = std::ranges::find_if(Prompts, CanTap);
    if (prompt == std::end(Prompts))
        return false;
    if (*prompt == "@confirm" && CanTap("@character-0"))
        PickCard(session);
    else
        Tap(session, *prompt);
    return true;
}

} // namespace

void PlayAsBot(Session& session, float seconds, bool walks, const std::function<bool()>& done) {
    session.Until([] { return SceneTakesInput("GameScene"); }, Patience, "a run to play");
    const TimeService& time = Services::Get<TimeService>();
    const float end = time.LevelTime() + seconds;
    double lastPlay = Clock::Now(), lastTick = Clock::Now();
    Footwork footwork;

    while (time.LevelTime() < end && !IsRunOver() && !(done && done())) {
        const float gameTime = time.Time(), levelTime = time.LevelTime();
        const bool answered = (time.IsPaused.Value() || !CanHoldStick()) && AnswerPrompt(session);
        if (!answered && CanHoldStick())
            HoldStick(session, walks ? footwork.Choose() : Vec2{});
        // The wait shrinks as the end comes near, so that level time hardly overshoots it, but is
        // never shorter than a frame, so that the loop moves on.
        session.Wait(std::clamp(end - time.LevelTime(), Session::FrameTime, Footwork::ReactionSeconds));

        if (time.Time() > gameTime)
            lastPlay = Clock::Now();
        if (time.LevelTime() > levelTime)
            lastTick = Clock::Now();
        if (Clock::Now() - lastPlay > Patience)
            throw Failure("the game stands still, and nothing moves it on");
        if (Clock::Now() - lastTick > StoppedClockPatience)
            throw Failure("the run clock has stopped for good");
    }
    LetGo(session);
    if (IsRunOver())
        session.Wait(1); // for the screen to finish opening
}

} // namespace Playtest
