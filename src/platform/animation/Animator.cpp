/*
 * Runs a state machine that plays sprite clips and tells behaviours of each entry, update and
 * exit. AnimatorRunner calls Advance in the Animators phase; Play only leaves a request, which the
 * next Advance takes up. Advance enters the requested state, or the first one when none is
 * running, or else moves time on and takes the first transition that holds. A _state of -1 means
 * no state. A behaviour can cause that reset in the middle of a step, so Tell reports it and Enter
 * stops.
 */
#include "platform/animation/Animator.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

using Transition = AnimatorController::Transition;

// Advances the enabled animators, in the order they were enabled.
class AnimatorRunner : public Module {
public:
    std::vector<Ref<Animator>> animators;

    void OnFrame(FramePhase phase) override {
        if (phase != FramePhase::Animators)
            return;
        // Goes by index and rereads the size, since a behaviour run by Advance may enable another
        // animator, which appends to this vector.
        for (size_t i = 0; i < animators.size(); ++i)
            if (Animator* animator = animators[i]; animator && animator->IsActiveAndEnabled())
                animator->Advance(Clock::DeltaTime());
        // Unlisting waits for this sweep. An animator switched off and on again before it is still
        // marked as listed, so OnEnable adds no second entry.
        std::erase_if(animators, [](Animator* animator) {
            if (animator)
                animator->_isListed = animator->IsActiveAndEnabled();
            return !animator || !animator->_isListed;
        });
    }
};

Animator::Animator(AnimatorController controller, SpriteRenderer* sprite) : _sprite(sprite) {
    SetController(std::move(controller));
}

void Animator::SetController(AnimatorController controller) {
    _controller = std::make_shared<const AnimatorController>(std::move(controller));
    _behaviours = std::make_shared<Behaviours::element_type>();
    for (const AnimatorController::State& state : _controller->states) {
        auto& ofState = _behaviours->emplace_back();
        for (const auto& make : state.behaviours)
            ofState.push_back(make());
    }
    // Both are indices into the old controller's states. The parameters outlive the change.
    _state = _requestedState = -1;
}

void Animator::SetSpeed(float speed) {
    _speed = speed;
    ApplySpeed();
}

float Animator::GetFloat(AnimatorId parameter) const {
    const auto found = std::ranges::find(_parameters, parameter, &Parameter::id);
    return found == _parameters.end() ? 0 : found->value;
}

void Animator::SetFloat(AnimatorId parameter, float value) {
    if (const auto found = std::ranges::find(_parameters, parameter, &Parameter::id); found != _parameters.end())
        found->value = value;
    else
        _parameters.push_back({parameter, value});
}

void Animator::Play(AnimatorId state, float normalizedTime) {
    if (!HasState(state))
        return;
    _requestedState = _controller->IndexOf(state);
    _requestedTime = normalizedTime;
}

std::string_view Animator::StateName() const {
    return _state < 0 ? std::string_view() : _controller->states[_state].name;
}

// Time is not wrapped, so 3 seconds in a state of 2 give 1.5.
float Animator::NormalizedTime() const {
    return _state < 0 ? 0 : _stateTime / LengthOf(_controller->states[_state]);
}

// The state's own length comes first, then the clip's, then 1, so the result is above zero and can
// be divided by.
float Animator::LengthOf(const AnimatorController::State& state) const {
    if (state.length > 0)
        return state.length;
    const SpriteRenderer* sprite = state.clip.empty() ? nullptr : ClipSprite();
    const SpriteClip* clip = sprite ? sprite->GetSprite().FindClip(state.clip) : nullptr;
    return clip && clip->Duration() > 0 ? clip->Duration() : 1;
}

void Animator::OnEnable() {
    if (!std::exchange(_isListed, true))
        Engine::Get<AnimatorRunner>().animators.emplace_back(this);
}

void Animator::OnDisable() {
    // Disabling the component alone keeps state and parameters; deactivating the object starts
    // afresh.
    if (Host().IsActiveInHierarchy())
        return;
    _state = _requestedState = -1;
    _parameters.clear();
}

void Animator::Advance(float seconds) {
    // Entering takes the whole step: no time is added and no transition tried until the next one.
    if (_requestedState >= 0)
        return Enter(std::exchange(_requestedState, -1), _requestedTime);
    if (_state < 0 && !_controller->states.empty())
        return Enter(0, 0);
    // At speed 0 transitions stand still too, though a request from Play is still taken.
    if (_state < 0 || _speed == 0)
        return;

    ApplySpeed();
    _stateTime += seconds * StateSpeed();
    for (const Transition& transition : _controller->transitions) {
        if (Holds(transition)) {
            // Used triggers are cleared before the entry, or they could fire again on a later
            // frame.
            for (const Transition::Condition& condition : transition.conditions)
                if (condition.test == Transition::Condition::Test::Trigger)
                    ResetTrigger(condition.parameter);
            return Enter(transition.to, 0);
        }
    }
    Tell(&StateBehaviour::OnStateUpdate);
}

bool Animator::Holds(const Transition& transition) const {
    // A transition from any state does not fire into the state that is already running.
    if (transition.from == Transition::AnyState ? transition.to == _state : transition.from != _state)
        return false;
    // An exit time of 0.5 in a state of 2 seconds holds the transition back until 1 second; 0 sets
    // no limit.
    if (transition.exitTime > 0 && NormalizedTime() < transition.exitTime)
        return false;
    return std::ranges::all_of(transition.conditions, [this](const Transition::Condition& condition) {
        const float value = GetFloat(condition.parameter);
        return condition.test == Transition::Condition::Test::Less ? value < condition.threshold
                                                                   : value > condition.threshold;
    });
}

void Animator::Enter(int state, float normalizedTime) {
    if (_state >= 0 && !Tell(&StateBehaviour::OnStateExit))
        return;
    // Keeps `entered` valid even if a behaviour replaces the controller meanwhile.
    const std::shared_ptr<const AnimatorController> controller = _controller;
    const AnimatorController::State& entered = controller->states[state];
    _state = state;
    _stateTime = normalizedTime * LengthOf(entered);
    if (!entered.clip.empty() && (_sprite = ClipSprite())) {
        _sprite->Play(entered.clip, /*restart=*/true);
        _sprite->SetClipTime(_stateTime);
        ApplySpeed();
    }
    if (Tell(&StateBehaviour::OnStateEnter))
        OnStateEntered.Invoke(entered.name);
}

// False when a behaviour has reset the machine, by deactivating its object or replacing its controller.
bool Animator::Tell(void (StateBehaviour::*callback)(Animator&)) {
    // The copy keeps the list alive if a callback calls SetController.
    const Behaviours all = _behaviours;
    for (const auto& owned : (*all)[_state]) {
        StateBehaviour& behaviour = *owned;
        Guarded(typeid(behaviour), [&] { (behaviour.*callback)(*this); });
        if (_state < 0)
            return false;
    }
    return true;
}

float Animator::StateSpeed() const {
    // A speed parameter without a value leaves the speed as it is, where GetFloat would give 0.
    // Set to 0.5 at speed 2, it gives 1.
    const auto factor = std::ranges::find(_parameters, _controller->states[_state].speedParameter, &Parameter::id);
    return factor == _parameters.end() ? _speed : _speed * factor->value;
}

void Animator::ApplySpeed() {
    if (_state >= 0 && _sprite && _sprite->Speed() != StateSpeed())
        _sprite->SetSpeed(StateSpeed());
}

SpriteRenderer* Animator::ClipSprite() const {
    return _sprite ? _sprite.Get() : Host().GetInChildren<SpriteRenderer>();
}

} // namespace Platform
