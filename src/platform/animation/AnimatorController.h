#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/AnimatorId.h"
#include "platform/animation/StateBehaviour.h"

namespace Platform {

// The plan of a state machine, for an Animator to run. Parameters need no declaring; the first state is the initial
// one.
//
//     AnimatorController look;
//     look.AddState("Idle").PlaysClip("idle");
//     look.AddState("Walk").PlaysClip("walk").With<KickUpDust>();
//     look.AddTransition("Idle", "Walk").IfGreater("Speed", 0.01f);
//     look.AddTransition("Walk", "Idle").IfLess("Speed", 0.01f);
struct AnimatorController {
    struct State {
        AnimatorId id;
        std::string name;
        std::string clip;
        float length = 0;
        AnimatorId speedParameter;
        std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;

        // A clip of the animator's sprite.
        State& PlaysClip(std::string clipName);
        // For exit times; without it a state lasts as long as its clip, or one second.
        State& Lasts(float seconds);
        // A float parameter that multiplies this state's speed once it has been set.
        State& SpeedFrom(AnimatorId parameter);

        template <std::derived_from<StateBehaviour> Behaviour, class... Args>
        State& With(Args... args) {
            behaviours.push_back([=] { return std::make_unique<Behaviour>(args...); });
            return *this;
        }
    };

    // Taken when all its conditions hold.
    struct Transition {
        struct Condition {
            enum class Test { Trigger, Greater, Less } test;
            AnimatorId parameter;
            float threshold;
        };

        static constexpr int AnyState = -1;
        int from, to;
        std::vector<Condition> conditions = {};
        float exitTime = 0;

        // Taking the transition resets the trigger.
        Transition& OnTrigger(AnimatorId trigger);
        Transition& If(AnimatorId flag) { return IfGreater(flag, 0.5f); }
        Transition& IfNot(AnimatorId flag) { return IfLess(flag, 0.5f); }
        Transition& IfGreater(AnimatorId parameter, float threshold);
        Transition& IfLess(AnimatorId parameter, float threshold);
        // Not before the state has played that many times its length.
        Transition& AfterExitTime(float normalizedTime = 1);
    };

    std::deque<State> states;
    std::deque<Transition> transitions; // the first that holds is taken

    State& AddState(std::string name);
    // Throws when a state has not been added yet.
    Transition& AddTransition(std::string_view from, std::string_view to);
    // From every state but `to` itself, and ahead of the states' own transitions.
    Transition& AddAnyStateTransition(std::string_view to);

    // -1 when there is none.
    int IndexOf(AnimatorId state) const;
};

} // namespace Platform
