/*
 * Fills in the states and transitions that make up a state machine's plan. The building calls
 * return a reference to what they added or changed, so that settings can be chained onto it.
 * Transitions hold positions in the state list, not names, so both states must exist first, and
 * removing or reordering states would redirect them.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>

namespace Platform {
namespace {

using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

int Required(const AnimatorController& controller, std::string_view state) {
    const int index = controller.IndexOf(state);
    if (index < 0)
        throw std::invalid_argument("The animator has no state named " + std::string(state));
    return index;
}

} // namespace

State& State::PlaysClip(std::string clipName) {
    clip = std::move(clipName);
    return *this;
}

State& State::Lasts(float seconds) {
    length = seconds;
    return *this;
}

State& State::SpeedFrom(AnimatorId parameter) {
    speedParameter = parameter;
    return *this;
}

Transition& Transition::OnTrigger(AnimatorId trigger) {
    conditions.push_back({Condition::Test::Trigger, trigger, 0});
    return *this;
}

Transition& Transition::IfGreater(AnimatorId parameter, float threshold) {
    conditions.push_back({Condition::Test::Greater, parameter, threshold});
    return *this;
}

Transition& Transition::IfLess(AnimatorId parameter, float threshold) {
    conditions.push_back({Condition::Test::Less, parameter, threshold});
    return *this;
}

Transition& Transition::AfterExitTime(float normalizedTime) {
    exitTime = normalizedTime;
    return *this;
}

State& AnimatorController::AddState(std::string name) {
    State& state = states.emplace_back();
    // Taken before the move, which may leave the name empty.
    state.id = name;
    state.name = std::move(name);
    return state;
}

Transition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    return transitions.emplace_back(Transition{Required(*this, from), Required(*this, to)});
}

Transition& AnimatorController::AddAnyStateTransition(std::string_view to) {
    // Goes behind the any-state transitions already there: with two of them, at 0 and 1, the new
    // one becomes 2 and the states' own shift up. Such an insertion invalidates references to
    // transitions returned earlier, so finish setting those up first.
    const auto firstOwn = std::ranges::find_if(transitions, [](auto& t) { return t.from != Transition::AnyState; });
    return *transitions.insert(firstOwn, Transition{Transition::AnyState, Required(*this, to)});
}

int AnimatorController::IndexOf(AnimatorId state) const {
    // Of several states with the same id, the first is found.
    const auto found = std::ranges::find(states, state, &State::id);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

} // namespace Platform
