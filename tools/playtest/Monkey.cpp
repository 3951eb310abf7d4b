/*
 * Plays at random in stretches of weighted acts, and after each stretch proves that the game can
 * still be steered to a known state. Play drives the loop: Act picks and performs one act, and
 * FindWay taps blindly until a check such as IsInPlay holds. The random draws come from the
 * Monkey's one generator, so their order matters for repeating a run. IsRunning guards the loops:
 * a quit request ends them quietly, and a logged exception throws.
 */
#include "playtest/Monkey.h"

#include "core/time/TimeService.h"
#include "platform/base/Random.h"
#include "platform/net/Http.h"
#include "platform/render/Overlay.h"
#include "playtest/Eyes.h"
#include "playtest/Footwork.h"
#include "playtest/Hand.h"
#include "playtest/Session.h"

namespace Playtest {
namespace {

constexpr float SecondsBetweenProofs = 45;
constexpr float SecondsToFindWay = 300;

constexpr const char* Phrases[] = {"hello",    " ", "<color=red>{0}</b> %s \\ \"", "Ünï 漢字 🤠\n\t",
                                   "\xff\xc3", "-1"};

// Whether the thumb steers and time passes. Takes a moment to see.
bool IsInPlay(Session& session) {
    // The right scene is not enough, since a paused game shows it too: game time must also have
    // advanced over the wait.
    const TimeService& time = Services::Get<TimeService>();
    const float before = time.Time();
    session.Wait(0.2f);
    return SceneTakesInput("GameScene") && time.Time() > before && CanHoldStick();
}

bool IsInMenu(Session& session) {
    session.Wait(0.2f);
    return SceneTakesInput("MainMenu");
}

std::vector<Vec2> TappablePlaces() {
    std::vector<Vec2> places;
    // Interface controls can lie under the overlay and are filtered for that. Overlay controls
    // need no such test.
    for (const ControlView& control : UiInspector::VisibleControls())
        if (control.CanBeTapped() && !Overlay::Covers(control.Center()))
            places.push_back(control.Center());
    for (const Overlay::Item& item : Overlay::Items())
        if (item.isControl)
            places.push_back(item.area.Center());
    return places;
}

// Draws from a generator of its own, so that its whims leave the game's draws alone.
class Monkey {
public:
    // The frame count, shifted by 32 bits, sets apart two monkeys of one launch that start at
    // different frames. Members are initialized in the order of their declaration, so Launch has
    // run before the count is read.
    explicit Monkey(Session& session)
        : _session(session), _engine(session.Launch()), _random(session.Seed() + (Clock::FrameCount() << 32)) {}

    void Play(float seconds) {
        for (const double end = Clock::Now() + seconds; Clock::Now() < end && IsRunning();) {
            // The last stretch is cut short at `end`, but its proof still follows, so a run can
            // outlast `seconds`.
            const double proof = std::min(end, Clock::Now() + SecondsBetweenProofs);
            while (Clock::Now() < proof && IsRunning())
                Act();
            // A quarter of the proofs go by way of the menu, which also shows that play can be
            // entered again from there.
            if (_random.Value() < 0.25f)
                FindWay("out to the menu", IsInMenu);
            FindWay("into play", IsInPlay);
        }
    }

private:
    // Some buttons close the game, which is a fair end.
    bool IsRunning() const {
        // Tested before the quit, so that an exception is reported even if the game is closing as
        // well.
        if (!_session.FirstException().empty())
            throw Failure(_session.FirstException());
        return !_engine.IsQuitRequested();
    }

    void Act() {
        static constexpr struct {
            int weight;
            void (Monkey::*perform)();
        } Acts[] = {{30, &Monkey::TapControl},  {10, &Monkey::Mash},          {10, &Monkey::TapAnywhere},
                    {8, &Monkey::DragAnywhere}, {20, &Monkey::Steer},         {6, &Monkey::TypeSomething},
                    {6, &Monkey::PressAnyKey},  {5, &Monkey::LeaveAndReturn}, {5, &Monkey::SwitchNetwork}};
        // Each weight is taken off the roll until it drops below zero: 35 becomes 5 after
        // TapControl and -5 at Mash, which is performed. Weights that add up to less than the
        // roll's bound would let the search run off the table, so change both together. The wait
        // afterwards is a fourth power: a draw of 0.5 gives about 0.06 s.
        int roll = _random.Range(0, 100); // the weights' sum
        (this->*std::ranges::find_if(Acts, [&](const auto& act) { return (roll -= act.weight) < 0; })->perform)();
        // Mostly in the middle of whatever the act set moving.
        _session.Wait(std::pow(_random.Value(), 4.0f));
    }

    // By blind tapping, so that no screen needs to be known here.
    void FindWay(std::string_view where, bool (*hasArrived)(Session&)) {
        // SwitchNetwork may have left the network off, and the way should not depend on that.
        _session.SetNetwork(true);
        // The check comes before each tap and runs frames of its own, which gives the previous tap
        // time to take effect.
        for (const double end = Clock::Now() + SecondsToFindWay; IsRunning() && !hasArrived(_session);) {
            if (Clock::Now() > end)
                throw Failure(fmt::format("{} s of tapping found no way {}", SecondsToFindWay, where));
            if (CanHoldStick())
                HoldStick(_session, _random.OnUnitCircle());
            TapControl();
        }
        // Steer may have left the thumb down, and if the check holds at once, no tap has lifted
        // it.
        LetGo(_session);
    }

    void TapControl() {
        const std::vector<Vec2> places = TappablePlaces();
        TapAt(_session, places.empty() ? Anywhere() : AnyOf(places));
    }

    // One control several times, or several of those that were there at first, faster than any screen can close.
    void Mash() {
        std::vector<Vec2> places = TappablePlaces();
        if (places.empty())
            return;
        if (_random.Value() < 0.5f)
            places = {AnyOf(places)};
        // The upper bound is excluded, so this makes two to four taps.
        for (int taps = _random.Range(2, 5); taps > 0; --taps)
            TapAt(_session, AnyOf(places));
    }

    void TapAnywhere() { TapAt(_session, Anywhere()); }

    void DragAnywhere() {
        const Vec2 from = Anywhere();
        Drag(_session, from, Anywhere());
    }

    // Half of the time like the bot, so that runs get somewhere. The thumb stays down afterwards.
    void Steer() {
        const bool hasSense = _random.Value() < 0.5f;
        // Up to 1.5 long, so that a good part of the whims are full pushes once HoldStick has cut
        // them to 1.
        const Vec2 whim = _random.InsideUnitCircle() * 1.5f;
        // CanHoldStick is asked before each step, so that a joystick that gets covered ends the
        // act instead of making HoldStick wait for it.
        for (int steps = _random.Range(1, 30); steps > 0 && CanHoldStick(); --steps) {
            HoldStick(_session, hasSense ? _footwork.Choose() : whim);
            _session.Wait(0.1f);
        }
    }

    void TypeSomething() {
        // One time in ten, 200 phrases arrive within a single frame. They go straight to Input,
        // past the focus check in Type, so typing with no field focused is tried too.
        for (int times = _random.Value() < 0.1f ? 200 : 1; times > 0; --times)
            Engine::Get<Input>().TypeText(AnyOf(Phrases));
        _session.RunFrame();
    }

    void PressAnyKey() {
        static constexpr Key Keys[] = {Key::Left,      Key::W,      Key::Enter, Key::Enter, Key::Escape,
                                       Key::Backspace, Key::Delete, Key::Home,  Key::End,   Key::F1};
        PressKey(_session, AnyOf(Keys));
    }

    void LeaveAndReturn() {
        _engine.SetFocus(false);
        _session.Wait(std::pow(_random.Value(), 2.0f));
        _engine.SetFocus(true);
    }

    // Flips the state that Http reports, which FindWay may have changed since the last switch.
    void SwitchNetwork() { _session.SetNetwork(!Http::Get().IsReachable()); }

    Vec2 Anywhere() { return FromFractions({_random.Value(), _random.Value()}); }

    template <class List>
    std::ranges::range_value_t<List> AnyOf(const List& list) {
        // The list must not be empty. TapControl and Mash see to that before they call.
        return list[_random.Range(0, static_cast<int>(std::size(list)))];
    }

    Session& _session;
    Engine& _engine;
    RandomGenerator _random;
    // Kept for the whole run, so its heading and errands carry over from one Steer to the next.
    Footwork _footwork;
};

} // namespace

void PlayAsMonkey(Session& session, float seconds) {
    Monkey(session).Play(seconds);
}

} // namespace Playtest
